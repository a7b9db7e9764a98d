#pragma once

#include <string>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"

// Shows a city marker's name label while the marker's world x lies strictly between 50 units
// left of LbottomObj and 50 units right of RtopObj, and hides it otherwise, switching the label
// only when its active flag differs. Without both window markers it does nothing.
class MapHereOnOff : public engine::Component {
public:
    engine::Ref<engine::Object> RtopObj;
    engine::Ref<engine::Object> LbottomObj;
    engine::Ref<engine::Object> myTextObj;

protected:
    void update() override;

private:
    // "IN" or "OUT" after each test, "" before the first.
    std::string InOut;
};
