/*
 * Checks two components that remove their object once their summed frame time is greater than a
 * lifetime. Both run the same cases through framesToRemoval, which takes a small function to write
 * the lifetime because the field is called DedTime in one and DesTime in the other.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "effects/se_destroy.h"
#include "engine/ref.h"
#include "engine/scene.h"
#include "engine/test_host.h"
#include "tests/support/expectations.h"

using engine::Object;
using engine::Ref;
using engine::Scene;
using engine::TestHost;

namespace {

struct LifetimeCase {
    std::string name;
    std::optional<float> lifetime;
    float dt;
    int removedOnFrame;
};

const std::vector<LifetimeCase>& lifetimeCases()
{
    // With the default of 5 s, ten frames of 0.5 s just reach it and the eleventh removes the
    // object. At 60 frames a second the float sum is already slightly over 5 on frame 300; exact
    // arithmetic would need frame 301.
    static const std::vector<LifetimeCase> cases = {
        {"exactly the lifetime is not past it", {}, 0.5f, 11},
        {"the first frame counts", 1.0f, 1.5f, 1},
        {"single-precision sums at 60 frames a second pass 5 s on frame 300", {}, 1.0f / 60.0f, 300},
    };
    return cases;
}

// Frames until an object carrying the lifetime is gone; `setLifetime` writes its field.
template <class Lifetime, class SetLifetime>
int framesToRemoval(const LifetimeCase& c, SetLifetime setLifetime)
{
    TestHost host;
    Ref<Object> sound;
    host.load("T", [&](Scene& s) {
        Object& o = s.createObject("Sound");
        Lifetime& lifetime = o.addComponent<Lifetime>();
        // An empty lifetime leaves the component's default in place.
        if (c.lifetime) {
            setLifetime(lifetime, *c.lifetime);
        }
        sound = o;
    });
    // The cap of 400 frames has to stay above the longest case, 300.
    return framesUntilRemoved(host, sound, c.dt, 400);
}

TEST(SEDestroy, RemovesItsObjectOnceMoreThanItsLifetimeHasPassed)
{
    for (const LifetimeCase& c : lifetimeCases()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(framesToRemoval<SEDestroy>(c, [](SEDestroy& d, float t) { d.DedTime = t; }), c.removedOnFrame);
    }
}

TEST(SEDestroy2, RemovesItsObjectOnceMoreThanItsLifetimeHasPassed)
{
    for (const LifetimeCase& c : lifetimeCases()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(framesToRemoval<SEDestroy2>(c, [](SEDestroy2& d, float t) { d.DesTime = t; }), c.removedOnFrame);
    }
}

}  // namespace
