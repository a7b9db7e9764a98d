#pragma once

#include "engine/component.h"
#include "engine/object_template.h"
#include "engine/ref.h"

// A star fountain: while its object is on, it makes a copy of ImageStarPfb as its own child
// (keeping the template's local place) on each frame at which more than 0.075 seconds have
// gathered since the last one; the excess is dropped, so at most one star comes per frame.
// Switched off, it and its stars freeze; switched on again, it carries on from where it was.
class StarController : public engine::Component {
public:
    engine::Ref<const engine::ObjectTemplate> ImageStarPfb;

protected:
    void update() override;

private:
    float timer = 0.0f;
};
