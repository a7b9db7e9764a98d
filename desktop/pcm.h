#pragma once

#include <cstdint>
#include <vector>

namespace desktop {

// A mono sound: 16-bit samples at a sample rate.
struct Pcm {
    int rate = 44100;
    std::vector<std::int16_t> samples;

    float seconds() const { return static_cast<float>(samples.size()) / static_cast<float>(rate); }
};

// The sound as the bytes of a WAV file, which the mixer converts to its output format.
std::vector<std::uint8_t> wavFile(const Pcm& pcm);

}  // namespace desktop
