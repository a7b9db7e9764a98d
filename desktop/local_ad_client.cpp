/*
 * Runs each interstitial as a state machine: load() takes it from idle to loading, advance() on to
 * loaded or back to idle, show() to shown and close() to done. The client and its interstitials
 * share one record of which are alive and which is on screen, so the client can reach them while
 * its callers own them.
 */
#include "desktop/local_ad_client.h"

#include <algorithm>
#include <vector>

namespace desktop {

// Shared by the client and its interstitials, so either may go first.
struct LocalAdRecord {
    // Not owned: an interstitial adds itself when constructed and removes itself when destroyed.
    std::vector<LocalInterstitial*> live;
    LocalInterstitial* shown = nullptr;
};

namespace {

class LocalBanner : public engine::Banner {
public:
    void load() override {}
};

}  // namespace

LocalAdClient::LocalAdClient(engine::MainThreadQueue& mainThread, const engine::Network& network)
    : mainThread_(mainThread), network_(network), record_(std::make_shared<LocalAdRecord>())
{
}

LocalAdClient::~LocalAdClient() = default;

std::unique_ptr<engine::Interstitial> LocalAdClient::createInterstitial(std::string unitId)
{
    // The constructor is private and open to this class as a friend, which std::make_unique is
    // not.
    return std::unique_ptr<engine::Interstitial>(
        new LocalInterstitial(mainThread_, network_, record_, std::move(unitId)));
}

std::unique_ptr<engine::Banner> LocalAdClient::createBanner(std::string, engine::BannerPosition)
{
    return std::make_unique<LocalBanner>();
}

void LocalAdClient::advance(float seconds)
{
    // Walks a copy, so an interstitial created during the loop cannot invalidate the iteration.
    for (LocalInterstitial* each : std::vector<LocalInterstitial*>(record_->live)) each->advance(seconds);
}

LocalInterstitial* LocalAdClient::shown() const { return record_->shown; }

LocalInterstitial::LocalInterstitial(engine::MainThreadQueue& mainThread, const engine::Network& network,
                                     std::shared_ptr<LocalAdRecord> record, std::string unitId)
    : Interstitial(mainThread), network_(network), record_(std::move(record)), unitId_(std::move(unitId))
{
    record_->live.push_back(this);
}

LocalInterstitial::~LocalInterstitial()
{
    std::erase(record_->live, this);
    if (record_->shown == this) record_->shown = nullptr;
}

void LocalInterstitial::load()
{
    if (destroyed_ || state_ != State::idle) return;
    state_ = State::loading;
    waited_ = 0.0f;
}

void LocalInterstitial::show()
{
    if (state_ != State::loaded || record_->shown) return;
    state_ = State::shown;
    record_->shown = this;
}

void LocalInterstitial::destroy()
{
    destroyed_ = true;
    state_ = State::done;
    if (record_->shown == this) record_->shown = nullptr;
}

void LocalInterstitial::close()
{
    if (state_ != State::shown) return;
    // From done there is no way back to idle, so an interstitial is shown at most once.
    state_ = State::done;
    record_->shown = nullptr;
    raise(Event::closed);
}

void LocalInterstitial::advance(float seconds)
{
    if (state_ != State::loading) return;
    waited_ += seconds;
    // With the network back after 2 seconds the load succeeds at once; still unreachable at 3 it
    // fails and returns to idle, where load() may be called again.
    if (waited_ >= LocalAdClient::loadSeconds && network_.reachable()) {
        state_ = State::loaded;
    } else if (waited_ >= LocalAdClient::failSeconds) {
        state_ = State::idle;
        raise(Event::failedToLoad);
    }
}

}  // namespace desktop
