/*
 * Checks how the network controller swaps a notice and the advertisement object as the connection
 * comes and goes. NetScene builds a small scene with both objects wired to the controller and runs
 * one frame; the tests then change the fake network, step, and read the objects and the recorded
 * ad calls.
 */
#include "menu/network_check_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/scene.h"
#include "engine/test_host.h"
#include "menu/admob_script.h"

using engine::Object;
using engine::Scene;
using engine::TestHost;

namespace {

struct NetScene {
    TestHost host;
    Object* notice = nullptr;
    Object* admob = nullptr;

    explicit NetScene(bool online)
    {
        // Set before the scene loads, so the controller's first frame already sees it.
        host.services.network.set(online);
        host.load("Net", [this](Scene& s) {
            notice = &s.createObject("PanelNetwork");
            // Starts hidden, with the ad object on, as it should look online; an offline start
            // therefore has to change both.
            notice->setActive(false);
            admob = &s.createObject("Admob");
            admob->addComponent<AdmobScript>();
            auto& check = s.createObject("NetworkCheck").addComponent<NetworkCheckController>();
            check.PanelNetworkObj = notice;
            check.AdmobObj = admob;
        });
        host.step();
    }

    // Counts the recorded calls whose text begins with "show", leaving out other calls to the ad
    // service.
    long shows() const
    {
        const auto& calls = host.services.ads.calls();
        return std::count_if(calls.begin(), calls.end(),
                             [](const std::string& c) { return c.starts_with("show"); });
    }
};

TEST(NetworkCheckController, OnlineHidesTheNoticeAndKeepsTheAdvertisementOn)
{
    NetScene f(true);
    EXPECT_FALSE(f.notice->activeSelf());
    EXPECT_TRUE(f.admob->activeSelf());
}

TEST(NetworkCheckController, GoingOfflineSwitchesOnceAndShowsALoadedAdOnce)
{
    NetScene f(true);
    // The ad has to be loaded before the connection drops, or there would be nothing to show.
    // Several offline frames follow, and the single show proves that the switch acts on the change
    // and not on each frame.
    f.host.services.ads.latest().finishLoading();
    f.host.services.network.set(false);
    f.host.run(0.1f);
    EXPECT_TRUE(f.notice->activeSelf());
    EXPECT_FALSE(f.admob->activeSelf());
    EXPECT_EQ(f.shows(), 1);

    const std::size_t calls = f.host.services.ads.calls().size();
    f.host.services.network.set(true);
    f.host.step();
    EXPECT_FALSE(f.notice->activeSelf());
    EXPECT_TRUE(f.admob->activeSelf());
    EXPECT_EQ(f.host.services.ads.calls().size(), calls) << "back online requests nothing";
}

TEST(NetworkCheckController, StartingOfflineShowsTheNotice)
{
    NetScene f(false);
    EXPECT_TRUE(f.notice->activeSelf());
    EXPECT_FALSE(f.admob->activeSelf());
}

}  // namespace
