/*
 * Exercises the fake ad client: a test makes an ad through the client, drives it with the fake's
 * controls, and reads the result from the handlers, the queue or the call log. An ad event is not
 * delivered when it is raised but posted to a main thread queue, and it reaches its handler when
 * the test drains that queue. Some tests work in that gap, by deleting or replacing the ad.
 */
#include "engine/services/fake_ad_client.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

class FakeAds : public ::testing::Test {
protected:
    // An interstitial whose handlers note their event in heard.
    std::unique_ptr<Interstitial> listenedInterstitial(const std::string& unit)
    {
        std::unique_ptr<Interstitial> ad = ads_.createInterstitial(unit);
        ad->setClosedHandler([this] { heard_.push_back("closed"); });
        ad->setFailedToLoadHandler([this] { heard_.push_back("failed"); });
        ad->setLeftApplicationHandler([this] { heard_.push_back("left"); });
        return ad;
    }

    void drain()
    {
        queue_.drain([](MainThreadQueue::Task& task) { task(); });
    }

    // Declared before the client, which takes a reference to it on construction; members are built
    // in this order.
    MainThreadQueue queue_;
    FakeAdClient ads_{queue_};
    std::vector<std::string> heard_;
};

TEST_F(FakeAds, EventsReachTheirHandlersOnlyThroughTheQueue)
{
    struct Case {
        const char* event;
        std::function<void(FakeInterstitial&)> raise;
    };
    const std::vector<Case> cases = {
        {"failed", [](FakeInterstitial& ad) { ad.failLoading(); }},
        {"closed", [](FakeInterstitial& ad) { ad.close(); }},
        {"left", [](FakeInterstitial& ad) { ad.leaveApplication(); }},
    };
    for (const Case& c : cases) {
        heard_.clear();
        auto ad = listenedInterstitial("unit");
        ad->load();
        // A failure is raised while the ad is loading; closing and leaving need an ad that has
        // loaded and been shown.
        if (std::string(c.event) != "failed") {
            ads_.latest().finishLoading();
            ad->show();
        }
        c.raise(ads_.latest());
        EXPECT_TRUE(heard_.empty()) << c.event;
        EXPECT_EQ(queue_.pending(), 1u) << c.event;

        drain();
        EXPECT_EQ(heard_, std::vector<std::string>{c.event});
    }
}

TEST_F(FakeAds, EventsOfADeletedInterstitialAreDropped)
{
    auto ad = listenedInterstitial("unit");
    ad->load();
    ads_.latest().failLoading();
    // The failure is already queued when the ad goes, so the queue must cope with a handler whose
    // owner is gone.
    ad.reset();

    drain();
    EXPECT_TRUE(heard_.empty());
    EXPECT_TRUE(ads_.interstitials().empty());
}

TEST_F(FakeAds, AHandlerMayReplaceTheInterstitialThatRaisedItsEvent)
{
    std::unique_ptr<Interstitial> held;
    std::function<void()> request = [&] {
        if (held) held->destroy();
        // On the second run this assignment deletes the ad whose failure handler is still running,
        // which must not disturb the call.
        held = ads_.createInterstitial("unit");
        held->setFailedToLoadHandler(request);
        held->load();
    };
    request();
    ads_.latest().failLoading();
    drain();

    EXPECT_EQ(ads_.calls(), (std::vector<std::string>{"create interstitial 1 unit", "load interstitial 1",
                                                      "destroy interstitial 1", "create interstitial 2 unit",
                                                      "load interstitial 2"}));
    ASSERT_EQ(ads_.interstitials().size(), 1u);
    EXPECT_EQ(ads_.latest().number(), 2);
    EXPECT_TRUE(ads_.latest().loading());
}

TEST_F(FakeAds, ShowsOnlyAnInterstitialThatHasLoaded)
{
    auto ad = ads_.createInterstitial("unit");
    ad->show();
    ad->load();
    // Neither before nor during loading does show have any effect.
    ad->show();
    EXPECT_FALSE(ads_.latest().shown());

    ads_.latest().finishLoading();
    EXPECT_TRUE(ad->isLoaded());
    ad->show();
    EXPECT_TRUE(ads_.latest().shown());
    // Showing uses up the load: the ad no longer counts as loaded.
    EXPECT_FALSE(ad->isLoaded());
}

TEST_F(FakeAds, ControlsThatCannotApplyFailLoudly)
{
    auto ad = ads_.createInterstitial("unit");
    FakeInterstitial& fake = ads_.latest();
    EXPECT_THROW(fake.finishLoading(), std::logic_error);
    EXPECT_THROW(fake.close(), std::logic_error);
    EXPECT_THROW(fake.leaveApplication(), std::logic_error);
    ad->load();
    ad->destroy();
    // destroy ends the load in progress without deleting the object, so fake still refers to a
    // live ad that refuses the control.
    EXPECT_THROW(fake.finishLoading(), std::logic_error);
    EXPECT_EQ(queue_.pending(), 0u);
}

TEST_F(FakeAds, RecordsBannersWithTheirUnits)
{
    auto banner = ads_.createBanner("banner-unit", BannerPosition::bottomLeft);
    banner->load();
    EXPECT_EQ(ads_.calls(), (std::vector<std::string>{"create banner 1 banner-unit at 4", "load banner 1"}));
}

}  // namespace
}  // namespace engine
