#include "driver/drive.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/services/memory_preferences.h"

namespace {

// A commit that cannot be saved spoils a driven run as a fault of the game does.
TEST(Drive, ARunWithCommitsThatFailIsNotClean)
{
    for (bool failing : {false, true}) {
        SCOPED_TRACE(failing ? "failing" : "saving");
        engine::MemoryPreferences store;
        store.failCommits(failing);
        driver::DriveOptions options;
        options.mode = driver::DriveOptions::Mode::player;
        options.frames = 600;
        std::ostringstream out;
        EXPECT_EQ(driver::drive(options, store, out), failing ? 2 : 0) << out.str();
        EXPECT_EQ(out.str().find(" 601 failed commits,") != std::string::npos, failing) << out.str();
    }
}

}  // namespace
