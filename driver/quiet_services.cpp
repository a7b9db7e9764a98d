/*
 * Implements the advertisement, log and calendar services for runs without a player. The client
 * hands out interstitials that go through load, show and close without waiting, and banners that
 * do nothing on load. The log filters and counts faults, and the calendar derives its date from
 * the time last set.
 */
#include "driver/quiet_services.h"

#include <chrono>
#include <cmath>
#include <iostream>

#include "engine/services/banner.h"
#include "engine/services/interstitial.h"

namespace driver {
namespace {

class InstantInterstitial : public engine::Interstitial {
public:
    explicit InstantInterstitial(engine::MainThreadQueue& mainThread) : Interstitial(mainThread) {}

    // Once destroyed, it stays unloaded whatever is asked.
    void load() override { loaded_ = !destroyed_; }
    bool isLoaded() const override { return loaded_; }
    void show() override
    {
        if (!loaded_) return;
        // Cleared before the event, since clearing it afterwards could undo a load() made in
        // answer to the closing.
        loaded_ = false;
        raise(Event::closed);
    }
    void destroy() override
    {
        destroyed_ = true;
        loaded_ = false;
    }

private:
    bool loaded_ = false;
    bool destroyed_ = false;
};

class UnseenBanner : public engine::Banner {
public:
    void load() override {}
};

}  // namespace

std::unique_ptr<engine::Interstitial> InstantAdClient::createInterstitial(std::string)
{
    return std::make_unique<InstantInterstitial>(mainThread_);
}

std::unique_ptr<engine::Banner> InstantAdClient::createBanner(std::string, engine::BannerPosition)
{
    return std::make_unique<UnseenBanner>();
}

void FaultLog::write(std::string_view line)
{
    if (!line.starts_with("fault in ") && !line.starts_with("driver: ")) return;
    // Repeats count too; once maxDistinct is reached, new faults are counted but neither kept nor
    // printed.
    ++faults_;
    if (distinct_.size() >= maxDistinct || !distinct_.emplace(line).second) return;
    std::cerr << line << '\n';
}

engine::Date GameCalendar::today() const
{
    using namespace std::chrono;
    // Whole days only: 1250 seconds at 600 a day give 2, hence 2024/1/3.
    const auto days = static_cast<int>(std::floor(seconds_ / secondsPerDay_));
    const year_month_day date{sys_days{2024y / January / 1} + std::chrono::days{days}};
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day()))};
}

}  // namespace driver
