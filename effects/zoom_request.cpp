/*
 * Settles a waiting panel that the new request would displace, then writes the request into the
 * zoom's public fields.
 */
#include "effects/zoom_request.h"

namespace {

void finishAtOnce(engine::Object& panel, bool up)
{
    const float s = up ? 1.0f : 0.0f;
    panel.transform().localScale = {s, s, 1.0f};
    panel.setActive(up);
}

}  // namespace

void requestZoom(ZoomUpDnController& zoom, engine::Object& panel, std::string_view mode)
{
    // "ZoomUP2" is left out because the zoom finishes a growing panel itself on its next update,
    // from its own record.
    const bool waiting = zoom.ZoomMode == "ZoomUP" || zoom.ZoomMode == "ZoomDN";
    if (waiting && zoom.TargetObj.valid() && zoom.TargetObj.address() != &panel) {
        finishAtOnce(*zoom.TargetObj, zoom.ZoomMode == "ZoomUP");
    }
    zoom.TargetObj = panel;
    zoom.ZoomMode = mode;
}
