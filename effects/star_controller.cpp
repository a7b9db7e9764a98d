/*
 * Gathers frame time and, once past the threshold, makes a star and hangs it under this object.
 */
#include "effects/star_controller.h"

#include "engine/engine.h"

void StarController::update()
{
    timer += engine().clock().deltaTime();
    if (timer > 0.075f) {
        engine::Object& star = engine().instantiate(*ImageStarPfb);
        star.setParent(&object(), false);
        timer = 0.0f;
    }
}
