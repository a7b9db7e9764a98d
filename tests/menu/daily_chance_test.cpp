/*
 * Plays the daily bonus from opening the menu to storing the new balance. DailyRig sets the
 * calendar, the last bonus date and the coins, then opens the menu; tests advance frames and
 * compare the label with the stored values. A payout waits about two seconds, counts up in tens
 * and then stores balance and date together, which the appearance of the close button signals.
 */
#include "menu/daily_chance_controller.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>

#include "menu/progress_keys.h"
#include "scenes/sound_effects.h"
#include "menu_rig.h"

namespace key = progress::key;

namespace {

struct DailyRig : MenuRig {
    // Date and preferences must be in place before open(), because the panel and its starting
    // label are decided there.
    explicit DailyRig(engine::Date today, const std::string& lastBonus, int coins = 0)
    {
        services.calendar.set(today);
        prefs().setString(key::beforeDate, lastBonus);
        prefs().setInt(key::SouTensuu, coins);
        open();
    }

    // Frames until the bonus is stored, or -1.
    int framesUntilStored(float dt = 1.0f / 60.0f, int limit = 400)
    {
        for (int frame = 1; frame <= limit; ++frame) {
            step(dt);
            if (dailyClose->activeSelf()) return frame;
        }
        return -1;
    }
};

TEST(DailyBonus, TheFirstStartOfADayPaysAThousandAfterTheCountUp)
{
    DailyRig rig({2024, 3, 7}, "", 250);
    const std::size_t panelParts = rig.dailyPanel->childCount();
    EXPECT_TRUE(rig.dailyPanel->activeSelf());
    EXPECT_FALSE(rig.dailyClose->activeSelf());
    EXPECT_EQ(rig.dailyPoints->text, "250coin");

    // The pause ends in the first frame past 2 s, which also counts the first 10 coins; the 100th
    // counting frame reaches the new balance and the one after it stores the bonus.
    constexpr float dt = 0.125f;
    // An eighth of a second is exact in binary, so sixteen frames add up to exactly 2 s without
    // rounding and the pause is not yet over.
    for (int frame = 2; frame <= 16; ++frame) rig.step(dt);
    EXPECT_EQ(rig.dailyPoints->text, "250coin");
    // A hundred frames of 10 coins make 1000, and one more stores them.
    EXPECT_EQ(rig.framesUntilStored(dt), 101);
    EXPECT_EQ(rig.dailyPoints->text, "1250coin");
    EXPECT_EQ(rig.prefs().getInt(key::SouTensuu), 1250);
    EXPECT_EQ(rig.prefs().getString(key::beforeDate), "2024/3/7");
    EXPECT_EQ(rig.coinLabel->text, "1250coin");
    EXPECT_EQ(rig.soundsPlayed(sounds::syarannn), 1);
    EXPECT_EQ(rig.dailyPanel->childCount(), panelParts + 10u) << "ten coins and stars burst from the panel";
}

TEST(DailyBonus, TheStoredDateDecides)
{
    struct Case {
        engine::Date today;
        std::string stored;
        bool paid;
    };
    // Payment depends on the texts being different, not on their order: a clock set back to 3/6
    // still pays. 2024/12/3 is a prefix of 2024/12/31, so the whole text has to be compared.
    for (const Case& c : std::vector<Case>{{{2024, 3, 7}, "2024/3/7", false},
                                           {{2024, 3, 8}, "2024/3/7", true},
                                           {{2024, 3, 6}, "2024/3/7", true},
                                           {{2024, 12, 31}, "2024/12/3", true}}) {
        DailyRig rig(c.today, c.stored, 10);
        EXPECT_EQ(rig.dailyPanel->activeSelf(), c.paid) << c.stored;
        rig.run(5.0f);
        EXPECT_EQ(rig.prefs().getInt(key::SouTensuu), c.paid ? 1010 : 10) << c.stored;
        EXPECT_EQ(rig.prefs().getString(key::beforeDate), progress::dateText(c.today)) << c.stored;
    }
}

TEST(DailyBonus, ANegativeBalanceCountsUpThroughZero)
{
    DailyRig rig({2024, 3, 7}, "", -50);
    EXPECT_EQ(rig.dailyPoints->text, "-50coin");
    rig.framesUntilStored();
    EXPECT_EQ(rig.prefs().getInt(key::SouTensuu), 950);
}

TEST(DailyBonus, ABalanceNearTheTopCountsUpToTheTopWithoutWrapping)
{
    constexpr int top = std::numeric_limits<int>::max();
    // Only 193 coins fit below the largest int; adding the full 1000 would overflow. The count-up
    // still has about twenty steps of 10 to show before it stops at the top.
    DailyRig rig({2024, 3, 7}, "", top - 193);
    std::set<std::string> shown;
    while (!rig.dailyClose->activeSelf() && shown.size() < 100) {
        rig.step();
        // The set keeps distinct labels, so the frames of the pause count once.
        shown.insert(rig.dailyPoints->text);
    }
    EXPECT_GE(shown.size(), 20u) << "the count-up was skipped";
    EXPECT_EQ(rig.dailyPoints->text, std::to_string(top) + "coin");
    EXPECT_EQ(rig.prefs().getInt(key::SouTensuu), top);
}

TEST(DailyBonus, MidnightDuringTheCountUpStoresTheDayOfTheStart)
{
    DailyRig rig({2024, 3, 7}, "");
    // Past the pause and inside the count-up, when the day has been fixed but nothing is stored
    // yet.
    rig.run(2.5f);
    rig.services.calendar.set({2024, 3, 8});
    rig.framesUntilStored();
    EXPECT_EQ(rig.prefs().getString(key::beforeDate), "2024/3/7");
}

TEST(DailyBonus, TheBonusIsAddedToTheBalanceStoredAtItsEnd)
{
    DailyRig rig({2024, 3, 7}, "", 100);
    rig.run(2.5f);
    rig.prefs().setInt(key::SouTensuu, 40);
    rig.framesUntilStored();
    // The balance is read again at the end: 40 + 1000, not the 100 seen at the start, and the
    // label is corrected to match.
    EXPECT_EQ(rig.prefs().getInt(key::SouTensuu), 1040);
    EXPECT_EQ(rig.dailyPoints->text, "1040coin");
}

TEST(DailyBonus, NothingIsStoredBeforeTheEndOfTheCountUp)
{
    DailyRig rig({2024, 3, 7}, "", 100);
    rig.run(2.9f);
    EXPECT_EQ(rig.prefs().getInt(key::SouTensuu), 100);
    EXPECT_EQ(rig.prefs().getString(key::beforeDate), "");
}

TEST(DailyBonus, TheCloseButtonZoomsThePanelAway)
{
    DailyRig rig({2024, 3, 7}, "");
    rig.framesUntilStored();
    rig.daily->ToSlotButtonOnClick();
    // The panel is switched off only when its zoom ends, so the test gives it time.
    rig.run(0.5f);
    EXPECT_FALSE(rig.dailyPanel->activeSelf());
}

TEST(DailyBonus, AboutAThirdOfTheBurstsAreCoins)
{
    DailyRig rig({2024, 3, 7}, "");
    int burst = 0;
    // Draws with an upper bound of 3 cycle through 0, 1, 2 and count the bursts; other draws
    // return their minimum. Ten draws contain 0 four times and 1 and 2 three times each, so four
    // coins mean that 0 selects a coin.
    rig.random.intRule = [&burst](int min, int max) { return max == 3 ? burst++ % 3 : min; };
    rig.run(3.5f);
    int coins = 0;
    for (const engine::Object* child : rig.dailyPanel->children()) coins += child->name() == "Coin" ? 1 : 0;
    EXPECT_EQ(burst, 10);
    EXPECT_EQ(coins, 4);
}

}  // namespace
