/*
 * Picks the preference file's path by trying each source in order of precedence and taking the
 * first usable one. It touches no files, and the environment comes in as a function, so callers
 * can substitute their own.
 */
#include "engine/services/preferences_path.h"

#include <cstdlib>
#include <stdexcept>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view fileName = "preferences.sqlite3";
constexpr std::string_view appFolder = "lexigrid";

std::optional<std::string> commandLineDataDir(std::span<const std::string> args)
{
    std::optional<std::string> dir;
    // Stopping one short keeps args[i + 1] in range, so a trailing "--data-dir" without a value is
    // ignored. The last non-empty value wins: "--data-dir a --data-dir b" gives b.
    for (std::size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] == "--data-dir" && !args[i + 1].empty()) dir = args[i + 1];
    }
    return dir;
}

std::optional<std::string> nonEmpty(std::optional<std::string> value)
{
    if (value && value->empty()) return std::nullopt;
    return value;
}

fs::path dataDirectory(std::span<const std::string> args, const EnvironmentLookup& environment)
{
    if (auto dir = commandLineDataDir(args)) return *dir;
    if (auto dir = nonEmpty(environment("LEXIGRID_DATA_DIR"))) return *dir;
    // A relative path falls through to HOME instead of depending on the current directory.
    if (auto base = nonEmpty(environment("XDG_DATA_HOME")); base && fs::path(*base).is_absolute()) {
        return fs::path(*base) / appFolder;
    }
    if (auto home = nonEmpty(environment("HOME"))) return fs::path(*home) / ".local" / "share" / appFolder;
    throw std::runtime_error("no directory for the preferences: HOME is not set");
}

}  // namespace

fs::path preferencesPath(std::span<const std::string> args, const EnvironmentLookup& environment)
{
    return dataDirectory(args, environment) / fileName;
}

std::optional<std::string> processEnvironment(std::string_view name)
{
    // getenv needs a terminating zero, which a string_view does not promise.
    const char* value = std::getenv(std::string(name).c_str());
    if (!value) return std::nullopt;
    return std::string(value);
}

}  // namespace engine
