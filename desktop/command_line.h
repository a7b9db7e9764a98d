#pragma once

#include <span>
#include <string>
#include <vector>

namespace desktop {

// What the `lexigrid` command was asked to do.
struct CommandLine {
    bool help = false;
    // The arguments the preference store reads (--data-dir DIR), in their order.
    std::vector<std::string> storeArgs;
};

// Reads the arguments after the program name. Throws std::invalid_argument, with a message
// for the user, for an unknown option or a missing value.
CommandLine parseCommandLine(std::span<const std::string> args);

// The text --help prints.
std::string usage();

}  // namespace desktop
