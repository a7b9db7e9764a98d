/*
 * Places the object each frame at a sine offset from a stored resting point, so no error builds up
 * from frame to frame.
 */
#include "effects/image_up_dn_anime.h"

#include <cmath>

#include "engine/engine.h"

void ImageUpDnAnime::update()
{
    engine::Transform& t = object().transform();
    if (moveON == "ON") {
        startX = t.localPosition.x;
        startY = t.localPosition.y;
        moveON = "OFF";
    }
    const float time = engine().clock().time();
    t.localPosition = {startX, startY + 7.0f + 7.0f * std::sin(4.0f * time), 0.0f};
}
