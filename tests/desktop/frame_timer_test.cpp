#include "desktop/frame_timer.h"

#include <gtest/gtest.h>

namespace desktop {
namespace {

TEST(FrameTimer, MeasuresTheTimeBetweenFrames)
{
    FrameTimer timer(1000, 1000);
    EXPECT_FLOAT_EQ(timer.next(1016), 0.016f);
    EXPECT_FLOAT_EQ(timer.next(1050), 0.034f);
}

TEST(FrameTimer, StepsALongStallAsOneBoundedFrame)
{
    FrameTimer timer(0, 1000);
    EXPECT_FLOAT_EQ(timer.next(30000), FrameTimer::maxStep);
    EXPECT_FLOAT_EQ(timer.next(30016), 0.016f);
}

TEST(FrameTimer, AClockThatGoesBackGivesNoTime)
{
    FrameTimer timer(500, 1000);
    EXPECT_FLOAT_EQ(timer.next(400), 0.0f);
    EXPECT_FLOAT_EQ(timer.next(410), 0.01f);
}

TEST(FrameTimer, WaitsOutTheFramePeriodOnlyWhenPresentingDidNot)
{
    struct Case {
        int framesPerSecond;
        std::uint64_t frameTook;
        std::uint64_t wait;
    };
    // A million ticks a second: a frame period of 16666 ticks at 60 Hz, 6944 at 144 Hz.
    const Case cases[] = {
        {60, 4000, 12666},    // drawn quickly, presented at once: the rest of the period
        {60, 0, 16666},       // no time at all: the whole period
        {144, 2000, 4944},    // the display's own rate
        {60, 16700, 0},       // presenting waited for the display
        {60, 14000, 0},       // most of a period: a display that paces, a little early
        {60, 50000, 0},       // late: the next frame at once
    };
    for (const Case& c : cases) {
        FrameTimer timer(1000, 1'000'000, c.framesPerSecond);
        timer.next(2000);
        EXPECT_EQ(timer.untilNextFrame(2000 + c.frameTook), c.wait) << c.framesPerSecond << " Hz, " << c.frameTook;
    }
}

}  // namespace
}  // namespace desktop
