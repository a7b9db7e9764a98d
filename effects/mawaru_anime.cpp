/*
 * Turns the object by a step scaled with the frame's time, so its speed does not depend on the
 * frame rate.
 */
#include "effects/mawaru_anime.h"

#include "engine/engine.h"

void MawaruAnime::update()
{
    object().transform().rotate({0.0f, 0.0f, speedM * engine().clock().deltaTime()});
}
