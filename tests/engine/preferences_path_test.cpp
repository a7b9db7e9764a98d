/*
 * Checks how the path of the preferences file is chosen from the command line and the environment.
 * A table of cases supplies both inputs, and lookupIn stands in for the process environment, so
 * the results do not depend on the machine running the tests. A final test covers the case where
 * no source yields a directory.
 */
#include "engine/services/preferences_path.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

struct Case {
    const char* name;
    std::vector<std::string> args;
    std::map<std::string, std::string> environment;
    const char* expected;
};

// The order is --data-dir, LEXIGRID_DATA_DIR, XDG_DATA_HOME, then HOME, and an empty value falls
// through to the next source. The first two name the directory that holds the file itself, while
// the last two get subdirectories appended. A relative path is accepted from --data-dir but not
// from XDG_DATA_HOME.
const std::vector<Case> cases = {
    {"xdg data home", {}, {{"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}}, "/x/lexigrid/preferences.sqlite3"},
    {"home fallback", {}, {{"HOME", "/h"}}, "/h/.local/share/lexigrid/preferences.sqlite3"},
    {"empty xdg counts as unset", {}, {{"XDG_DATA_HOME", ""}, {"HOME", "/h"}},
     "/h/.local/share/lexigrid/preferences.sqlite3"},
    {"relative xdg is ignored", {}, {{"XDG_DATA_HOME", "rel"}, {"HOME", "/h"}},
     "/h/.local/share/lexigrid/preferences.sqlite3"},
    {"environment override", {}, {{"LEXIGRID_DATA_DIR", "/d"}, {"XDG_DATA_HOME", "/x"}}, "/d/preferences.sqlite3"},
    {"empty override counts as unset", {}, {{"LEXIGRID_DATA_DIR", ""}, {"HOME", "/h"}},
     "/h/.local/share/lexigrid/preferences.sqlite3"},
    {"command line wins", {"--data-dir", "/c"}, {{"LEXIGRID_DATA_DIR", "/d"}, {"HOME", "/h"}},
     "/c/preferences.sqlite3"},
    {"command line among other arguments", {"--windowed", "--data-dir", "rel/dir", "--mute"}, {},
     "rel/dir/preferences.sqlite3"},
    {"last command line value wins", {"--data-dir", "/a", "--data-dir", "/b"}, {}, "/b/preferences.sqlite3"},
    {"flag without a value is ignored", {"--data-dir"}, {{"HOME", "/h"}},
     "/h/.local/share/lexigrid/preferences.sqlite3"},
    {"empty command-line value is ignored", {"--data-dir", ""}, {{"LEXIGRID_DATA_DIR", "/d"}},
     "/d/preferences.sqlite3"},
};

// The result refers to the map without copying it, so the map must outlive the lookup. A missing
// name gives nullopt and an empty value gives an empty string, which lets the cases tell the two
// apart.
EnvironmentLookup lookupIn(const std::map<std::string, std::string>& environment)
{
    return [&environment](std::string_view name) -> std::optional<std::string> {
        const auto found = environment.find(std::string(name));
        if (found == environment.end()) return std::nullopt;
        return found->second;
    };
}

TEST(PreferencesPath, ResolvesFromCommandLineThenEnvironment)
{
    for (const Case& c : cases) {
        EXPECT_EQ(preferencesPath(c.args, lookupIn(c.environment)), c.expected) << c.name;
    }
}

TEST(PreferencesPath, FailsWithoutAnyDirectory)
{
    const std::map<std::string, std::string> none;
    EXPECT_THROW(preferencesPath({}, lookupIn(none)), std::runtime_error);
}

}  // namespace
}  // namespace engine
