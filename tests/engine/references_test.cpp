/*
 * Checks that a held reference stops being valid once its target is destroyed and a step has run,
 * whatever is created later, and that component lookup follows additions and removals. Each test
 * loads a one-object scene and steps it before use, then steps again after a destroy before
 * checking its effect.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene.h"
#include "engine/test_host.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

using engine::Object;
using engine::Ref;
using engine::Scene;
using engine::TestHost;

namespace {

TEST(References, AnObjectMadeWhereAGoneOneLivedDoesNotReviveItsReferences)
{
    TestHost host;
    host.load("T", [](Scene& s) { s.createObject("Gone"); });
    host.step();
    const Ref<Object> gone = host.find("Gone");
    host.engine.destroy(*gone);
    host.step();
    // A hundred objects give freed storage many chances to be handed out again, so a reference
    // that knew its target only by address could come back to life.
    std::vector<Ref<Object>> made;
    for (int i = 0; i < 100; ++i) {
        made.emplace_back(host.scene().createObject("New"));
    }
    EXPECT_FALSE(gone.valid());
    for (const Ref<Object>& ref : made) {
        EXPECT_TRUE(ref.valid());
    }
}

TEST(References, CopiesShareTheirTargetsFate)
{
    TestHost host;
    host.load("T", [](Scene& s) { s.createObject("A"); });
    host.step();
    const Ref<Object> first = host.find("A");
    const Ref<Object> copy = first;
    EXPECT_EQ(&*copy, &*first);
    host.engine.destroy(*first);
    host.step();
    EXPECT_FALSE(copy.valid());
    EXPECT_THROW(*copy, engine::MissingReference);
}

TEST(ComponentLookup, SeesComponentsThatComeAndGo)
{
    TestHost host;
    host.load("T", [](Scene& s) { s.createObject("O").addComponent<engine::Text>(); });
    host.step();
    Object& o = host.find("O");
    EXPECT_EQ(o.tryGetComponent<engine::Image>(), nullptr);
    auto& image = o.addComponent<engine::Image>();
    EXPECT_EQ(o.tryGetComponent<engine::Image>(), &image);
    EXPECT_NE(o.tryGetComponent<engine::Text>(), nullptr);
    host.engine.destroy(image);
    host.step();
    EXPECT_EQ(o.tryGetComponent<engine::Image>(), nullptr);
    // Lookup must find this replacement, neither a remembered pointer to the removed image nor a
    // remembered absence.
    auto& second = o.addComponent<engine::Image>();
    EXPECT_EQ(&o.getComponent<engine::Image>(), &second);
}

}  // namespace
