#pragma once

#include <string>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"

// Shows the parts of a scrolled row, its children 0 to 3, while the row's world y lies strictly
// between the bottom marker and 60 units above the top marker, and hides them otherwise. Child 0
// alone decides whether a switch is due; then the parts are switched in order to the same state
// (as many as the row has, up to four). The markers are children 0 (top) and 1 (bottom) of the
// row's grandparent, taken when it starts; without them it does nothing.
class PanelNodeOnOff : public engine::Component {
protected:
    void start() override;
    void update() override;

private:
    void switchParts(bool on);

    engine::Ref<engine::Object> RtopObj;
    engine::Ref<engine::Object> LbottomObj;
    // "IN" or "OUT" after each test, "" before the first.
    std::string InOut;
};
