#include "desktop/window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

namespace desktop {
namespace {

constexpr const char* displayVariables[] = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "SDL_RENDER_DRIVER"};

// The display variables as a case sets them, each unset where the case has none; as they were
// after the test.
class Display : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : displayVariables) {
            if (const char* value = std::getenv(name)) saved_[name] = value;
        }
    }
    void TearDown() override { set(saved_); }

    void set(const std::map<std::string, std::string>& values)
    {
        for (const char* name : displayVariables) {
            const auto value = values.find(name);
            if (value == values.end()) {
                unsetenv(name);
            } else {
                setenv(name, value->second.c_str(), 1);
            }
        }
    }

    // The error a window could not open with, or none when it opened.
    static std::optional<std::string> openError()
    {
        try {
            Window window("test");
            return std::nullopt;
        } catch (const std::runtime_error& e) {
            return e.what();
        }
    }

private:
    std::map<std::string, std::string> saved_;
};

TEST_F(Display, WithoutOneTheWindowFailsNamingWhy)
{
    const std::pair<std::map<std::string, std::string>, std::string> cases[] = {
        {{}, "cannot open a window: no display (DISPLAY and WAYLAND_DISPLAY are unset)"},
        {{{"DISPLAY", ":7391"}}, "cannot open a window: no display answers at DISPLAY=:7391"},
        {{{"DISPLAY", ":7391"}, {"WAYLAND_DISPLAY", "lexigrid-none"}},
         "cannot open a window: no display answers at DISPLAY=:7391 or WAYLAND_DISPLAY=lexigrid-none"},
    };
    for (const auto& [values, error] : cases) {
        set(values);
        EXPECT_EQ(openError(), error);
    }
}

TEST_F(Display, DriversThatShowNothingServeWhenAskedFor)
{
    for (const char* driver : {"dummy", "offscreen"}) {
        // Software drawing: a GL (offscreen offers one) would leave the test its driver's leaks.
        set({{"SDL_VIDEODRIVER", driver}, {"SDL_RENDER_DRIVER", "software"}});
        EXPECT_EQ(openError(), std::nullopt) << driver;
    }
}

}  // namespace
}  // namespace desktop
