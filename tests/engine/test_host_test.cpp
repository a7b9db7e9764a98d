/*
 * Checks how many updates TestHost::run gives a component for a length of time and a step.
 */
#include <gtest/gtest.h>

#include "engine/scene.h"
#include "engine/test_host.h"

namespace {

class FrameCounter : public engine::Component {
public:
    int frames = 0;

protected:
    void update() override { ++frames; }
};

TEST(TestHost, RunStepsTheFramesThatFillTheTime)
{
    struct Case {
        float seconds;
        float dt;
        int frames;
    };
    const Case cases[] = {
        {1.0f, 1.0f / 60, 60}, {2.0f, 1.0f / 60, 120}, {0.5f, 1.0f / 60, 30},  {600.0f, 1.0f / 60, 36000},
        {0.01f, 1.0f / 60, 1}, {1.0f, 0.1f, 10},       {1.0f, 0.3f, 4},        {0.0f, 1.0f / 60, 0},
    };
    // A part step counts as a whole one: 1 s in steps of 0.3 gives 4. Rounding must not add a
    // frame to 600 s, which gives 36000.
    for (const Case& c : cases) {
        engine::TestHost host;
        FrameCounter* counter = nullptr;
        host.load("Count", [&](engine::Scene& s) { counter = &s.createObject("C").addComponent<FrameCounter>(); });
        // Steps once before the baseline, so only run's own frames are counted.
        host.step();
        const int before = counter->frames;
        host.run(c.seconds, c.dt);
        EXPECT_EQ(counter->frames - before, c.frames) << c.seconds << " s in steps of " << c.dt;
    }
}

}  // namespace
