#pragma once

#include <string_view>

#include "engine/services/mixer.h"

namespace engine {

// Sound output. A sound is named by its definition: an effect or a spoken word.
class Audio {
public:
    virtual ~Audio() = default;

    virtual void play(std::string_view soundName) = 0;
    // Sound effects pass through this mixer.
    virtual Mixer& mixer() = 0;
};

}  // namespace engine
