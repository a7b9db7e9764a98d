/*
 * Looks up the two window markers once, then compares the row's height with them each frame to
 * switch its button.
 */
#include "effects/node_on_off_controller.h"

#include "effects/row_window.h"

void NodeOnOffController::start()
{
    RtopObj.reset(rowWindowMarker(object(), 1));
    LbottomObj.reset(rowWindowMarker(object(), 2));
}

void NodeOnOffController::update()
{
    if (!RtopObj || !LbottomObj) {
        return;
    }
    const float y = object().transform().position().y;
    // With the markers at y 0 and 400 the button shows for 0 < y < 430.
    const bool in = LbottomObj->transform().position().y < y && y < RtopObj->transform().position().y + 30.0f;
    InOut = in ? "IN" : "OUT";
    engine::Object& button = *MyButton;
    if (button.activeSelf() != in) {
        button.setActive(in);
    }
}
