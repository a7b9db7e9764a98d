#pragma once

#include <string>
#include <vector>

#include "engine/services/audio.h"

namespace engine {

// Records what is played, for tests.
class RecordingAudio : public Audio {
public:
    struct Played {
        std::string name;
        float volume;  // the mixer's "MyVolume" when it was played

        friend bool operator==(const Played&, const Played&) = default;
    };

    void play(std::string_view soundName) override;
    Mixer& mixer() override { return mixer_; }

    const std::vector<Played>& played() const { return played_; }

private:
    Mixer mixer_;
    std::vector<Played> played_;
};

}  // namespace engine
