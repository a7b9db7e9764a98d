#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/services/ad_client.h"

namespace engine {

class FakeAdClient;
struct FakeAdRecord;

// An interstitial that a test drives. Its events travel through the main
// thread queue like a real client's. The controls throw std::logic_error when
// the interstitial is not in a state that could raise their event.
class FakeInterstitial : public Interstitial {
public:
    ~FakeInterstitial() override;

    // 1 for the first interstitial its client made, then 2, 3, ...
    int number() const { return number_; }
    const std::string& unitId() const { return unitId_; }

    void load() override;
    bool isLoaded() const override { return state_ == State::loaded && !destroyed_; }
    // Shows it when loaded; otherwise only records the call.
    void show() override;
    void destroy() override;

    bool loading() const { return state_ == State::loading; }
    bool shown() const { return state_ == State::shown; }
    bool destroyed() const { return destroyed_; }

    void finishLoading();
    void failLoading();
    void close();
    void leaveApplication();

private:
    friend class FakeAdClient;
    enum class State { idle, loading, loaded, shown, closed };

    FakeInterstitial(MainThreadQueue& mainThread, std::shared_ptr<FakeAdRecord> record, int number,
                     std::string unitId);
    void note(const std::string& call);
    void require(bool condition, const char* control) const;

    std::shared_ptr<FakeAdRecord> record_;
    int number_;
    std::string unitId_;
    State state_ = State::idle;
    bool destroyed_ = false;
};

// An advertising client for tests: records every call on it and on what it
// made, and lists the interstitials still alive.
class FakeAdClient : public AdClient {
public:
    explicit FakeAdClient(MainThreadQueue& mainThread);
    ~FakeAdClient() override;

    std::unique_ptr<Interstitial> createInterstitial(std::string unitId) override;
    std::unique_ptr<Banner> createBanner(std::string unitId, BannerPosition position) override;

    // In order, as "create interstitial 1 <unit>", "load interstitial 1",
    // "show interstitial 1", "destroy interstitial 1", "create banner 1 <unit> at <position number>",
    // "load banner 1".
    const std::vector<std::string>& calls() const;
    // Interstitials made and not yet deleted, oldest first.
    const std::vector<FakeInterstitial*>& interstitials() const;
    // The newest live interstitial; throws std::logic_error when there is none.
    FakeInterstitial& latest() const;

private:
    MainThreadQueue& mainThread_;
    std::shared_ptr<FakeAdRecord> record_;
};

}  // namespace engine
