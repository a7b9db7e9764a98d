#pragma once

#include <string>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"

// A letter tile: flies to its target cell at 3333 units per second and becomes the cell's child
// on arrival. Then "Byooon" pulses its scale, "Buuuuu" shakes it sideways about where it stands and
// "Buuuuu3" puts it back there. Any write to moveOnOff replaces the mode at once; a tile that is
// told to pulse or shake before it arrives stays where it is.
class ImageMojiAnime : public engine::Component {
public:
    engine::Ref<engine::Object> target;
    // "ON" flying; "OFF" at rest; "Byooon" pulsing; "Buuuuu" shake request; "Buuuuu2" shaking;
    // "Buuuuu3" stop shaking.
    std::string moveOnOff = "ON";

protected:
    void update() override;

private:
    void fly();
    void arriveIfClose();
    void pulse();
    void takeShakeCentre();
    void shake();
    void stopShaking();

    float px = 0.0f;
    float py = 0.0f;
};
