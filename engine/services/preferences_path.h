#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

using EnvironmentLookup = std::function<std::optional<std::string>(std::string_view name)>;

// Where the preference database lives: DIR/preferences.sqlite3 for a
// command-line "--data-dir DIR", else for $LEXIGRID_DATA_DIR, else
// $XDG_DATA_HOME/lexigrid/preferences.sqlite3, else the same under
// $HOME/.local/share. Empty values count as unset, and so does a relative
// XDG_DATA_HOME. args are the command-line arguments after the program name.
// Throws std::runtime_error when none of these gives a directory.
std::filesystem::path preferencesPath(std::span<const std::string> args, const EnvironmentLookup& environment);

// The process environment, for preferencesPath.
std::optional<std::string> processEnvironment(std::string_view name);

}  // namespace engine
