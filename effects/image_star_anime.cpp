/*
 * Picks one random heading when it starts, then spins the star and moves it along that heading
 * until it leaves its window.
 */
#include "effects/image_star_anime.h"

#include <cmath>

#include "engine/engine.h"

void ImageStarAnime::start()
{
    const float angle = engine().services().random.rangeFloat(0.0f, 360.0f);
    const float theta = angle / 57.3f;
    kx = std::cos(theta);
    ky = std::sin(theta);
}

void ImageStarAnime::update()
{
    const float dt = engine().clock().deltaTime();
    engine::Transform& star = object().transform();
    star.rotate({0.0f, 777.0f * dt, 0.0f});
    star.setPosition(star.position() + engine::Vector3{kx, ky, 0.0f} * 333.0f * dt);
    const engine::Vector3 local = star.localPosition;
    // Tested after this frame's move, so a star goes in the very frame that takes it out; one
    // exactly on a limit stays.
    if (local.x > 300.0f || local.x < -300.0f || local.y > 500.0f || local.y < -500.0f) {
        engine().destroy(object());
    }
}
