#include "desktop/local_ad_client.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/fixed_network.h"

namespace desktop {
namespace {

class LocalAds : public ::testing::Test {
protected:
    std::unique_ptr<engine::Interstitial> make()
    {
        auto ad = client.createInterstitial("unit-1");
        ad->setClosedHandler([this] { events.push_back("closed"); });
        ad->setFailedToLoadHandler([this] { events.push_back("failed"); });
        return ad;
    }
    void pass(float seconds)
    {
        client.advance(seconds);
        queue.drain([](engine::MainThreadQueue::Task& task) { task(); });
    }

    engine::MainThreadQueue queue;
    engine::FixedNetwork network{true};
    LocalAdClient client{queue, network};
    std::vector<std::string> events;
};

TEST_F(LocalAds, LoadsAfterAShortDelayWhileReachable)
{
    auto ad = make();
    ad->load();
    pass(LocalAdClient::loadSeconds / 2);
    EXPECT_FALSE(ad->isLoaded());
    pass(LocalAdClient::loadSeconds / 2);
    EXPECT_TRUE(ad->isLoaded());
    EXPECT_TRUE(events.empty());
}

TEST_F(LocalAds, ReportsAFailedLoadAfterADelayWhileOffline)
{
    network.set(false);
    auto ad = make();
    ad->load();
    pass(LocalAdClient::failSeconds - 0.5f);
    EXPECT_TRUE(events.empty());
    pass(0.5f);
    EXPECT_FALSE(ad->isLoaded());
    EXPECT_EQ(events, std::vector<std::string>{"failed"});
    ad->load();
    network.set(true);
    pass(LocalAdClient::loadSeconds);
    EXPECT_TRUE(ad->isLoaded());
}

TEST_F(LocalAds, ShowsOneCardUntilItIsClosed)
{
    auto ad = make();
    ad->show();
    EXPECT_EQ(client.shown(), nullptr);
    ad->load();
    pass(LocalAdClient::loadSeconds);
    ad->show();
    auto* shown = client.shown();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->unitId(), "unit-1");
    EXPECT_FALSE(ad->isLoaded());
    shown->close();
    EXPECT_TRUE(events.empty());
    pass(0.0f);
    EXPECT_EQ(client.shown(), nullptr);
    EXPECT_EQ(events, std::vector<std::string>{"closed"});
}

TEST_F(LocalAds, ADestroyedOrDeletedInterstitialLeavesTheScreenWithoutAnEvent)
{
    auto ad = make();
    ad->load();
    pass(LocalAdClient::loadSeconds);
    ad->show();
    ad->destroy();
    EXPECT_EQ(client.shown(), nullptr);
    ad->load();
    pass(LocalAdClient::loadSeconds);
    EXPECT_FALSE(ad->isLoaded());

    auto other = make();
    other->load();
    pass(LocalAdClient::loadSeconds);
    other->show();
    other.reset();
    EXPECT_EQ(client.shown(), nullptr);
    pass(1.0f);
    EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace desktop
