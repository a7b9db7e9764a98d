/*
 * Provokes errors in scene code and checks that the engine contains them. Faults thrown from an
 * update, a button handler, a posted event, a delayed call or a template build are caught and
 * written to the log, and the frame carries on. Misuse by direct calls is treated differently: a
 * dead reference, a component without an object or an unknown method name throws to the caller at
 * once.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ref.h"
#include "engine/scene.h"
#include "engine/test_host.h"
#include "engine/ui/button.h"
#include "recorder.h"

using engine::Object;
using engine::Ref;
using engine::Scene;
using engine::TestHost;

namespace {

// Fails in two ways: each update goes through target, which is empty unless a test sets it, and
// the exposed call Later throws whenever it runs.
class Faulty : public engine::Component {
public:
    Faulty() { expose("Later", [] { throw std::runtime_error("delayed call fault"); }); }
    Ref<Object> target;
    int updates = 0;

protected:
    void update() override
    {
        // Counted before the line that may throw, so updates tells how often the call was tried.
        ++updates;
        target->setActive(false);
    }
};

TEST(FaultContainment, ALoggedFaultOncePerComponentAndTheFrameGoesOn)
{
    std::vector<std::string> journal;
    TestHost host;
    host.load("T", [&](Scene& s) {
        s.createObject("Broken").addComponent<Faulty>();
        s.createObject("Fine").addComponent<Recorder>(journal);
    });
    host.step();
    host.step();
    Faulty& faulty = host.find("Broken").getComponent<Faulty>();
    EXPECT_EQ(faulty.updates, 2);
    EXPECT_EQ(host.find("Fine").getComponent<Recorder>().updates, 2);
    // Two failed updates, one line: the repeat from the same component is not logged again, though
    // its update goes on being called.
    ASSERT_EQ(host.logLines().size(), 1u);
    EXPECT_NE(host.logLines()[0].find("\"Broken\""), std::string::npos);
    EXPECT_NE(host.logLines()[0].find("empty reference"), std::string::npos);
}

TEST(FaultContainment, CoversHandlersPostedEventsAndDelayedCalls)
{
    TestHost host;
    host.load("T", [&](Scene& s) {
        s.createObject("Knob").addComponent<engine::Button>().addSceneListener(
            [] { throw std::runtime_error("handler fault"); });
        Object& idle = s.createObject("Idle");
        // Here the target is set and the object switched off, so Idle's update adds no fault of
        // its own and the log holds just its delayed call.
        idle.addComponent<Faulty>().target = idle;
        idle.setActive(false);
    });
    host.step();
    host.click(host.find("Knob"));
    host.services.mainThread.post([] { throw std::runtime_error("event fault"); });
    // A delay of 0 still waits for the next step, where it runs after the posted event, as the
    // order of log lines shows.
    host.scene().root(1).getComponent<Faulty>().invoke("Later", 0.0f);
    host.step();
    ASSERT_EQ(host.logLines().size(), 3u);
    EXPECT_NE(host.logLines()[0].find("handler fault"), std::string::npos);
    EXPECT_NE(host.logLines()[1].find("event fault"), std::string::npos);
    EXPECT_NE(host.logLines()[2].find("delayed call fault"), std::string::npos);
}

TEST(FaultContainment, ACopyWhoseBuildFaultsKeepsWhatWasBuiltWithItsLifecycle)
{
    std::vector<std::string> journal;
    std::vector<std::string> makerJournal;
    TestHost host;
    host.load("T", [&](Scene& s) {
        const auto& broken = s.addTemplate("Copy", [&journal](Object& root) {
            // Added before the throw, so this component is on the copy when the build breaks off,
            // and the journal shows it still being started and updated.
            root.addComponent<Recorder>(journal);
            throw std::runtime_error("template fault");
        });
        s.createObject("Maker").addComponent<Recorder>(makerJournal).onUpdate = [&broken](Recorder& r) {
            if (r.updates == 1) {
                r.engine().instantiate(broken);
            }
        };
    });
    host.step();
    host.step();
    EXPECT_EQ(journal, (std::vector<std::string>{"Copy:firstActivation", "Copy:start", "Copy:update"}));
    ASSERT_EQ(host.logLines().size(), 1u);
    EXPECT_NE(host.logLines()[0].find("template fault"), std::string::npos);
}

TEST(FaultContainment, ReferenceToARemovedObjectThrowsInsteadOfDangling)
{
    TestHost host;
    host.load("T", [&](Scene& s) { s.createObject("Gone"); });
    host.step();
    Ref<Object> ref = host.find("Gone");
    EXPECT_TRUE(ref.valid());
    host.engine.destroy(*ref);
    host.step();
    EXPECT_FALSE(ref.valid());
    EXPECT_THROW(ref->name(), engine::MissingReference);
}

TEST(FaultContainment, AComponentOnNoObjectRefusesWhatNeedsOne)
{
    std::vector<std::string> journal;
    Recorder loose(journal);
    EXPECT_THROW(loose.object(), std::logic_error);
    EXPECT_THROW(loose.engine(), std::logic_error);
    // Refused before anything changes: enabled() below still gives true.
    EXPECT_THROW(loose.setEnabled(false), std::logic_error);
    EXPECT_THROW(loose.invoke("Ping", 1.0f), std::logic_error);
    EXPECT_THROW(loose.cancelInvoke("Ping"), std::logic_error);
    EXPECT_THROW(loose.isInvoking("Ping"), std::logic_error);
    EXPECT_TRUE(loose.enabled());
}

TEST(FaultContainment, DelayedCallOfAnUnknownMethodIsRefused)
{
    std::vector<std::string> journal;
    TestHost host;
    host.load("T", [&](Scene& s) { s.createObject("R").addComponent<Recorder>(journal); });
    host.step();
    // The name is checked when the call is requested, not a second later when it would be due.
    EXPECT_THROW(host.find("R").getComponent<Recorder>().invoke("Nothing", 1.0f), std::invalid_argument);
}

}  // namespace
