/*
 * Plays the menu's slot machine through its buttons and checks the coins, notices, reel faces and
 * tiles won. SlotRig seeds the saved progress, opens the menu and presses start; the test then
 * moves time on itself with run() or step(). GoMode tells where a spin stands: empty when idle,
 * "SrottoGo" while the reels turn, "WinNum" once the hand is decided, then empty again. A spin
 * costs 1000 coins, while opening the panel costs nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu/progress_keys.h"
#include "menu_rig.h"

namespace key = progress::key;

namespace {

struct SlotRig : MenuRig {
    // The saved values must be in place before open(), so that the menu starts from them.
    explicit SlotRig(int coins, int completed = 0, int shown = 0)
    {
        prefs().setInt(key::SouTensuu, coins);
        prefs().setInt(key::GenWorldNum, completed);
        prefs().setInt(key::NowWorldNum, shown);
        open();
        menu->StartButtonOnClick();
        run(0.5f);
    }

    std::vector<std::string> pendingHides() const
    {
        std::vector<std::string> names;
        for (const auto& call : engine.pendingCalls()) {
            if (call.method.ends_with("OFF") && call.method != "Panel1ObjOFF") names.push_back(call.method);
        }
        return names;
    }
};

// One frame of a spin in which the reels turned: when, and how many reels drew a face.
struct Tick {
    float time;
    int reels;
};

TEST(SlotMachine, ASpinPaysAtOnceAndTurnsFiveReelsForEightSeconds)
{
    SlotRig rig(1000);
    rig.photo->BuyButtonOnClick();
    rig.run(0.5f);
    EXPECT_TRUE(rig.slotPanel->activeSelf());
    EXPECT_FALSE(rig.travelBack->activeSelf());

    rig.photo->SrottoGoButtonOnClick();
    EXPECT_EQ(rig.prefs().getInt(key::SouTensuu), 0);
    EXPECT_EQ(rig.coinLabel->text, "0coin");
    EXPECT_EQ(rig.photo->GoMode, "SrottoGo");

    const float dt = 1.0f / 60.0f;
    std::vector<Tick> ticks;
    float t = 0.0f;
    float scoredAt = -1.0f;
    while (scoredAt < 0.0f && t < 10.0f) {
        // The growth of the random source's log during one frame gives the number of reels that
        // turned; a frame without draws is no tick.
        const std::size_t before = rig.random.draws.size();
        rig.step(dt);
        t += dt;
        const int drawn = static_cast<int>(rig.random.draws.size() - before);
        if (drawn > 0) ticks.push_back({t, drawn});
        if (rig.photo->GoMode != "SrottoGo") scoredAt = t;
    }
    ASSERT_GT(scoredAt, 8.0f);
    EXPECT_LT(scoredAt, 8.0f + 2 * dt);
    EXPECT_EQ(rig.soundsPlayed("SEpo"), static_cast<int>(ticks.size()));

    // The last draw is reel 0's final face, after the rest from 7 s on.
    ASSERT_GE(ticks.size(), 3u);
    EXPECT_EQ(ticks.back().reels, 1);
    EXPECT_GE(ticks.back().time, 8.0f);
    EXPECT_LT(ticks[ticks.size() - 2].time, 7.0f);

    // A reel stops at the first tick after 3, 4, 5 and 6 s (one stop a tick): the tick after it
    // turns one reel fewer.
    std::vector<std::size_t> stops;
    for (std::size_t i = 0; i + 1 < ticks.size(); ++i) {
        if (ticks[i + 1].reels < ticks[i].reels) stops.push_back(i);
    }
    // The count falls from 5 to 1 in four steps. Reel 0's own stop is not among them, because its
    // closing draw still counts one reel.
    ASSERT_EQ(stops.size(), 4u);
    for (std::size_t s = 0; s < stops.size(); ++s) {
        const float after = 3.0f + static_cast<float>(s);
        const std::size_t i = stops[s];
        EXPECT_GT(ticks[i].time, after) << s;
        // The tick before a stop lies at or before the limit, unless it was itself the previous
        // reel's stop and so pushed this one a tick later.
        EXPECT_TRUE(ticks[i - 1].time <= after || (s > 0 && i - 1 == stops[s - 1])) << s;
        EXPECT_EQ(ticks[i + 1].reels, 4 - static_cast<int>(s)) << s;
    }
    // The reels slow down: each interval is longer than 0.06 s plus 0.005 s a tick.
    for (std::size_t i = 1; i + 1 < ticks.size(); ++i) {
        // For i = 1 the bound is 0.06 s, for i = 11 it is 0.11 s; 1e-4 absorbs float rounding.
        EXPECT_GT(ticks[i].time - ticks[i - 1].time, 0.06f + 0.005f * static_cast<float>(i - 1) - 1e-4f) << i;
    }

    EXPECT_EQ(rig.photo->GoMode, "WinNum");
    rig.run(1.05f);
    EXPECT_EQ(rig.winText->text, "【5カード】\n100枚 OPEN");
    EXPECT_EQ(rig.tileCounter->text, "0/100");
}

TEST(SlotMachine, TheLastFaceOfTheFirstReelDecidesTheHand)
{
    SlotRig rig(1000);
    rig.photo->SrottoGoButtonOnClick();
    rig.run(7.5f);
    // By 7.5 s reels 1 to 4 have stopped, so the rule reaches just reel 0's closing draw. One 4
    // beside four 1s leaves four alike, hence 20 tiles in place of 100.
    rig.random.intRule = [](int, int) { return 4; };
    rig.run(2.0f);
    EXPECT_EQ(rig.reelTexts[0]->text, "4");
    EXPECT_EQ(rig.reelTexts[4]->text, "1");
    EXPECT_EQ(rig.winText->text, "【4カード】\n20枚 OPEN");
}

TEST(SlotMachine, RefusalsShowTheirNoticeForTheirTime)
{
    struct Case {
        std::string name;
        int coins, completed, shown;
        bool spinButton;
        std::string notice;
        float hideAfter;
    };
    // 5000 coins would pay for a spin, so the last three cases are refused for the destination
    // alone: shown 1 lies below completed 2, and 49 below 50.
    for (const Case& c : std::vector<Case>{{"buy short of coins", 999, 0, 0, false, "NoBuy", 2.0f},
                                           {"spin short of coins", 999, 0, 0, true, "NoBuy", 3.0f},
                                           {"buy on a completed destination", 5000, 2, 1, false, "OpenZumi", 2.0f},
                                           {"spin on a completed destination", 5000, 2, 1, true, "OpenZumi", 2.0f},
                                           {"buy once all are completed", 5000, 50, 49, false, "OpenZumi", 2.0f}}) {
        SlotRig rig(c.coins, c.completed, c.shown);
        c.spinButton ? rig.photo->SrottoGoButtonOnClick() : rig.photo->BuyButtonOnClick();
        engine::Object* notice = c.notice == "NoBuy" ? rig.noBuy : rig.openZumi;
        EXPECT_TRUE(notice->activeSelf()) << c.name;
        EXPECT_EQ(rig.photo->GoMode, "") << c.name;
        EXPECT_EQ(rig.prefs().getInt(key::SouTensuu), c.coins) << c.name;
        rig.run(c.hideAfter - 0.1f);
        EXPECT_TRUE(notice->activeSelf()) << c.name;
        rig.run(0.2f);
        EXPECT_FALSE(notice->activeSelf()) << c.name;
        EXPECT_FALSE(rig.slotPanel->activeSelf()) << c.name;
    }
}

TEST(SlotMachine, AnEarlierPressHidesTheNoticeAtItsOwnTime)
{
    SlotRig rig(10);
    rig.photo->BuyButtonOnClick();
    rig.run(1.5f);
    rig.photo->BuyButtonOnClick();
    // This brings the clock to 2.1 s after the first press. Its hide fired at 2.0 s and took the
    // notice down, while the second press's hide, due at 3.5 s, still waits.
    rig.run(0.6f);
    EXPECT_FALSE(rig.noBuy->activeSelf());
    EXPECT_EQ(rig.pendingHides(), std::vector<std::string>{"TextNoBuyObjOFF"});
}

TEST(SlotMachine, WhileBusyTheButtonsDoNothing)
{
    // 2500 coins cover two spins, so a second charge would show as 500 and could not be masked by
    // a refusal for lack of coins.
    SlotRig rig(2500);
    rig.photo->BuyButtonOnClick();
    rig.photo->SrottoGoButtonOnClick();
    rig.step();
    rig.photo->SrottoGoButtonOnClick();
    rig.photo->CloseSrottoButtonOnClick();
    rig.run(0.5f);
    EXPECT_EQ(rig.prefs().getInt(key::SouTensuu), 1500);
    EXPECT_TRUE(rig.slotPanel->activeSelf());
    EXPECT_FALSE(rig.noBuy->activeSelf());
    EXPECT_FALSE(rig.openZumi->activeSelf());

    // The loop is capped at 2400 frames, so a spin that never ends fails the test instead of
    // hanging it.
    ASSERT_TRUE([&] {
        for (int i = 0; i < 60 * 40 && rig.photo->GoMode != ""; ++i) rig.step();
        return rig.photo->GoMode == "";
    }());
    rig.photo->CloseSrottoButtonOnClick();
    rig.run(0.5f);
    EXPECT_FALSE(rig.slotPanel->activeSelf());
    EXPECT_TRUE(rig.travelBack->activeSelf());
}

}  // namespace
