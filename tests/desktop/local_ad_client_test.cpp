/*
 * Drives the local advertisement client through loading, failing, showing and closing, with time
 * passed by hand. Interstitials made by the client record their events through handlers, and those
 * events arrive when the main thread queue is drained. The client holds the one visible card,
 * which can outlive the interstitial that opened it.
 */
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
    // Time moves first and the queue is drained second, so an event raised by this advance is
    // delivered within the same call.
    void pass(float seconds)
    {
        client.advance(seconds);
        queue.drain([](engine::MainThreadQueue::Task& task) { task(); });
    }

    // The queue and network are declared before the client that is built on them, so they are also
    // destroyed after it.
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
    // The network returns after load() was called but before time passes, and the load succeeds:
    // being offline at the moment of the call does not decide the outcome.
    network.set(true);
    pass(LocalAdClient::loadSeconds);
    EXPECT_TRUE(ad->isLoaded());
}

TEST_F(LocalAds, ShowsOneCardUntilItIsClosed)
{
    auto ad = make();
    // Showing before anything is loaded does nothing.
    ad->show();
    EXPECT_FALSE(client.cardShown());
    ad->load();
    pass(LocalAdClient::loadSeconds);
    ad->show();
    ASSERT_TRUE(client.cardShown());
    EXPECT_EQ(client.cardUnitId(), "unit-1");
    // Showing uses up the load, so another load is needed before the next show.
    EXPECT_FALSE(ad->isLoaded());
    auto second = make();
    second->load();
    pass(LocalAdClient::loadSeconds);
    // With a card already up this is ignored, and the second interstitial keeps its load.
    second->show();
    EXPECT_TRUE(second->isLoaded());
    client.closeCard();
    EXPECT_TRUE(events.empty());
    // No time is needed, just a drain: closing queues the closed event and does not call the
    // handler directly.
    pass(0.0f);
    EXPECT_FALSE(client.cardShown());
    EXPECT_EQ(client.cardUnitId(), "");
    EXPECT_EQ(events, std::vector<std::string>{"closed"});
}

// The game may let go of a shown interstitial (its scene is left and frees it); the player
// still sees the card until closing it, and closing it then raises nothing.
TEST_F(LocalAds, TheCardStaysUntilClosedWhenItsInterstitialIsDestroyedOrDeleted)
{
    auto ad = make();
    ad->load();
    pass(LocalAdClient::loadSeconds);
    ad->show();
    ad->destroy();
    EXPECT_TRUE(client.cardShown());
    // After destroy() a load has no effect, even once the full delay has passed.
    ad->load();
    pass(LocalAdClient::loadSeconds);
    EXPECT_FALSE(ad->isLoaded());
    client.closeCard();
    pass(1.0f);
    EXPECT_FALSE(client.cardShown());

    auto other = make();
    other->load();
    pass(LocalAdClient::loadSeconds);
    other->show();
    // Here the object itself is deleted while its card is up, so closing later must not reach its
    // handler.
    other.reset();
    pass(1.0f);
    EXPECT_TRUE(client.cardShown());
    client.closeCard();
    pass(1.0f);
    EXPECT_FALSE(client.cardShown());
    EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace desktop
