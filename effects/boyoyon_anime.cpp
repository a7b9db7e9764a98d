/*
 * Computes the scale afresh from the clock, so rounding errors never build up.
 */
#include "effects/boyoyon_anime.h"

#include <cmath>

#include "engine/engine.h"

void BoyoyonAnime::update()
{
    const float s = 1.0f + moveWide * std::sin(moveSpeed * engine().clock().time());
    object().transform().localScale = {s, s, 1.0f};
}
