#pragma once

#include <string>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"

// Grows a pop-up panel in from nothing or shrinks it away, one panel at a time. A caller writes
// TargetObj and then ZoomMode: "ZoomUP" switches the panel on and grows it to full size, "ZoomDN"
// shrinks it and switches it off; each takes 1/ZoomSpeed seconds. Only the panel's local scale,
// always (s, s, 1), and its active flag are touched.
//
// A request naming another panel while a zoom runs first finishes the running zoom at once (full
// size for a zoom-up, off at scale (0, 0, 1) for a zoom-down), then starts from nothing. A request
// for the same panel carries on from the progress already reached.
class ZoomUpDnController : public engine::Component {
public:
    engine::Ref<engine::Object> TargetObj;
    // "" idle, "ZoomUP" show request, "ZoomUP2" growing, "ZoomDN" close request and shrinking.
    std::string ZoomMode;
    float ZoomSpeed = 3.0f;

protected:
    void update() override;

private:
    bool interruptedByOtherPanel() const;
    void finishInterruptedZoom();
    void beginZoomUp();
    void stepZoomUp(float step);
    void stepZoomDown(float step);
    void endZoom();
    static void setScale(engine::Object& panel, float s);

    float sc = 0.0f;
    // The panel of the running zoom and its direction; empty while idle.
    engine::Ref<engine::Object> zoomingObj;
    bool zoomingUp = false;
};
