#include "vocabulary/pronunciation.h"

#include "engine/engine.h"

Pronunciation::Pronunciation()
{
    expose("Finish", [this] { Finish(); });
}

void Pronunciation::firstActivation()
{
    engine().services().audio.play(soundName(word));
    invoke("Finish", lifetime);
}

void Pronunciation::Finish()
{
    engine().destroy(object());
}
