/*
 * Looks up the window markers once, then tests the row's height against them each frame and hands
 * the new state to switchParts only when the first child disagrees with it.
 */
#include "effects/panel_node_on_off.h"

#include <cstddef>

#include "effects/row_window.h"

namespace {

constexpr std::size_t partCount = 4;

}  // namespace

void PanelNodeOnOff::start()
{
    RtopObj.reset(rowWindowMarker(object(), 0));
    LbottomObj.reset(rowWindowMarker(object(), 1));
}

void PanelNodeOnOff::update()
{
    if (!RtopObj || !LbottomObj) {
        return;
    }
    const float y = object().transform().position().y;
    const bool in = LbottomObj->transform().position().y < y && y < RtopObj->transform().position().y + 60.0f;
    InOut = in ? "IN" : "OUT";
    const engine::Object& row = object();
    if (row.childCount() > 0 && row.child(0).activeSelf() != in) {
        switchParts(in);
    }
}

void PanelNodeOnOff::switchParts(bool on)
{
    const engine::Object& row = object();
    // Children from index 4 on keep their own state.
    for (std::size_t i = 0; i < partCount && i < row.childCount(); ++i) {
        row.child(i).setActive(on);
    }
}
