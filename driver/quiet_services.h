#pragma once

#include <cstddef>
#include <memory>
#include <set>
#include <string>

#include "engine/services/ad_client.h"
#include "engine/services/audio.h"
#include "engine/services/calendar.h"
#include "engine/services/log.h"

// Services for long unattended runs: nothing in them grows with the length of the run.
namespace driver {

// Plays nothing.
class SilentAudio : public engine::Audio {
public:
    void play(std::string_view) override {}
    engine::Mixer& mixer() override { return mixer_; }

private:
    engine::Mixer mixer_;
};

// Interstitials that load as soon as asked and close as soon as shown, so that every
// advertisement path runs and none waits for a player.
class InstantAdClient : public engine::AdClient {
public:
    explicit InstantAdClient(engine::MainThreadQueue& mainThread) : mainThread_(mainThread) {}

    std::unique_ptr<engine::Interstitial> createInterstitial(std::string unitId) override;
    std::unique_ptr<engine::Banner> createBanner(std::string unitId, engine::BannerPosition position) override;

private:
    engine::MainThreadQueue& mainThread_;
};

// Tells faults from the game's debug lines: the engine's "fault in ..." and the driver's own
// "driver: ..." lines are faults, written once each to stderr; the rest are dropped.
class FaultLog : public engine::Log {
public:
    void write(std::string_view line) override;

    std::size_t faults() const { return faults_; }
    // The distinct faults (at most maxDistinct of them).
    const std::set<std::string>& distinct() const { return distinct_; }

    static constexpr std::size_t maxDistinct = 100;

private:
    std::size_t faults_ = 0;
    std::set<std::string> distinct_;
};

// A date that moves on by one day every secondsPerDay of game time, from 2024/1/1.
class GameCalendar : public engine::Calendar {
public:
    explicit GameCalendar(double secondsPerDay) : secondsPerDay_(secondsPerDay) {}

    engine::Date today() const override;
    void setTime(double seconds) { seconds_ = seconds; }

private:
    double secondsPerDay_;
    double seconds_ = 0.0;
};

}  // namespace driver
