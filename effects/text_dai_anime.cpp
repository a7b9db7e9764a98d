/*
 * Runs a repeating timer on frame time and turns the title only while the timer is inside a
 * one-second window.
 */
#include "effects/text_dai_anime.h"

#include "engine/engine.h"

void TextDaiAnime::update()
{
    const float dt = engine().clock().deltaTime();
    timer += dt;
    if (startTime < timer && timer <= startTime + 1.0f) {
        object().transform().rotate({0.0f, 360.0f * dt, 0.0f});
    }
    if (timer > 5.0f) {
        timer = 0.0f;
    }
}
