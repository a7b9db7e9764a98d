#pragma once

#include <memory>
#include <string>

#include "engine/services/ad_client.h"
#include "engine/services/network.h"

namespace desktop {

class LocalInterstitial;
struct LocalAdRecord;

// Advertisements served by the game itself, with no network traffic. An interstitial loads
// loadSeconds after load() while the network is reachable, and otherwise reports a failed load
// after failSeconds, so that nothing waits on it. A shown interstitial is a full-screen card
// that the front end draws over the game until the player closes it. Time passes through
// advance(), once a frame.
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

    // The interstitial on screen, or nullptr.
    LocalInterstitial* shown() const;

private:
    engine::MainThreadQueue& mainThread_;
    const engine::Network& network_;
    std::shared_ptr<LocalAdRecord> record_;
};

class LocalInterstitial : public engine::Interstitial {
public:
    ~LocalInterstitial() override;

    const std::string& unitId() const { return unitId_; }

    void load() override;
    bool isLoaded() const override { return state_ == State::loaded; }
    // Shows the card when loaded and no other card is up; otherwise does nothing.
    void show() override;
    // Takes the card off the screen without an event; the interstitial cannot load again.
    void destroy() override;

    // The player's close button: the card goes and the closed event is raised.
    void close();

private:
    friend class LocalAdClient;
    enum class State { idle, loading, loaded, shown, done };

    LocalInterstitial(engine::MainThreadQueue& mainThread, const engine::Network& network,
                      std::shared_ptr<LocalAdRecord> record, std::string unitId);
    void advance(float seconds);

    const engine::Network& network_;
    std::shared_ptr<LocalAdRecord> record_;
    std::string unitId_;
    State state_ = State::idle;
    float waited_ = 0.0f;
    bool destroyed_ = false;
};

}  // namespace desktop
