/*
 * Simulates an advertising service in memory, with a test playing the parts of network and user.
 * The client and everything it makes share one record, which takes a line per call and lists the
 * live interstitials. Loading and showing only move an interstitial's state; the test's controls
 * check that state first, and all but finishLoading then raise an event that waits in the main
 * thread queue.
 */
#include "engine/services/fake_ad_client.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace engine {

// Shared by a client and everything it made, so either may go first.
struct FakeAdRecord {
    std::vector<std::string> calls;
    // Not owned: the constructor adds each pointer and the destructor takes it out, so none is
    // left dangling.
    std::vector<FakeInterstitial*> live;
    // Counts all ever made and never falls, so a number is not used again after a deletion.
    int interstitialsMade = 0;
    int bannersMade = 0;
};

namespace {

class FakeBanner : public Banner {
public:
    FakeBanner(std::shared_ptr<FakeAdRecord> record, int number) : record_(std::move(record)), number_(number) {}
    void load() override { record_->calls.push_back("load banner " + std::to_string(number_)); }

private:
    std::shared_ptr<FakeAdRecord> record_;
    int number_;
};

}  // namespace

FakeInterstitial::FakeInterstitial(MainThreadQueue& mainThread, std::shared_ptr<FakeAdRecord> record,
                                   int number, std::string unitId)
    : Interstitial(mainThread), record_(std::move(record)), number_(number), unitId_(std::move(unitId))
{
    record_->live.push_back(this);
}

FakeInterstitial::~FakeInterstitial() { std::erase(record_->live, this); }

void FakeInterstitial::load()
{
    note("load");
    // Outside idle the call is recorded but changes nothing. A failed load returns to idle, so a
    // retry works.
    if (state_ == State::idle) state_ = State::loading;
}

void FakeInterstitial::show()
{
    note("show");
    if (isLoaded()) state_ = State::shown;
}

void FakeInterstitial::destroy()
{
    note("destroy");
    // state_ stays as it was: a shown interstitial can still be closed after this, while the two
    // loading controls refuse.
    destroyed_ = true;
}

void FakeInterstitial::finishLoading()
{
    require(loading() && !destroyed_, "finishLoading");
    state_ = State::loaded;
}

void FakeInterstitial::failLoading()
{
    require(loading() && !destroyed_, "failLoading");
    state_ = State::idle;
    raise(Event::failedToLoad);
}

void FakeInterstitial::close()
{
    require(shown(), "close");
    state_ = State::closed;
    raise(Event::closed);
}

void FakeInterstitial::leaveApplication()
{
    require(shown(), "leaveApplication");
    raise(Event::leftApplication);
}

void FakeInterstitial::note(const std::string& call)
{
    record_->calls.push_back(call + " interstitial " + std::to_string(number_));
}

void FakeInterstitial::require(bool condition, const char* control) const
{
    if (condition) return;
    throw std::logic_error(std::string("FakeInterstitial ") + std::to_string(number_) + ": " + control +
                           " does not apply in its present state");
}

FakeAdClient::FakeAdClient(MainThreadQueue& mainThread)
    : mainThread_(mainThread), record_(std::make_shared<FakeAdRecord>())
{
}

FakeAdClient::~FakeAdClient() = default;

std::unique_ptr<Interstitial> FakeAdClient::createInterstitial(std::string unitId)
{
    const int number = ++record_->interstitialsMade;
    // The line is built before unitId is moved from below.
    record_->calls.push_back("create interstitial " + std::to_string(number) + " " + unitId);
    // The constructor is private and open to this class as a friend, which std::make_unique is
    // not.
    return std::unique_ptr<Interstitial>(new FakeInterstitial(mainThread_, record_, number, std::move(unitId)));
}

std::unique_ptr<Banner> FakeAdClient::createBanner(std::string unitId, BannerPosition position)
{
    const int number = ++record_->bannersMade;
    // The position is written as its number: the first banner, for unit "u" at the bottom, gives
    // "create banner 1 u at 1".
    record_->calls.push_back("create banner " + std::to_string(number) + " " + unitId + " at " +
                             std::to_string(static_cast<int>(position)));
    return std::make_unique<FakeBanner>(record_, number);
}

const std::vector<std::string>& FakeAdClient::calls() const { return record_->calls; }

const std::vector<FakeInterstitial*>& FakeAdClient::interstitials() const { return record_->live; }

FakeInterstitial& FakeAdClient::latest() const
{
    if (record_->live.empty()) throw std::logic_error("FakeAdClient: no live interstitial");
    // Additions go to the back and erasing keeps the order, so the last one is the newest.
    return *record_->live.back();
}

}  // namespace engine
