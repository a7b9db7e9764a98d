/*
 * Sends pairs of zoom requests through requestZoom and checks where both panels come to rest. The
 * fixture loads a scene with one zoom controller and two panels; a test sets which panels start
 * on, makes its requests and runs the host long enough for them to finish. What counts is the pair
 * of x scale and own active flag, so a panel stuck part way or left in the wrong state fails.
 */
#include "effects/zoom_request.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene.h"
#include "engine/test_host.h"

using engine::Object;
using engine::Scene;
using engine::TestHost;

namespace {

struct Panels {
    TestHost host;
    ZoomUpDnController* zoom = nullptr;
    Object* a = nullptr;
    Object* b = nullptr;

    Panels()
    {
        host.load("T", [this](Scene& s) {
            zoom = &s.createObject("Zoom").addComponent<ZoomUpDnController>();
            a = &s.createObject("A");
            b = &s.createObject("B");
        });
        host.step();
    }

    // Scale and own active flag of a panel.
    std::pair<float, bool> state(const Object& panel) const
    {
        return {panel.transform().localScale.x, panel.activeSelf()};
    }
};

struct Request {
    char panel;
    std::string mode;
};

struct Case {
    std::string name;
    bool aStartsOn, bStartsOn;
    std::vector<Request> sameFrame;
    std::pair<float, bool> aEnd, bEnd;
};

TEST(ZoomRequest, TwoRequestsBeforeTheZoomStepsBothReachTheirEnd)
{
    // In the last case both requests name A, so the later one decides its end, and B, which gets
    // no request, must keep its scale of 1 and stay on.
    const std::vector<Case> cases = {
        {"open two panels", false, false, {{'a', "ZoomUP"}, {'b', "ZoomUP"}}, {1.0f, true}, {1.0f, true}},
        {"close one, open another", true, false, {{'a', "ZoomDN"}, {'b', "ZoomUP"}}, {0.0f, false}, {1.0f, true}},
        {"open one, close another", false, true, {{'a', "ZoomUP"}, {'b', "ZoomDN"}}, {1.0f, true}, {0.0f, false}},
        {"open then close the same panel", false, true, {{'a', "ZoomUP"}, {'a', "ZoomDN"}}, {0.0f, false}, {1.0f, true}},
    };
    for (const Case& c : cases) {
        Panels f;
        f.a->setActive(c.aStartsOn);
        f.b->setActive(c.bStartsOn);
        for (const Request& r : c.sameFrame) {
            requestZoom(*f.zoom, r.panel == 'a' ? *f.a : *f.b, r.mode);
        }
        f.host.run(1.0f);
        EXPECT_EQ(f.state(*f.a), c.aEnd) << c.name;
        EXPECT_EQ(f.state(*f.b), c.bEnd) << c.name;
        EXPECT_EQ(f.zoom->ZoomMode, "") << c.name;
    }
}

TEST(ZoomRequest, ARequestDuringAnotherPanelsZoomLeavesNeitherHalfWay)
{
    Panels f;
    f.a->setActive(false);
    requestZoom(*f.zoom, *f.a, "ZoomUP");
    // At the default speed a tenth of a second brings A to about 0.3, and the assert proves that
    // the next request really comes mid-zoom.
    f.host.run(0.1f);
    ASSERT_LT(f.state(*f.a).first, 1.0f);

    requestZoom(*f.zoom, *f.b, "ZoomDN");
    f.host.run(1.0f);
    EXPECT_EQ(f.state(*f.a), (std::pair{1.0f, true}));
    EXPECT_EQ(f.state(*f.b), (std::pair{0.0f, false}));
}

}  // namespace
