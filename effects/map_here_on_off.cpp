/*
 * Compares the marker's world x with the two window markers each frame and switches the label to
 * match.
 */
#include "effects/map_here_on_off.h"

void MapHereOnOff::update()
{
    if (!RtopObj || !LbottomObj) {
        return;
    }
    const float x = object().transform().position().x;
    const bool in = LbottomObj->transform().position().x - 50.0f < x && x < RtopObj->transform().position().x + 50.0f;
    InOut = in ? "IN" : "OUT";
    engine::Object& label = *myTextObj;
    if (label.activeSelf() != in) {
        label.setActive(in);
    }
}
