#pragma once

#include <string>

#include "engine/component.h"

namespace engine {

// Plays a named sound through the audio service when its object first becomes active, as the
// copy of a sound-effect template does on creation.
class SoundSource : public Component {
public:
    std::string sound;

protected:
    void firstActivation() override;
};

}  // namespace engine
