/*
 * Pins down the order in which components are told about activation, start, update and switching
 * off, and what becomes of objects removed, moved or switched while a frame runs. Recorder
 * components append object name and event to one shared journal, and hooks on them make changes
 * from inside the frame; a test then compares the journal with what it expects. A table covers the
 * frame rules, and further tests cover removal, activity notices, scene loads and the clock. The
 * journal is declared before the host in each test, so it outlives the recorders that write to it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene.h"
#include "engine/test_host.h"
#include "recorder.h"
#include "tests/support/case_name.h"

using engine::Object;
using engine::Scene;
using engine::TestHost;
using testing::ElementsAreArray;

namespace {

using Journal = std::vector<std::string>;

// One row: build places recorders and hooks, frames is how many steps of 0.01 seconds to run, and
// expected is the full journal, so an extra event fails as surely as a lacking one.
struct OrderCase {
    std::string name;
    std::function<void(Scene&, Journal&)> build;
    int frames;
    Journal expected;
    friend void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }
};

// Without a parent the object becomes a root. Root indexes follow the order of placing, so in the
// table root(1) is the second recorder placed, which is B. The returned recorder lets a row hang
// its hooks on it.
Recorder& placeRecorder(Scene& scene, Journal& journal, const std::string& name, Object* parent = nullptr)
{
    return scene.createObject(name, parent).addComponent<Recorder>(journal);
}

std::vector<OrderCase> orderCases()
{
    return {
        {"placed objects all start before the first update",
         [](Scene& s, Journal& j) {
             placeRecorder(s, j, "A");
             placeRecorder(s, j, "B");
         },
         2,
         {"A:firstActivation", "B:firstActivation", "A:start", "B:start", "A:update", "B:update", "A:update",
          "B:update"}},
        {"an inactive object waits until it is switched on",
         [](Scene& s, Journal& j) {
             Recorder& a = placeRecorder(s, j, "A");
             placeRecorder(s, j, "B").object().setActive(false);
             a.onUpdate = [](Recorder& r) {
                 if (r.updates == 1) {
                     // The first frame is already updating, so B waits: its start comes ahead of
                     // the second frame's updates and it has no update in the first.
                     r.engine().scene().root(1).setActive(true);
                 }
             };
         },
         2,
         {"A:firstActivation", "A:start", "A:update", "B:firstActivation", "B:start", "A:update", "B:update"}},
        {"a start that switches an object on starts it in the same frame",
         [](Scene& s, Journal& j) {
             Recorder& a = placeRecorder(s, j, "A");
             placeRecorder(s, j, "B").object().setActive(false);
             // Starts are still being handed out here, so B joins them and updates in this same
             // frame.
             a.onStart = [](Recorder& r) { r.engine().scene().root(1).setActive(true); };
         },
         1,
         {"A:firstActivation", "A:start", "B:firstActivation", "B:start", "A:update", "B:update"}},
        {"a copy made from a template starts on its next frame",
         [](Scene& s, Journal& j) {
             const auto& tmpl = s.addTemplate("Copy", [&j](Object& root) { root.addComponent<Recorder>(j); });
             placeRecorder(s, j, "A").onUpdate = [&tmpl](Recorder& r) {
                 if (r.updates == 1) {
                     // The copy has no update in the frame that makes it; its start precedes the
                     // second frame's updates, in which it follows A.
                     r.engine().instantiate(tmpl);
                 }
             };
         },
         2,
         {"A:firstActivation", "A:start", "A:update", "Copy:firstActivation", "Copy:start", "A:update",
          "Copy:update"}},
        {"a component removed mid-frame gets no further step and its notice when freed",
         [](Scene& s, Journal& j) {
             placeRecorder(s, j, "A").onUpdate = [](Recorder& r) {
                 if (r.updates == 1) {
                     // B is taken out before its turn in frame 1, so it was started but gets no
                     // update, and frame 2 shows A alone.
                     r.engine().destroy(r.engine().scene().root(1));
                 }
             };
             placeRecorder(s, j, "B");
         },
         2,
         {"A:firstActivation", "B:firstActivation", "A:start", "B:start", "A:update", "B:switchedOff", "A:update"}},
        {"an object removed and then switched off gets its notice once, when freed",
         [](Scene& s, Journal& j) {
             placeRecorder(s, j, "A").onUpdate = [](Recorder& r) {
                 if (r.updates == 1) {
                     Object& b = r.engine().scene().root(1);
                     r.engine().destroy(b);
                     // The removal already owes B a notice; switching it off as well must not add
                     // another.
                     b.setActive(false);
                 }
             };
             placeRecorder(s, j, "B");
         },
         2,
         {"A:firstActivation", "B:firstActivation", "A:start", "B:start", "A:update", "B:switchedOff", "A:update"}},
        {"an object removed while off and then switched on gets no second notice",
         [](Scene& s, Journal& j) {
             placeRecorder(s, j, "A").onUpdate = [](Recorder& r) {
                 if (r.updates == 1) {
                     // Frame 1 gives B its notice here. Frame 2 removes B and switches it on,
                     // which must bring neither an update nor a second notice, and frame 3 shows
                     // that nothing follows.
                     r.engine().scene().root(1).setActive(false);
                 } else if (r.updates == 2) {
                     Object& b = r.engine().scene().root(1);
                     r.engine().destroy(b);
                     b.setActive(true);
                 }
             };
             placeRecorder(s, j, "B");
         },
         3,
         {"A:firstActivation", "B:firstActivation", "A:start", "B:start", "A:update", "B:switchedOff", "A:update",
          "A:update"}},
        {"a component switched off mid-frame is skipped at once",
         [](Scene& s, Journal& j) {
             placeRecorder(s, j, "A").onUpdate = [](Recorder& r) {
                 if (r.updates == 1) {
                     r.engine().scene().root(1).setActive(false);
                 }
             };
             placeRecorder(s, j, "B");
         },
         2,
         {"A:firstActivation", "B:firstActivation", "A:start", "B:start", "A:update", "B:switchedOff", "A:update"}},
        {"switching off a parent notifies the subtree",
         [](Scene& s, Journal& j) {
             Recorder& parent = placeRecorder(s, j, "P");
             placeRecorder(s, j, "C", &parent.object());
             // Notices go down the tree, parent before child. C has not had its turn yet, so it
             // gets no update.
             parent.onUpdate = [](Recorder& r) { r.object().setActive(false); };
         },
         1,
         {"P:firstActivation", "C:firstActivation", "P:start", "C:start", "P:update", "P:switchedOff",
          "C:switchedOff"}},
        {"delayed calls run in due order, ties in request order, also while inactive",
         [](Scene& s, Journal& j) {
             placeRecorder(s, j, "A").onStart = [](Recorder& r) {
                 // The two calls due at 0.01 run in the order asked for, Ping then Pong, and the
                 // one due at 0.02 comes last though it was asked for first.
                 r.invoke("Pong", 0.02f);
                 r.invoke("Ping", 0.01f);
                 r.invoke("Pong", 0.01f);
                 // The journal holds no update because of this, yet the delayed calls still run.
                 r.object().setActive(false);
             };
         },
         3,
         {"A:firstActivation", "A:start", "A:switchedOff", "A:Ping", "A:Pong", "A:Pong"}},
    };
}

class LifecycleOrder : public testing::TestWithParam<OrderCase> {};

TEST_P(LifecycleOrder, FollowsTheFrameRules)
{
    const OrderCase& c = GetParam();
    Journal journal;
    TestHost host;
    host.load("Test", [&](Scene& s) { c.build(s, journal); });
    for (int i = 0; i < c.frames; ++i) {
        host.step(0.01f);
    }
    EXPECT_THAT(journal, ElementsAreArray(c.expected));
    // The engine catches faults and logs them, so without this check a row could match its journal
    // despite one.
    EXPECT_TRUE(host.logLines().empty());
}

// GoogleTest parameter names may hold only letters, digits and underscores, so the sentences
// cannot be used as they are.
INSTANTIATE_TEST_SUITE_P(Engine, LifecycleOrder, testing::ValuesIn(orderCases()),
                         [](const auto& info) { return caseName(info.param.name); });

TEST(Removal, ObjectStaysInItsParentUntilTheEndOfTheFrame)
{
    Journal journal;
    TestHost host;
    std::size_t childrenSeenAfterDestroy = 0;
    host.load("Test", [&](Scene& s) {
        Recorder& parent = placeRecorder(s, journal, "P");
        placeRecorder(s, journal, "C1", &parent.object());
        placeRecorder(s, journal, "C2", &parent.object());
        parent.onUpdate = [&](Recorder& r) {
            // Destroying while walking the children relies on them staying in place until the
            // frame ends; the count taken after the loop is still 2.
            for (Object* child : r.object().children()) {
                r.engine().destroy(*child);
            }
            childrenSeenAfterDestroy = r.object().childCount();
        };
    });
    host.step();
    EXPECT_EQ(childrenSeenAfterDestroy, 2u);
    EXPECT_EQ(host.scene().root(0).childCount(), 0u);
}

TEST(Removal, CancelsDelayedCallsAndFreesSubtreeFirst)
{
    Journal journal;
    TestHost host;
    host.load("Test", [&](Scene& s) {
        Recorder& parent = placeRecorder(s, journal, "P");
        placeRecorder(s, journal, "C", &parent.object()).onStart = [](Recorder& r) { r.invoke("Ping", 0.5f); };
    });
    host.step();
    // Asked for by C in its start, so it belongs to the child and not to the object destroyed
    // below.
    ASSERT_THAT(host.pendingCallNames(), ElementsAreArray({"Ping"}));
    journal.clear();
    host.engine.destroy(host.scene().root(0));
    // The call is cancelled by destroy itself, before another frame runs.
    EXPECT_TRUE(host.pendingCallNames().empty());
    host.run(1.0f);
    EXPECT_THAT(journal, ElementsAreArray({"P:switchedOff", "C:switchedOff"}));
    EXPECT_EQ(host.scene().rootCount(), 0u);
}

TEST(Removal, WhatJoinsARemovedSubtreeLeavesWithItAndKeepsNoCalls)
{
    struct Case {
        const char* name;
        bool placed;  // J is placed in the scene, with a call pending
        std::function<void(Object& removed, Journal&)> join;
    };
    const Case cases[] = {
        {"re-parented under it", true,
         [](Object& removed, Journal&) { removed.engine().find("J")->setParent(&removed, false); }},
        {"created under it", false,
         [](Object& removed, Journal& j) {
             removed.createChild("J").addComponent<Recorder>(j).invoke("Ping", 0.5f);
         }},
        {"moved under it by its notice", true,
         [](Object& removed, Journal&) {
             // This hook is set after destroy has returned and still fires, because the notice is
             // sent later; J therefore joins at a later moment than in the other rows.
             removed.getComponent<Recorder>().onSwitchedOff = [](Recorder& r) {
                 r.engine().find("J")->setParent(&r.object(), false);
             };
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Journal journal;
        TestHost host;
        host.load("Test", [&](Scene& s) {
            if (c.placed) {
                placeRecorder(s, journal, "J").onStart = [](Recorder& r) { r.invoke("Ping", 0.5f); };
            }
            placeRecorder(s, journal, "P");
            placeRecorder(s, journal, "A").onUpdate = [&](Recorder& r) {
                if (r.updates == 1) {
                    Object& p = *r.engine().find("P");
                    r.engine().destroy(p);
                    c.join(p, journal);
                }
            };
        });
        host.step();
        EXPECT_TRUE(host.pendingCallNames().empty());
        // J has to be gone when the step in which it joined ends, not one frame later.
        EXPECT_EQ(host.engine.find("J"), nullptr);
        host.run(1.0f);
        // Being taken along still owes J its notice, also when it was created under a removed
        // object.
        EXPECT_THAT(journal, testing::Contains("J:switchedOff"));
        EXPECT_THAT(journal, testing::Not(testing::Contains("J:Ping")));
    }
}

TEST(Removal, WhatLeavesARemovedSubtreeIsStillSwitchedOffAndFreedWithIt)
{
    struct Case {
        const char* name;
        // Moves child away from its parent after destroy was called on that parent; each row must
        // end the same way, with the child freed.
        std::function<void(Object& removed, Object& child, Object& live)> leave;
    };
    const Case cases[] = {
        {"moved to the roots", [](Object&, Object& child, Object&) { child.setParent(nullptr); }},
        {"moved under a live object", [](Object&, Object& child, Object& live) { child.setParent(&live); }},
        {"moved twice", [](Object&, Object& child, Object& live) {
             child.setParent(nullptr);
             child.setParent(&live);
         }},
        {"moved out and back", [](Object& removed, Object& child, Object&) {
             child.setParent(nullptr);
             child.setParent(&removed);
         }},
        {"moved out by the removed parent's notice", [](Object& removed, Object& child, Object&) {
             removed.getComponent<Recorder>().onSwitchedOff = [&child](Recorder&) { child.setParent(nullptr); };
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Journal journal;
        TestHost host;
        host.load("Test", [&](Scene& s) {
            Recorder& parent = placeRecorder(s, journal, "P");
            placeRecorder(s, journal, "C", &parent.object());
            placeRecorder(s, journal, "L");
            placeRecorder(s, journal, "A").onUpdate = [&](Recorder& r) {
                if (r.updates == 1) {
                    Object& p = *r.engine().find("P");
                    Object& child = *r.engine().find("C");
                    r.engine().destroy(p);
                    c.leave(p, child, *r.engine().find("L"));
                }
            };
        });
        host.step();
        // L and A remain. C is among neither the roots nor L's children, although some rows moved
        // it there.
        ASSERT_EQ(host.scene().rootCount(), 2u);
        EXPECT_EQ(host.scene().root(0).name(), "L");
        EXPECT_EQ(host.scene().root(0).childCount(), 0u);
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "C:switchedOff"), 1);
        host.run(0.5f);
        // C stands before A and so updates once before A removes its parent; half a second more
        // adds no other update.
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "C:update"), 1);
    }
}

TEST(Removal, ManyRemovalsInOneFrameLeaveTheRestInOrderWithTheirCalls)
{
    Journal journal;
    TestHost host;
    host.load("Test", [&](Scene& s) {
        // Gives the roots Keep0, Row1, Keep2, Row3, Keep4 and Row5, each with a pending Ping.
        for (int i = 0; i < 6; ++i) {
            placeRecorder(s, journal, (i % 2 ? "Row" : "Keep") + std::to_string(i)).onStart = [](Recorder& r) {
                r.invoke("Ping", 0.5f);
            };
        }
        placeRecorder(s, journal, "Inner", &s.root(0));
        // A second recorder on Keep2, which asks for no call; it is the one removed on its own
        // below.
        s.root(2).addComponent<Recorder>(journal);
    });
    host.step();
    journal.clear();
    for (Object* root : host.scene().roots()) {
        if (root->name().starts_with("Row")) host.engine.destroy(*root);
    }
    host.engine.destroy(*host.scene().root(0).findChild("Inner"));
    // Index 2 is still Keep2 because the destroyed rows hold their places until the step; after it
    // Keep2 has moved to index 1.
    host.engine.destroy(*host.scene().root(2).components().back());
    host.step();

    std::vector<std::string> left;
    for (Object* root : host.scene().roots()) left.push_back(root->name());
    EXPECT_THAT(left, ElementsAreArray({"Keep0", "Keep2", "Keep4"}));
    EXPECT_EQ(host.scene().root(0).childCount(), 0u);
    EXPECT_EQ(host.scene().root(1).components().size(), 1u);
    // Keep2 appears twice: an update from the recorder that stays and a notice from the one
    // removed. The order of these events is left open.
    EXPECT_THAT(journal, testing::UnorderedElementsAreArray({"Keep0:update", "Keep2:update", "Keep4:update",
                                                            "Row1:switchedOff", "Row3:switchedOff",
                                                            "Row5:switchedOff", "Inner:switchedOff",
                                                            "Keep2:switchedOff"}));
    // Six were asked for; the three of the rows went with them.
    EXPECT_THAT(host.pendingCallNames(), ElementsAreArray({"Ping", "Ping", "Ping"}));
}

TEST(Activity, SwitchOffNoticesMatchWhereTheChangeEnds)
{
    struct Case {
        const char* name;
        std::function<void(Object& parent)> inNotice;
        Journal expected;
        bool endsOn;
    };
    const Case cases[] = {
        {"a notice switches the parent back on", [](Object& p) { p.setActive(true); },
         {"P:switchedOff", "A:switchedOff"}, true},
        {"a notice switches it on and off again", [](Object& p) {
             // The inner switch-off tells the whole tree, and the outer one, resuming after A,
             // must not tell B and C again.
             p.setActive(true);
             p.setActive(false);
         },
         // P and A were on again in between; B and C never were.
         {"P:switchedOff", "A:switchedOff", "P:switchedOff", "A:switchedOff", "B:switchedOff", "C:switchedOff"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Journal journal;
        TestHost host;
        host.load("Test", [&](Scene& s) {
            Object& parent = placeRecorder(s, journal, "P").object();
            placeRecorder(s, journal, "A", &parent).onSwitchedOff = [&](Recorder&) {
                // The recorder writes its entry before calling the hook, so the count is 1 the
                // first time. Without the condition the second row would switch P off from its own
                // notice again and again.
                if (std::count(journal.begin(), journal.end(), "A:switchedOff") == 1) c.inNotice(parent);
            };
            placeRecorder(s, journal, "B", &parent);
            placeRecorder(s, journal, "C", &parent);
        });
        host.step();
        journal.clear();
        host.scene().root(0).setActive(false);
        EXPECT_THAT(journal, ElementsAreArray(c.expected));
        journal.clear();
        host.step();
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "B:update"), c.endsOn ? 1 : 0);
    }
}

TEST(SceneLoad, AskedDuringAFrameHappensAtTheNextFrame)
{
    Journal journal;
    TestHost host;
    host.engine.registerScene("Second", [&](Scene& s) { placeRecorder(s, journal, "S"); });
    host.load("First", [&](Scene& s) {
        placeRecorder(s, journal, "F").onUpdate = [](Recorder& r) {
            // Due long after the scene is gone, to show that unloading drops pending calls.
            r.invoke("Ping", 5.0f);
            // This is just a request: G still updates in this frame, and the old scene stays
            // current until the next step.
            r.engine().loadScene("Second");
        };
        placeRecorder(s, journal, "G");
    });
    host.step();
    EXPECT_EQ(host.scene().name(), "First");
    host.step();
    EXPECT_EQ(host.scene().name(), "Second");
    EXPECT_TRUE(host.pendingCallNames().empty());
    EXPECT_THAT(journal, ElementsAreArray({"F:firstActivation", "G:firstActivation", "F:start", "G:start",
                                           "F:update", "G:update", "F:switchedOff", "G:switchedOff",
                                           "S:firstActivation", "S:start", "S:update"}));
}

TEST(SceneLoad, UnloadingSendsEachNoticeOnceWhenANoticeSwitchesOthersOff)
{
    Journal journal;
    TestHost host;
    host.engine.registerScene("Second", [](Scene&) {});
    host.load("First", [&](Scene& s) {
        placeRecorder(s, journal, "A").onSwitchedOff = [](Recorder& r) {
            // B is switched off by A's notice in the middle of the unload, which has yet to reach
            // B itself.
            r.engine().scene().root(1).setActive(false);
        };
        placeRecorder(s, journal, "B");
    });
    host.step();
    journal.clear();
    host.engine.loadScene("Second");
    host.step();
    EXPECT_THAT(journal, ElementsAreArray({"A:switchedOff", "B:switchedOff"}));
}

TEST(SceneLoad, UnknownNameIsRefused)
{
    TestHost host;
    EXPECT_THROW(host.engine.loadScene("Nowhere"), std::invalid_argument);
}

TEST(Clock, SurvivesSceneLoads)
{
    TestHost host;
    host.load("A", [](Scene&) {});
    host.engine.registerScene("B", [](Scene&) {});
    host.step(0.25f);
    host.engine.loadScene("B");
    // The load takes place in this step: 0.25 + 0.5 = 0.75 shows that the clock is not reset, and
    // deltaTime is that of the last step.
    host.step(0.5f);
    EXPECT_FLOAT_EQ(host.engine.clock().time(), 0.75f);
    EXPECT_FLOAT_EQ(host.engine.clock().deltaTime(), 0.5f);
}

}  // namespace
