#pragma once

#include <string>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"

// Shows a scrolled row's button while the row's world y lies strictly between the bottom marker
// and 30 units above the top marker, and hides it otherwise, switching it only when its active
// flag differs. The markers are children 1 (top) and 2 (bottom) of the row's grandparent, taken
// when it starts; without them it does nothing.
class NodeOnOffController : public engine::Component {
private:
    engine::Ref<engine::Object> RtopObj;
    engine::Ref<engine::Object> LbottomObj;
    // "IN" or "OUT" after each test, "" before the first.
    std::string InOut;

public:
    engine::Ref<engine::Object> MyButton;

protected:
    void start() override;
    void update() override;
};
