/*
 * Scrolls two image copies in turn; start takes the measures that update and wrap rely on.
 */
#include "effects/image_back_controller.h"

#include "engine/engine.h"

void ImageBackController::start()
{
    Xmax = RposObj->transform().localPosition.x;
    Xmin = LposObj->transform().localPosition.x;
    Ypos = RposObj->transform().localPosition.y;
    ImageBack2Obj->transform().localPosition = {2.0f * Xmin, Ypos, 0.0f};
}

void ImageBackController::update()
{
    const float step = 50.0f * engine().clock().deltaTime();
    engine::Object& first = *ImageBackObj;
    engine::Object& second = *ImageBack2Obj;
    first.transform().localPosition.x += step;
    second.transform().localPosition.x += step;
    // With edges at -400 and 400, a copy reaching 803 goes back to -800 and the other is set to 0.
    // The 3 units of overshoot are dropped for both, which keeps their spacing exact.
    if (first.transform().localPosition.x >= 2.0f * Xmax) {
        wrap(first, second);
    }
    if (second.transform().localPosition.x >= 2.0f * Xmax) {
        wrap(second, first);
    }
}

void ImageBackController::wrap(engine::Object& passed, engine::Object& other) const
{
    passed.transform().localPosition = {2.0f * Xmin, Ypos, 0.0f};
    other.transform().localPosition = {0.0f, Ypos, 0.0f};
}
