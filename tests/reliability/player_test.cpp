/*
 * Two long runs drive a game session frame by frame over in-memory preferences, acting first and
 * then stepping the session. One uses the player alone and demands that a list of activities all
 * happened; the other alternates player and monkey and demands that both scenes were visited. Both
 * end by requiring a log and preferences without faults.
 */
#include "driver/player.h"

#include <gtest/gtest.h>

#include <set>

#include "driver/monkey.h"
#include "engine/services/memory_preferences.h"
#include "menu/progress_keys.h"

namespace {

std::string tallyText(const driver::Player& player)
{
    std::string text;
    for (const auto& [what, n] : player.tally()) text += what + " " + std::to_string(n) + ", ";
    return text;
}

std::string firstLine(const driver::Session& session)
{
    return session.log.distinct().empty() ? "" : *session.log.distinct().begin();
}

TEST(Player, PlaysEveryPartOfTheGameWithoutAFault)
{
    engine::MemoryPreferences store;
    driver::Session session(store, 11, 300.0);
    driver::Player player(11);
    for (int frame = 0; frame < 60 * 60 * 40; ++frame) {
        player.act(session);
        session.step();
    }
    SCOPED_TRACE(tallyText(player));
    EXPECT_EQ(session.log.faults(), 0u) << firstLine(session);
    // The streamed message is evaluated only when the expectation fails, so begin() is not
    // dereferenced on an empty collection.
    EXPECT_TRUE(session.preferences.formatFaults().empty()) << *session.preferences.formatFaults().begin();
    for (const char* done : {"correct answers", "wrong answers", "reveals", "explanations", "word-book toggles",
                             "puzzles finished", "back to the menu", "levels started", "spins", "destination rows",
                             "pages turned", "word-book explanations", "sound switches", "progress resets",
                             "word-book resets", "daily bonuses closed"}) {
        // A name missing from the tally counts as 0 and fails here, where at() alone would throw
        // and end the test.
        EXPECT_GT(player.tally().count(done) ? player.tally().at(done) : 0, 0) << done;
    }
}

}  // namespace

namespace {

TEST(Monkey, PressesAboutBothScenesWithoutAFault)
{
    engine::MemoryPreferences store;
    driver::Session session(store, 5, 300.0);
    driver::Player player(5);
    driver::Monkey monkey(5);
    std::set<std::string> scenes;
    for (int frame = 0; frame < 60 * 60 * 30; ++frame) {
        // The player takes the monkey into a puzzle now and then.
        if (frame / 6000 % 3 == 0) {
            player.act(session);
        } else if (frame % 3 == 0) {
            // Of each 18000 frames the player has the first 6000; in the other 12000 the monkey
            // acts on every third frame, 4000 times.
            monkey.act(session.engine);
        }
        session.step();
        scenes.insert(session.engine.scene().name());
    }
    EXPECT_EQ(session.log.faults(), 0u) << firstLine(session);
    EXPECT_TRUE(session.preferences.formatFaults().empty()) << *session.preferences.formatFaults().begin();
    EXPECT_EQ(scenes, (std::set<std::string>{"Main", "Menu"}));
}

}  // namespace
