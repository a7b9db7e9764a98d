#include <gtest/gtest.h>

#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include "lexigrid_process.h"
#include "tests/engine/temp_directory.h"

namespace {

// Without a display the game stops at once, saying why, before it touches the saved progress.
// A run that shows its frames nowhere instead is ended by the alarm, and fails.
TEST(NoDisplay, TheGameSaysItCannotOpenAWindowAndExits)
{
    TempDirectory dir;
    const auto data = dir.path() / "data";
    LexigridProcess run({"--data-dir", data.string()}, dir.path(), [] {
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(name);
        alarm(30);
    });
    const LexigridProcess::Ended ended = run.wait();
    EXPECT_NE(ended.signal, SIGALRM) << "still running after 30 s";
    EXPECT_TRUE(ended.exited);
    EXPECT_EQ(ended.code, 1);
    EXPECT_NE(ended.err.find("lexigrid: cannot open a window: no display (DISPLAY and WAYLAND_DISPLAY are unset)\n"),
              std::string::npos)
        << ended.err;
    EXPECT_FALSE(std::filesystem::exists(data));
}

}  // namespace
