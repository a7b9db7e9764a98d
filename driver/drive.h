#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>

#include "driver/session.h"
#include "engine/services/preferences.h"

namespace driver {

struct DriveOptions {
    enum class Mode { player, monkey, mixed };

    std::uint32_t seed = 1;
    // mixed: the player and the monkey take turns.
    Mode mode = Mode::mixed;
    // 0: until SIGINT or SIGTERM.
    std::uint64_t frames = 0;
    // Where each committed frame's progress values go, on the disk before the store has them.
    std::optional<std::filesystem::path> record;
    // Prints the resident memory every so many frames; 0: only at the start and the end.
    std::uint64_t memoryEvery = 0;
    double secondsPerDay = 600.0;
};

// Plays the game headless on the preference store at storeFile, at full speed with frames of
// Session::frameTime, then says on `out` what the run did. Returns 0 for a clean run, 1 when
// another run holds the store (nothing is played), 2 when the game logged faults, wrote a
// value out of its format or a commit failed to save. Throws std::runtime_error when the store
// cannot be opened.
int drive(const DriveOptions& options, const std::filesystem::path& storeFile, std::ostream& out, std::ostream& err);

// The same on a store that is open: 0 for a clean run, else 2.
int drive(const DriveOptions& options, engine::Preferences& store, std::ostream& out);

}  // namespace driver
