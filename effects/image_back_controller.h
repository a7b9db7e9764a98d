#pragma once

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"

// An endless background strip of two copies of one image scrolling right at 50 units per second.
// On starting it reads the strip's right edge (Xmax) and height (Ypos) from RposObj's local
// position and its left edge (Xmin) from LposObj's, and puts the second copy at (2 Xmin, Ypos).
// A copy whose local x reaches 2 Xmax goes back to 2 Xmin and the other copy is set to exactly 0,
// so the two never drift apart.
class ImageBackController : public engine::Component {
public:
    engine::Ref<engine::Object> ImageBackObj;
    engine::Ref<engine::Object> ImageBack2Obj;
    engine::Ref<engine::Object> RposObj;
    engine::Ref<engine::Object> LposObj;

protected:
    void start() override;
    void update() override;

private:
    void wrap(engine::Object& passed, engine::Object& other) const;

    float Xmax = 0.0f;
    float Xmin = 0.0f;
    float Ypos = 0.0f;
};
