#pragma once

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"

// A flying coin. From its first frame it spins about its own vertical axis at 777 degrees per
// second and flies at 1000 units per second towards the world position of the active object named
// "TextPoint", found when it starts and followed if it moves. Once within 1 unit of it, the coin
// removes its own object. A coin that finds no such object, or whose target is removed on the way,
// removes itself too instead of hanging on screen.
class ImageCoinAnime : public engine::Component {
protected:
    void start() override;
    void update() override;

private:
    engine::Ref<engine::Object> target;
};
