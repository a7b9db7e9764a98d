#pragma once

#include <string_view>

#include "effects/zoom_up_dn_controller.h"
#include "engine/object.h"

// The one way to ask the zoom for a panel: writes TargetObj, then ZoomMode ("ZoomUP" or
// "ZoomDN"). A request that the zoom has not taken yet, or a zoom-down still running, for another
// panel is first brought to its end at once (that panel on at full size, or off at scale
// (0, 0, 1)), so a second request before the zoom's next step leaves no panel half-way.
void requestZoom(ZoomUpDnController& zoom, engine::Object& panel, std::string_view mode);
