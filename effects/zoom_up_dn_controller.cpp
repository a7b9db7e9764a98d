/*
 * Scales one panel by a progress value, sc, that runs from 0 to 1 in both directions. Each update
 * first finishes a zoom that a request for another panel has interrupted, then carries out the
 * current mode. Callers overwrite TargetObj and ZoomMode, so zoomingObj and zoomingUp record what
 * is really running; without them the displaced panel could not be found and finished.
 */
#include "effects/zoom_up_dn_controller.h"

#include "engine/engine.h"

void ZoomUpDnController::update()
{
    finishInterruptedZoom();
    const float step = ZoomSpeed * engine().clock().deltaTime();
    if (ZoomMode == "ZoomUP") {
        beginZoomUp();
    }
    // beginZoomUp has just set this mode, so a panel takes its first growth step in the frame that
    // switches it on.
    if (ZoomMode == "ZoomUP2") {
        stepZoomUp(step);
    }
    if (ZoomMode == "ZoomDN") {
        stepZoomDown(step);
    }
}

bool ZoomUpDnController::interruptedByOtherPanel() const
{
    const bool request = ZoomMode == "ZoomUP" || ZoomMode == "ZoomDN";
    if (!request || zoomingObj.address() == nullptr) {
        return false;
    }
    // A panel removed meanwhile may share its address with the new one.
    return !zoomingObj.valid() || zoomingObj.address() != TargetObj.address();
}

void ZoomUpDnController::finishInterruptedZoom()
{
    if (!interruptedByOtherPanel()) {
        return;
    }
    // A panel removed during its zoom is not touched, but the progress and the record are cleared
    // all the same.
    if (zoomingObj.valid()) {
        engine::Object& interrupted = *zoomingObj;
        setScale(interrupted, zoomingUp ? 1.0f : 0.0f);
        if (!zoomingUp) {
            interrupted.setActive(false);
        }
    }
    sc = 0.0f;
    zoomingObj.reset();
}

void ZoomUpDnController::beginZoomUp()
{
    engine::Object& panel = *TargetObj;
    setScale(panel, 0.0f);
    panel.setActive(true);
    ZoomMode = "ZoomUP2";
    zoomingObj = TargetObj;
    zoomingUp = true;
}

void ZoomUpDnController::stepZoomUp(float step)
{
    engine::Object& panel = *TargetObj;
    // With ZoomSpeed 3 and frames of 0.1 s, sc goes 0.3, 0.6, 0.9, and the fourth step passes 1
    // and ends the zoom.
    sc += step;
    if (sc <= 1.0f) {
        setScale(panel, sc);
        return;
    }
    setScale(panel, 1.0f);
    endZoom();
}

void ZoomUpDnController::stepZoomDown(float step)
{
    engine::Object& panel = *TargetObj;
    zoomingObj = TargetObj;
    zoomingUp = false;
    sc += step;
    if (sc <= 1.0f) {
        setScale(panel, 1.0f - sc);
        return;
    }
    setScale(panel, 0.0f);
    panel.setActive(false);
    endZoom();
}

void ZoomUpDnController::endZoom()
{
    sc = 0.0f;
    ZoomMode = "";
    zoomingObj.reset();
}

void ZoomUpDnController::setScale(engine::Object& panel, float s)
{
    panel.transform().localScale = {s, s, 1.0f};
}
