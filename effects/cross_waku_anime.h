#pragma once

#include <string>

#include "engine/component.h"
#include "engine/vector.h"

// The fly-in of one crossword cell. Writing "MODE1" to moveMode takes the cell's world position as
// its resting place, jumps it 1000 units to the right, the left or above (never below), shows its
// image, waits a little over 0.3 s and flies it back at 1666 units per second. A cell that is off
// keeps the request until it is switched on again.
class CrossWakuAnime : public engine::Component {
public:
    // "" never flown; "MODE1" request; "MODE2" jump; "MODE2.5" wait; "MODE3" fly back; "MODE4" at rest.
    std::string moveMode;

    // Ends any request or flight at once: the cell stands at its resting place in "MODE4". The
    // grid calls it before a cell is reused, so that a displaced cell never takes a displaced
    // place as its next resting place.
    void settle();

protected:
    void update() override;

private:
    void takeRequest();
    void jump();
    void wait();
    void flyBack();
    engine::Vector3 restingPlace() const { return {startX, startY, 0.0f}; }

    float startX = 0.0f;
    float startY = 0.0f;
    float timer = 0.0f;
};
