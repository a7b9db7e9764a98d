#pragma once

#include <memory>
#include <string>

#include "engine/services/ad_client.h"
#include "engine/services/network.h"

namespace desktop {

struct LocalAdRecord;

// Advertisements served by the game itself, with no network traffic. An interstitial loads
// loadSeconds after load() while the network is reachable, and otherwise reports a failed load
// after failSeconds, so that nothing waits on it. A shown interstitial puts up a full-screen
// card that the front end draws over the game until the player closes it, even when the game
// destroys or deletes the interstitial meanwhile (as when the scene that showed it is left).
// Time passes through advance(), once a frame.
class LocalAdClient : public engine::AdClient {
public:
    static constexpr float loadSeconds = 1.0f;
    static constexpr float failSeconds = 3.0f;

    LocalAdClient(engine::MainThreadQueue& mainThread, const engine::Network& network);
    ~LocalAdClient() override;

    std::unique_ptr<engine::Interstitial> createInterstitial(std::string unitId) override;
    // Banners have no place on the desktop: one loads and is never shown.
    std::unique_ptr<engine::Banner> createBanner(std::string unitId, engine::BannerPosition position) override;

    void advance(float seconds);

    bool cardShown() const;
    // The unit of the interstitial that put the card up; "" when no card is up.
    const std::string& cardUnitId() const;
    // The player's close button: the card goes, and the interstitial that put it up raises its
    // closed event if it still exists and was not destroyed.
    void closeCard();

private:
    engine::MainThreadQueue& mainThread_;
    const engine::Network& network_;
    std::shared_ptr<LocalAdRecord> record_;
};

}  // namespace desktop
