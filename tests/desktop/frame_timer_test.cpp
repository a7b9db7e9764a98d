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

}  // namespace
}  // namespace desktop
