#pragma once

#include <filesystem>

namespace engine {

// Creates an empty file readable and writable by its owner alone (0600),
// creating missing directories above it as 0700. Throws std::system_error.
void createPrivateFile(const std::filesystem::path& file);

// Renames a file to a new name beside it carrying the current time, and
// returns the new name. Never replaces an existing file. Throws
// std::system_error.
std::filesystem::path moveAside(const std::filesystem::path& file);

}  // namespace engine
