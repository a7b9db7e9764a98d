#pragma once

#include <string>

#include "engine/component.h"

// Plays a named sound effect once, when its object first becomes active: the body of a
// sound-effect template, whose copy then removes itself through its lifetime component.
class SoundEffect : public engine::Component {
public:
    std::string sound;

protected:
    void firstActivation() override;
};
