#pragma once

#include <cstdint>
#include <string>

#include "engine/services/preferences.h"
#include "fuzz/byte_reader.h"

namespace fuzz {

// Where a run starts: a byte whose bit 0 starts it on "Main" instead of "Menu", then two bytes
// of seed for the game's random numbers and the scripted player.
struct RunStart {
    std::string scene;
    std::uint32_t seed = 0;
};
RunStart readRunStart(ByteReader& input);

// Plays the game on `store` from `start`, gesture after gesture as the rest of the input says,
// two bytes each, for at most gestureFrames frames:
// - the first picks among the buttons a press on the screen reaches (see driver::pressPoints);
// - the second's top two bits choose a tap there (0, 1), a vertical drag from there (2) or
//   the scripted player's turn (3); bits 4 and 5 the frame length (1/60 s twice, 1/30 s or
//   0.1 s, the longest the front end steps); bits 0 to 3 how many frames follow (1 to 16).
// A screen that no press reaches is waited on in long frames, which are not counted. Then it
// checks what the game must never do, and reports a finding (see finding) when it did: a logged
// fault, a write out of its key's format, a screen that answers no press for a whole minute of
// game time, a player none of whose several taps reached the button it aimed at.
void playAndCheck(engine::Preferences& store, const RunStart& start, ByteReader& gestures);

inline constexpr int gestureFrames = 40;

// Prints what the run found and aborts, for libFuzzer to keep the input.
[[noreturn]] void finding(const std::string& what);

}  // namespace fuzz
