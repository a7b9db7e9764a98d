#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "driver/drive.h"

namespace desktop {

// What the `lexigrid` command was asked to do.
struct CommandLine {
    bool help = false;
    // The arguments the preference store reads (--data-dir DIR), in their order.
    std::vector<std::string> storeArgs;
    // --drive SEED and its options: the game played headless by the driver.
    std::optional<driver::DriveOptions> drive;
};

// Reads the arguments after the program name. Throws std::invalid_argument, with a message
// for the user, for an unknown option, a missing or unreadable value, or a driving option
// without --drive.
CommandLine parseCommandLine(std::span<const std::string> args);

// The text --help prints.
std::string usage();

}  // namespace desktop
