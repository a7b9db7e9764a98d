// Arbitrary values under the eleven progress keys (and now and then the other type), then a
// scene loaded on them, the monkey's presses and the player's: the game must not crash, log a
// fault, write a value out of its format, or leave a screen that answers no press.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "driver/key_formats.h"
#include "driver/monkey.h"
#include "driver/player.h"
#include "driver/screen_search.h"
#include "engine/services/memory_preferences.h"

namespace {

constexpr int monkeyFrames = 120;
constexpr int playerFrames = 300;

// Numbers joined by "/" now and then, since that is what the readers parse; else any bytes.
std::string fuzzedText(FuzzedDataProvider& data)
{
    if (!data.ConsumeBool()) return data.ConsumeRandomLengthString(64);
    std::string text;
    const int parts = data.ConsumeIntegralInRange(0, 24);
    for (int i = 0; i < parts; ++i) {
        if (i > 0) text += data.ConsumeIntegralInRange(0, 9) == 0 ? "//" : "/";
        text += std::to_string(data.ConsumeIntegralInRange<long long>(-5, 3'000'000'000LL));
    }
    return text;
}

void store(FuzzedDataProvider& data, engine::Preferences& prefs)
{
    for (const driver::ProgressKey& key : driver::progressKeys()) {
        const int pick = data.ConsumeIntegralInRange(0, 7);
        if (pick == 0) continue;
        const bool asInt = (key.type == driver::ValueType::integer) != (pick == 7);
        if (asInt) {
            prefs.setInt(key.key, data.ConsumeIntegral<int>());
        } else {
            prefs.setString(key.key, fuzzedText(data));
        }
    }
}

[[noreturn]] void finding(const std::string& what)
{
    std::fprintf(stderr, "stored values fuzz: %s\n", what.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    engine::MemoryPreferences prefs;
    store(data, prefs);
    const bool startInPlay = data.ConsumeBool();
    const std::uint32_t seed = data.ConsumeIntegral<std::uint32_t>();

    driver::Session session(prefs, seed, 600.0, startInPlay ? "Main" : kMenuScene);
    driver::Monkey monkey(seed);
    driver::Player player(seed);
    for (int frame = 0; frame < monkeyFrames; ++frame) {
        if (frame % 2 == 0) monkey.act(session.engine);
        session.step();
    }
    for (int frame = 0; frame < playerFrames; ++frame) {
        player.act(session);
        session.step();
    }
    session.preferences.commit();

    if (!session.preferences.formatFaults().empty()) finding(*session.preferences.formatFaults().begin());
    if (session.log.faults() > 0) finding(*session.log.distinct().begin());
    const std::string scene = session.engine.scene().name();
    if (!driver::screenAnswers(session.engine)) finding("no press reaches a button on " + scene);
    const auto& tally = player.tally();
    const long taps = tally.count("taps") ? tally.at("taps") : 0;
    const long missed = tally.count("taps missed") ? tally.at("taps missed") : 0;
    if (taps == missed) finding("the player's presses reached nothing on " + scene);
    return 0;
}
