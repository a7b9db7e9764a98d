#include "fuzz/game_run.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "driver/player.h"
#include "driver/screen_search.h"
#include "driver/session.h"
#include "scenes/menu_scene.h"

namespace fuzz {
namespace {

// The longest frame the desktop loop steps; waiting in such frames costs the fewest of them.
constexpr float longFrame = 0.1f;
// Longer than any of the game's own timed panels keeps the screen from answering: a slot spin
// with its announcement and a reveal of 19 tiles at a second each take some 30 s.
constexpr float softLockSeconds = 60.0f;
// Checking for a button costs about a frame; every half second of waiting is often enough.
constexpr int framesBetweenChecks = 5;
// All of a player's taps missing its buttons is a fault of the screens only over several taps:
// one may aim at a word-book row scrolled out of its view.
constexpr long tapsToJudgeMisses = 5;

constexpr std::array<float, 4> frameLengths{driver::Session::frameTime, driver::Session::frameTime,
                                            1.0f / 30.0f, longFrame};

// Waits in long frames until a press reaches a button again; a minute without is a soft lock.
void settle(driver::Session& session)
{
    const int limit = static_cast<int>(softLockSeconds / longFrame);
    for (int frames = 0; frames < limit; frames += framesBetweenChecks) {
        if (!driver::pressPoints(session.engine).empty()) return;
        for (int i = 0; i < framesBetweenChecks; ++i) session.step(longFrame);
    }
    if (!driver::pressPoints(session.engine).empty()) return;
    finding("no press reaches a button on " + session.engine.scene().name() + " for " +
            std::to_string(static_cast<int>(softLockSeconds)) + " s");
}

void drag(engine::Engine& engine, engine::Vector2 from, float dy)
{
    const engine::Vector2 to{from.x, from.y + dy};
    engine.pointerDown(from);
    engine.pointerMove({from.x, from.y + dy / 2});
    engine.pointerMove(to);
    engine.pointerUp(to);
}

// One gesture and the frames after it; returns those frames. A wait for the screen to answer
// again is the soft-lock check's own and not counted.
int gesture(driver::Session& session, driver::Player& player, std::uint8_t which, std::uint8_t how)
{
    const std::vector<driver::PressPoint> points = driver::pressPoints(session.engine);
    if (points.empty()) {
        settle(session);
        return 0;
    }
    const driver::PressPoint& target = points[which % points.size()];
    const int kind = how >> 6;
    if (kind <= 1) session.engine.press(target.point);
    if (kind == 2) drag(session.engine, target.point, 5.0f * (which - 128));
    const float dt = frameLengths.at(how >> 4 & 3);
    const int frames = 1 + (how & 15);
    for (int frame = 0; frame < frames; ++frame) {
        if (kind == 3) player.act(session);
        session.step(dt);
    }
    return frames;
}

long tally(const driver::Player& player, const std::string& what)
{
    const auto found = player.tally().find(what);
    return found == player.tally().end() ? 0 : found->second;
}

}  // namespace

RunStart readRunStart(ByteReader& input)
{
    RunStart start;
    start.scene = input.byte() & 1 ? "Main" : kMenuScene;
    start.seed = input.u16();
    return start;
}

void playAndCheck(engine::Preferences& store, const RunStart& start, ByteReader& gestures)
{
    driver::Session session(store, start.seed, 600.0, start.scene);
    driver::Player player(start.seed);
    session.step();
    for (int frames = 0; frames < gestureFrames && !gestures.empty();) {
        const std::uint8_t which = gestures.byte();
        frames += gesture(session, player, which, gestures.byte());
    }
    settle(session);
    session.preferences.commit();

    if (!session.preferences.formatFaults().empty()) finding(*session.preferences.formatFaults().begin());
    if (session.log.faults() > 0) finding(*session.log.distinct().begin());
    const long taps = tally(player, "taps");
    if (taps >= tapsToJudgeMisses && taps == tally(player, "taps missed")) {
        finding("none of the player's taps reached its button on " + session.engine.scene().name());
    }
}

void finding(const std::string& what)
{
    std::fprintf(stderr, "fuzz finding: %s\n", what.c_str());
    std::abort();
}

}  // namespace fuzz
