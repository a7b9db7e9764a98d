/*
 * Moves a coin to its target and removes it there.
 */
#include "effects/image_coin_anime.h"

#include "engine/engine.h"

void ImageCoinAnime::start()
{
    target.reset(engine().find("TextPoint"));
    if (!target) {
        engine().destroy(object());
    }
}

void ImageCoinAnime::update()
{
    // Checked every frame, as the target can vanish in flight; the return keeps the code below
    // from using an empty reference.
    if (!target) {
        engine().destroy(object());
        return;
    }
    const float dt = engine().clock().deltaTime();
    engine::Transform& coin = object().transform();
    coin.rotate({0.0f, 777.0f * dt, 0.0f});
    // Read anew each frame to follow a moving target.
    const engine::Vector3 goal = target->transform().position();
    coin.setPosition(engine::Vector3::moveTowards(coin.position(), goal, 1000.0f * dt));
    if (engine::Vector3::distance(coin.position(), goal) < 1.0f) {
        engine().destroy(object());
    }
}
