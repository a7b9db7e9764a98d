#include "desktop/local_ad_client.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace desktop {

class LocalInterstitial;

// Shared by the client and its interstitials, so either may go first.
struct LocalAdRecord {
    std::vector<LocalInterstitial*> live;
    // The card on screen and its unit; the card outlives its interstitial.
    bool cardUp = false;
    std::string card;
    // The interstitial that answers the card's close, while it exists and is not destroyed.
    LocalInterstitial* behindCard = nullptr;
};

namespace {

class LocalBanner : public engine::Banner {
public:
    void load() override {}
};

}  // namespace

class LocalInterstitial : public engine::Interstitial {
public:
    LocalInterstitial(engine::MainThreadQueue& mainThread, const engine::Network& network,
                      std::shared_ptr<LocalAdRecord> record, std::string unitId)
        : Interstitial(mainThread), network_(network), record_(std::move(record)), unitId_(std::move(unitId))
    {
        record_->live.push_back(this);
    }
    ~LocalInterstitial() override
    {
        std::erase(record_->live, this);
        letGoOfCard();
    }

    void load() override
    {
        if (destroyed_ || state_ != State::idle) return;
        state_ = State::loading;
        waited_ = 0.0f;
    }
    bool isLoaded() const override { return state_ == State::loaded; }
    // Puts the card up when loaded and no other card is up; otherwise does nothing.
    void show() override
    {
        if (state_ != State::loaded || record_->cardUp) return;
        state_ = State::shown;
        record_->cardUp = true;
        record_->card = unitId_;
        record_->behindCard = this;
    }
    // The interstitial cannot load again and raises no more events; a card it put up stays.
    void destroy() override
    {
        destroyed_ = true;
        state_ = State::done;
        letGoOfCard();
    }

    // The card it put up was closed.
    void closed()
    {
        state_ = State::done;
        raise(Event::closed);
    }

    void advance(float seconds)
    {
        if (state_ != State::loading) return;
        waited_ += seconds;
        if (waited_ >= LocalAdClient::loadSeconds && network_.reachable()) {
            state_ = State::loaded;
        } else if (waited_ >= LocalAdClient::failSeconds) {
            state_ = State::idle;
            raise(Event::failedToLoad);
        }
    }

private:
    enum class State { idle, loading, loaded, shown, done };

    void letGoOfCard()
    {
        if (record_->behindCard == this) record_->behindCard = nullptr;
    }

    const engine::Network& network_;
    std::shared_ptr<LocalAdRecord> record_;
    std::string unitId_;
    State state_ = State::idle;
    float waited_ = 0.0f;
    bool destroyed_ = false;
};

LocalAdClient::LocalAdClient(engine::MainThreadQueue& mainThread, const engine::Network& network)
    : mainThread_(mainThread), network_(network), record_(std::make_shared<LocalAdRecord>())
{
}

LocalAdClient::~LocalAdClient() = default;

std::unique_ptr<engine::Interstitial> LocalAdClient::createInterstitial(std::string unitId)
{
    return std::make_unique<LocalInterstitial>(mainThread_, network_, record_, std::move(unitId));
}

std::unique_ptr<engine::Banner> LocalAdClient::createBanner(std::string, engine::BannerPosition)
{
    return std::make_unique<LocalBanner>();
}

void LocalAdClient::advance(float seconds)
{
    for (LocalInterstitial* each : std::vector<LocalInterstitial*>(record_->live)) each->advance(seconds);
}

bool LocalAdClient::cardShown() const { return record_->cardUp; }

const std::string& LocalAdClient::cardUnitId() const { return record_->card; }

void LocalAdClient::closeCard()
{
    record_->cardUp = false;
    record_->card.clear();
    if (LocalInterstitial* behind = std::exchange(record_->behindCard, nullptr)) behind->closed();
}

}  // namespace desktop
