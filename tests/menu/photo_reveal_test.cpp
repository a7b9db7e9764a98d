/*
 * Follows the travel collection from stored progress through the timed uncovering of photo tiles.
 * A test stores which tiles are covered and a win written as opened/won, presses a destination
 * row, and steps frames until GoMode is empty again. It then compares the tiles, texts, sounds and
 * keys. The clock and the random rule are both under the test's control, so times and picked tiles
 * are exact.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "menu/progress_keys.h"
#include "menu_rig.h"

namespace key = progress::key;
using engine::Object;

namespace {

// Four tiles keep a full reveal short; the tile indexes in the stored texts are therefore 0 to 3.
struct TravelRig : MenuRig {
    explicit TravelRig(int tileCount = 4) : MenuRig({.tiles = tileCount}) {}

    int tilesCovered() const
    {
        int covered = 0;
        for (const Object* tile : tiles) covered += tile->activeSelf() ? 1 : 0;
        return covered;
    }

    std::vector<Object*> rows() const
    {
        std::vector<Object*> live;
        for (Object* row : destinations->children()) {
            // A row removed by a redraw can still be among the children for a while, so it is left
            // out here.
            if (!row->removed()) live.push_back(row);
        }
        return live;
    }

    // The tint marks the destination in progress, or the last one once the list is full, and not
    // the one being shown. The exact comparison of floats needs the very same literal as the
    // controller's.
    bool tinted(const Object& row) const
    {
        return row.child(0).getComponent<engine::Image>().color == engine::Color{0.8888f, 1, 1, 1};
    }

    // Steps until the travel collection is idle again; false if it is not within `limit` seconds.
    bool runUntilIdle(float limit = 60.0f, float dt = 1.0f / 60.0f)
    {
        // GoMode is read after the step, so at least one frame runs even if the collection is idle
        // already.
        for (float t = 0.0f; t < limit; t += dt) {
            step(dt);
            if (photo->GoMode == "") return true;
        }
        return false;
    }

    // The press starts the uncovering, so the win must be stored first. Pending "7/10" means seven
    // of ten are opened and three are still to come. Needs an opened scene.
    void resume(int destination, const std::string& pending)
    {
        prefs().setString(key::mekuriNum_WinNum, pending);
        photo->NodeButtonOnClick(destination);
    }
};

TEST(TravelCollection, ANewGameShowsTheFirstDestinationFullyCovered)
{
    TravelRig rig;
    rig.open();
    rig.step();
    EXPECT_EQ(rig.worldName->text, "1. グアム");
    EXPECT_EQ(rig.photoImage->getComponent<engine::Image>().sprite, "world_00");
    EXPECT_EQ(rig.tilesCovered(), 4);
    EXPECT_TRUE(rig.huukei->activeSelf());
    ASSERT_EQ(rig.rows().size(), 1u);
    EXPECT_EQ(rowText(*rig.rows()[0]), "1. グアム");
    EXPECT_TRUE(rig.tinted(*rig.rows()[0]));
    // The rig blanked this sprite, so an empty name shows that a new game puts no backdrop there.
    EXPECT_EQ(rig.backdrop1->getComponent<engine::Image>().sprite, "");
    EXPECT_TRUE(rig.firstHint->activeSelf());
    EXPECT_FALSE(rig.tsuika->activeSelf());
    EXPECT_EQ(rig.coinLabel->text, "0coin");
}

TEST(TravelCollection, StoredProgressIsShownAsTheKeysHoldIt)
{
    TravelRig rig;
    rig.prefs().setInt(key::GenWorldNum, 3);
    rig.prefs().setInt(key::NowWorldNum, 3);
    // The text lists the tiles still covered, so 1 and 3 stay on and 0 and 2 are open.
    rig.prefs().setString(key::GenWorldMekuri, "1/3");
    rig.prefs().setInt(key::SouTensuu, -40);
    rig.open();
    rig.step();
    EXPECT_EQ(rig.worldName->text, "4. タイ ワットプラケオ");
    EXPECT_EQ(rig.tilesCovered(), 2);
    EXPECT_TRUE(rig.tiles[1]->activeSelf() && rig.tiles[3]->activeSelf());
    EXPECT_EQ(rig.rows().size(), 4u);
    EXPECT_TRUE(rig.tinted(*rig.rows()[3]));
    EXPECT_FALSE(rig.tinted(*rig.rows()[2]));
    // With destination 3 in progress, the backdrops take the photo of the one before it, index 2.
    EXPECT_EQ(rig.backdrop1->getComponent<engine::Image>().sprite, "world_02");
    EXPECT_EQ(rig.backdrop2->getComponent<engine::Image>().sprite, "world_02");
    EXPECT_EQ(rig.coinLabel->text, "-40coin");
    EXPECT_FALSE(rig.firstHint->activeSelf());
}

TEST(TravelCollection, StoredValuesNoWriterProducesReadSafely)
{
    TravelRig rig;
    rig.prefs().setInt(key::GenWorldNum, 2);
    // The shown destination is cut back to 2, the last one reached. None of the parts of "7/x/-1"
    // names a tile from 0 to 3, so the photo counts as fully covered, and "9/3" has more opened
    // than won, so no win is pending.
    rig.prefs().setInt(key::NowWorldNum, 40);
    rig.prefs().setString(key::GenWorldMekuri, "7/x/-1");
    rig.prefs().setString(key::mekuriNum_WinNum, "9/3");
    rig.open();
    EXPECT_EQ(rig.worldName->text, "3. フィリピン セブ島");
    EXPECT_EQ(rig.tilesCovered(), 4);

    rig.photo->NodeButtonOnClick(2);
    EXPECT_EQ(rig.photo->GoMode, "");
}

TEST(TravelCollection, AWinEqualToTheTilesLeftCompletesTheDestination)
{
    TravelRig rig;
    rig.open();
    rig.resume(0, "0/4");
    ASSERT_TRUE(rig.runUntilIdle());
    EXPECT_EQ(rig.tilesCovered(), 0);
    EXPECT_EQ(rig.prefs().getInt(key::GenWorldNum), 1);
    EXPECT_EQ(rig.prefs().getString(key::GenWorldMekuri), "");
    EXPECT_EQ(rig.prefs().getString(key::mekuriNum_WinNum), "");
    EXPECT_EQ(rig.soundsPlayed("SEpipon"), 4);
    EXPECT_EQ(rig.flipbooks->childCount(), 4u);
    // The rows are redrawn a frame after the last tile goes. The name and photo stay with the
    // finished destination until another row is pressed.
    rig.step();
    ASSERT_EQ(rig.rows().size(), 2u);
    EXPECT_EQ(rowText(*rig.rows()[1]), "2. 台湾 自由広場門");
    EXPECT_TRUE(rig.tinted(*rig.rows()[1]));
    EXPECT_FALSE(rig.tinted(*rig.rows()[0]));
    EXPECT_EQ(rig.worldName->text, "1. グアム");
    EXPECT_FALSE(rig.huukei->activeSelf());
}

TEST(TravelCollection, AWinLargerThanTheTilesLeftCarriesOverToTheNextDestination)
{
    TravelRig rig;
    // Two tiles are left and ten are won, so two open here and "2/10" is carried over. The next
    // photo takes four more, giving "6/10" and six sounds over both.
    rig.prefs().setString(key::GenWorldMekuri, "1/3");
    rig.open();
    rig.resume(0, "0/10");
    ASSERT_TRUE(rig.runUntilIdle());
    EXPECT_EQ(rig.prefs().getInt(key::GenWorldNum), 1);
    EXPECT_EQ(rig.prefs().getString(key::mekuriNum_WinNum), "2/10");

    rig.photo->NodeButtonOnClick(1);
    rig.run(1.1f);
    EXPECT_EQ(rig.winText->text, "【持ち越し】\n10枚 OPEN");
    EXPECT_EQ(rig.tileCounter->text, "2/10");
    ASSERT_TRUE(rig.runUntilIdle());
    EXPECT_EQ(rig.prefs().getInt(key::GenWorldNum), 2);
    EXPECT_EQ(rig.prefs().getString(key::mekuriNum_WinNum), "6/10");
    EXPECT_EQ(rig.soundsPlayed("SEpipon"), 6);
}

TEST(TravelCollection, ASavedRemainderResumesOnlyOnTheDestinationInProgress)
{
    TravelRig rig;
    rig.prefs().setInt(key::GenWorldNum, 2);
    rig.prefs().setString(key::GenWorldMekuri, "0/1/2/3");
    rig.open();

    // Destination 1 is complete, so the press shows its open photo and leaves the remainder for
    // destination 2.
    rig.resume(1, "7/10");
    EXPECT_EQ(rig.photo->GoMode, "");
    EXPECT_EQ(rig.tilesCovered(), 0);
    EXPECT_FALSE(rig.huukei->activeSelf());
    EXPECT_EQ(rig.prefs().getInt(key::NowWorldNum), 1);

    rig.resume(2, "7/10");
    EXPECT_EQ(rig.tilesCovered(), 4);
    rig.run(1.1f);
    EXPECT_EQ(rig.tileCounter->text, "7/10");
    ASSERT_TRUE(rig.runUntilIdle());
    EXPECT_EQ(rig.prefs().getString(key::mekuriNum_WinNum), "");
    // Three picks are due, and the rig's lowest draw takes the first covered tile each time: 0, 1,
    // 2, leaving 3.
    EXPECT_EQ(rig.prefs().getString(key::GenWorldMekuri), "3");
}

TEST(TravelCollection, RowsAreRefusedWhileTheCollectionIsBusy)
{
    TravelRig rig;
    rig.prefs().setInt(key::GenWorldNum, 1);
    rig.open();
    rig.resume(1, "0/3");
    // The announcement comes first; by 3.2 s the uncovering is running.
    rig.run(3.2f);
    ASSERT_EQ(rig.photo->GoMode, "PhotoGo");

    rig.photo->NodeButtonOnClick(0);
    EXPECT_EQ(rig.worldName->text, "2. 台湾 自由広場門");
    ASSERT_TRUE(rig.runUntilIdle());
    EXPECT_EQ(rig.tilesCovered(), 1);
    EXPECT_EQ(rig.prefs().getInt(key::NowWorldNum), 1);
}

TEST(TravelCollection, EveryCycleRemovesATileAlsoAtSlowFrames)
{
    // Each frame is far longer than the 0.05 s between two picks, so one step can leap over much
    // of a cycle. Still three tiles go, with one sound each.
    for (float dt : {0.6f, 1.5f}) {
        TravelRig rig;
        rig.open();
        rig.resume(0, "0/3");
        ASSERT_TRUE(rig.runUntilIdle(60.0f, dt)) << dt;
        EXPECT_EQ(rig.tilesCovered(), 1) << dt;
        EXPECT_EQ(rig.prefs().getString(key::GenWorldMekuri), "3") << dt;
        EXPECT_EQ(rig.soundsPlayed("SEpipon"), 3) << dt;
    }
}

TEST(TravelCollection, TheRouletteDrawsOverTheCoveredTiles)
{
    TravelRig rig;
    rig.prefs().setString(key::GenWorldMekuri, "1/2/3");
    // Draws the last entry of the covered list. That is tile 3, so "1/2" is left, and the upper
    // bound of each draw is 3, the covered tiles, not 4.
    rig.random.intRule = [](int, int max) { return max - 1; };
    rig.open();
    rig.resume(0, "0/1");
    ASSERT_TRUE(rig.runUntilIdle());
    EXPECT_EQ(rig.prefs().getString(key::GenWorldMekuri), "1/2");
    for (const auto& [min, max] : rig.random.draws) {
        EXPECT_EQ(min, 0);
        EXPECT_EQ(max, 3);
    }
    EXPECT_GE(rig.random.draws.size(), 5u) << "a pick every 0.05 s of the half-cycle";
}

TEST(TravelCollection, TheAnnouncementAndTheCounterClearInTime)
{
    TravelRig rig;
    rig.open();
    rig.resume(0, "0/2");
    rig.run(1.05f);
    EXPECT_EQ(rig.winText->text, "【持ち越し】\n2枚 OPEN");
    EXPECT_EQ(rig.tileCounter->text, "0/2");
    rig.run(2.0f);
    EXPECT_EQ(rig.photo->GoMode, "PhotoGo");
    // About 3.6 s after the press the announcement is gone, although tiles are still being opened.
    rig.run(0.55f);
    EXPECT_EQ(rig.winText->text, "");
    ASSERT_TRUE(rig.runUntilIdle());
    EXPECT_EQ(rig.tileCounter->text, "2/2");
    // 1.9 s and then 0.2 s more lie on either side of the two seconds the counter stays after the
    // end.
    rig.run(1.9f);
    EXPECT_EQ(rig.tileCounter->text, "2/2");
    rig.run(0.2f);
    EXPECT_EQ(rig.tileCounter->text, "");
}

TEST(TravelCollection, TheFiftiethCompletionListsEveryDestination)
{
    TravelRig rig;
    rig.prefs().setInt(key::GenWorldNum, 49);
    rig.prefs().setInt(key::NowWorldNum, 49);
    rig.prefs().setString(key::GenWorldMekuri, "2");
    rig.open();
    rig.resume(49, "0/2");
    ASSERT_TRUE(rig.runUntilIdle());
    EXPECT_EQ(rig.prefs().getInt(key::GenWorldNum), 50);
    // One tile was left for a win of two. The spare one stays stored, but no destination follows,
    // so pressing the last row again starts nothing.
    EXPECT_EQ(rig.prefs().getString(key::mekuriNum_WinNum), "1/2");
    rig.step();
    ASSERT_EQ(rig.rows().size(), 50u);
    EXPECT_EQ(rowText(*rig.rows()[49]), "50. チリ イースター島");
    EXPECT_TRUE(rig.tinted(*rig.rows()[49]));
    EXPECT_TRUE(rig.tsuika->activeSelf());

    rig.photo->NodeButtonOnClick(49);
    EXPECT_EQ(rig.tilesCovered(), 0);
    EXPECT_EQ(rig.photo->GoMode, "");
}

}  // namespace
