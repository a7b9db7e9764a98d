/*
 * Checks that a copy of a template with a sound and a lifetime plays the sound a single time and
 * is then removed from the scene.
 */
#include "effects/sound_effect.h"

#include <gtest/gtest.h>

#include "effects/se_destroy.h"
#include "engine/scene.h"
#include "engine/test_host.h"

namespace {

TEST(SoundEffect, ACopyPlaysItsSoundOnceAndGoes)
{
    engine::TestHost host;
    const engine::ObjectTemplate* tick = nullptr;
    host.load("T", [&tick](engine::Scene& s) {
        tick = &s.addTemplate("SETick", [](engine::Object& root) {
            root.addComponent<SoundEffect>().sound = "tick";
            root.addComponent<SEDestroy>().DedTime = 0.5f;
        });
    });
    host.step();
    host.engine.instantiate(*tick);
    // Longer than the 0.5 s lifetime, so the copy is gone before the checks.
    host.run(1.0f);

    ASSERT_EQ(host.services.audio.played().size(), 1u);
    EXPECT_EQ(host.services.audio.played()[0].name, "tick");
    EXPECT_EQ(host.scene().rootCount(), 0u);
}

}  // namespace
