/*
 * Plays the word on first activation and schedules the object's destruction.
 */
#include "vocabulary/pronunciation.h"

#include "engine/engine.h"

Pronunciation::Pronunciation()
{
    // invoke refers to finish by this string, so the two must match.
    expose("finish", [this] { finish(); });
}

void Pronunciation::firstActivation()
{
    engine().services().audio.play(soundName(word));
    invoke("finish", lifetime);
}

void Pronunciation::finish()
{
    engine().destroy(object());
}
