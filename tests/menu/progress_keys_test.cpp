/*
 * Pins down the stored text of each progress key and how it is read back when missing, damaged or
 * out of range. Each case uses a fresh in-memory store, writes raw text or numbers under the key,
 * calls the progress functions and compares both the result and the raw value afterwards. Those
 * raw comparisons fix the format itself, so changing a separator or a default here means that
 * progress already saved would read differently.
 */
#include "menu/progress_keys.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/memory_preferences.h"

using engine::MemoryPreferences;
namespace key = progress::key;

namespace {

// One entry plus seventeen repeats, the number of levels a well-formed text holds.
std::string eighteen(const std::string& first, const std::string& rest)
{
    std::string text = first;
    for (int i = 1; i < 18; ++i) {
        text += "/" + rest;
    }
    return text;
}

// Levels must lie from 0 to 17, as the array access does not check them. Those not listed are 0.
progress::ClearCounts countsWith(std::initializer_list<std::pair<int, int>> entries)
{
    progress::ClearCounts counts{};
    for (const auto& [level, count] : entries) {
        counts[static_cast<std::size_t>(level)] = count;
    }
    return counts;
}

TEST(ProgressKeys, FreshStoreReadsTheNeverWrittenValues)
{
    MemoryPreferences prefs;
    EXPECT_EQ(progress::balance(prefs), 0);
    EXPECT_TRUE(progress::wordBook(prefs).empty());
    EXPECT_EQ(progress::gameLevel(prefs), 0);
    EXPECT_FALSE(progress::clearCountsExist(prefs));
    EXPECT_EQ(progress::clearCounts(prefs), progress::ClearCounts{});
    EXPECT_EQ(progress::completedDestinations(prefs), 0);
    EXPECT_EQ(progress::shownDestination(prefs), 0);
    // An unwritten list means that the whole photo is covered, not that nothing is.
    EXPECT_EQ(progress::coveredTiles(prefs, 4), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(progress::pendingWin(prefs), std::nullopt);
    EXPECT_EQ(progress::lastBonusDate(prefs), "");
    EXPECT_FALSE(progress::backFromMain(prefs));
    EXPECT_FALSE(progress::soundEffectsOff(prefs));
}

TEST(ProgressKeys, BalanceAddsToTheStoredValueAndMayGoNegative)
{
    MemoryPreferences prefs;
    prefs.setInt(key::SouTensuu, 30);
    EXPECT_EQ(progress::addToBalance(prefs, -50), -20);
    EXPECT_EQ(prefs.getInt(key::SouTensuu), -20);

    // Five below the largest int, so adding 1000 has to stop at the limit and not wrap to a
    // negative balance.
    prefs.setInt(key::SouTensuu, std::numeric_limits<int>::max() - 5);
    EXPECT_EQ(progress::addToBalance(prefs, 1000), std::numeric_limits<int>::max());
}

// The tick is the state before the press: off adds the word, on removes it.
struct ToggleCase {
    std::string book;
    int word;
    bool tickOn;
    std::string written;
};

TEST(ProgressKeys, WordBookToggleFollowsTheTick)
{
    // Adding appends at the end and removing takes the first match only, so "12/5/12" becomes
    // "5/12". Whole numbers are compared, so 12 is not found in "112". A rewrite also drops parts
    // that are no word: taking 9 from "abc/7//3000/-1/ 8/9" leaves "7", since " 8" with its space
    // does not count.
    const std::vector<ToggleCase> cases = {
        {"", 123, false, "123"},
        {"123", 45, false, "123/45"},
        {"123/45", 123, true, "45"},
        {"45", 45, true, ""},
        {"5/12/7", 12, true, "5/7"},
        {"12/5/12", 12, true, "5/12"},
        {"5/7", 12, true, "5/7"},
        {"112", 12, false, "112/12"},
        {"abc/7//3000/-1/ 8/9", 9, true, "7"},
        {"abc", 4, false, "4"},
    };
    for (const ToggleCase& c : cases) {
        MemoryPreferences prefs;
        prefs.setString(key::MyTouroku, c.book);
        // The function returns the new state of the tick, the opposite of the one passed in.
        EXPECT_EQ(progress::toggleWordBook(prefs, c.word, c.tickOn), !c.tickOn) << c.book;
        EXPECT_EQ(prefs.getString(key::MyTouroku), c.written) << c.book;
    }
}

TEST(ProgressKeys, WordBookToggleWithoutAWordWritesNothing)
{
    MemoryPreferences prefs;
    prefs.setString(key::MyTouroku, "5");
    // Words run from 0 to 2999. Outside that range the tick comes back as it was, off for -1 and
    // on for 3000, and the book is not written.
    EXPECT_FALSE(progress::toggleWordBook(prefs, -1, false));
    EXPECT_TRUE(progress::toggleWordBook(prefs, 3000, true));
    EXPECT_EQ(prefs.getString(key::MyTouroku), "5");
}

TEST(ProgressKeys, WordBookMatchesWholeNumbersAndSkipsOtherParts)
{
    MemoryPreferences prefs;
    prefs.setString(key::MyTouroku, "112/x/2999/3000/-4/12a//0");
    // Readable words keep their stored order, and 0 is a word like the others.
    EXPECT_EQ(progress::wordBook(prefs), (std::vector<int>{112, 2999, 0}));
    EXPECT_FALSE(progress::wordBookContains(prefs, 12));
    EXPECT_TRUE(progress::wordBookContains(prefs, 112));
    EXPECT_FALSE(progress::wordBookContains(prefs, 3000));

    progress::clearWordBook(prefs);
    EXPECT_EQ(prefs.getString(key::MyTouroku), "");
}

TEST(ProgressKeys, LevelIsClampedToTheLevels)
{
    // Below 0 reads as the first level and above 17 as the last; the stored value is not consulted
    // further.
    for (const auto& [stored, read] : std::vector<std::pair<int, int>>{{0, 0}, {17, 17}, {18, 17}, {-3, 0}, {1000, 17}}) {
        MemoryPreferences prefs;
        prefs.setInt(key::GameLevel, stored);
        EXPECT_EQ(progress::gameLevel(prefs), read) << stored;
    }
}

struct CountsCase {
    std::string stored;
    progress::ClearCounts read;
};

TEST(ProgressKeys, ClearCountsReadMissingAndUnreadableEntriesAsZero)
{
    // A bad entry costs only its own level: in "x/9//-1/99999999999/ 4" the 9 still belongs to
    // level 1, while the text, the gap, the negative, the number too large for an int and the one
    // with a space read as 0. A nineteenth entry is ignored.
    const std::vector<CountsCase> cases = {
        {"", {}},
        {eighteen("0", "0"), {}},
        {"3/50/7", countsWith({{0, 3}, {1, 50}, {2, 7}})},
        {"x/9//-1/99999999999/ 4", countsWith({{1, 9}})},
        {eighteen("1", "2") + "/77", [] { progress::ClearCounts c; c.fill(2); c[0] = 1; return c; }()},
    };
    for (const CountsCase& c : cases) {
        MemoryPreferences prefs;
        prefs.setString(key::LvClearNum, c.stored);
        EXPECT_EQ(progress::clearCounts(prefs), c.read) << c.stored;
    }
}

TEST(ProgressKeys, PreparingCreatesEighteenZerosAndNormalisesOnlyWhatIsOutOfFormat)
{
    MemoryPreferences prefs;
    progress::prepareClearCounts(prefs);
    EXPECT_EQ(prefs.getString(key::LvClearNum), "0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0");

    prefs.setString(key::LvClearNum, "3/x/5");
    // Preparing returns the counts it has just put in order, so a caller need not read them again.
    EXPECT_EQ(progress::prepareClearCounts(prefs), countsWith({{0, 3}, {2, 5}}));
    EXPECT_EQ(prefs.getString(key::LvClearNum), "3/0/5/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0");

    // Eighteen readable entries are already in format, so the text must come back unchanged.
    const std::string stored = eighteen("50", "49");
    prefs.setString(key::LvClearNum, stored);
    progress::prepareClearCounts(prefs);
    EXPECT_EQ(prefs.getString(key::LvClearNum), stored);
}

TEST(ProgressKeys, RaisingAClearCountPadsToEighteenAndNeedsTheCounts)
{
    MemoryPreferences prefs;
    // Without stored counts nothing is raised or created; preparing them has to come first.
    EXPECT_FALSE(progress::raiseClearCount(prefs, 3));
    EXPECT_EQ(prefs.getString(key::LvClearNum), "");

    prefs.setString(key::LvClearNum, "4/x");
    // The "x" becomes 0 and the list is padded before level 17 is raised, so its new entry ends up
    // in the eighteenth place.
    EXPECT_TRUE(progress::raiseClearCount(prefs, 17));
    EXPECT_EQ(prefs.getString(key::LvClearNum), "4/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/1");

    EXPECT_TRUE(progress::raiseClearCount(prefs, 0));
    // Levels 18 and -1 are refused, and the text checked below still shows just the two earlier
    // raises.
    EXPECT_FALSE(progress::raiseClearCount(prefs, 18));
    EXPECT_FALSE(progress::raiseClearCount(prefs, -1));
    EXPECT_EQ(prefs.getString(key::LvClearNum), "5/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/1");
}

TEST(ProgressKeys, DestinationsAreClampedToThoseReached)
{
    struct Case {
        int completed, shown, readCompleted, readShown;
    };
    // Completed is held between 0 and 50, and shown between 0 and completed, but no higher than
    // 49, the last index. So 3 completed with 5 shown reads as 3, and 50 with 60 reads as 49.
    for (const Case& c : std::vector<Case>{{0, 0, 0, 0}, {3, 2, 3, 2}, {3, 5, 3, 3}, {50, 49, 50, 49},
                                           {50, 60, 50, 49}, {77, 10, 50, 10}, {-2, -1, 0, 0}}) {
        MemoryPreferences prefs;
        prefs.setInt(key::GenWorldNum, c.completed);
        prefs.setInt(key::NowWorldNum, c.shown);
        EXPECT_EQ(progress::completedDestinations(prefs), c.readCompleted) << c.completed;
        EXPECT_EQ(progress::shownDestination(prefs), c.readShown) << c.completed << "/" << c.shown;
    }
}

TEST(ProgressKeys, CoveredTilesKeepOnlyIndexesOfThisPhoto)
{
    struct Case {
        std::string stored;
        std::vector<int> read;
    };
    // The result is sorted and without duplicates: "3/0/3/x/9/-1" reads as 0 and 3 on a photo of
    // five tiles. If no part is usable, the whole photo counts as covered.
    for (const Case& c : std::vector<Case>{{"", {0, 1, 2, 3, 4}},
                                           {"0/3", {0, 3}},
                                           {"3/0/3/x/9/-1", {0, 3}},
                                           {"7/8/nine", {0, 1, 2, 3, 4}}}) {
        MemoryPreferences prefs;
        prefs.setString(key::GenWorldMekuri, c.stored);
        EXPECT_EQ(progress::coveredTiles(prefs, 5), c.read) << c.stored;
    }
    MemoryPreferences prefs;
    progress::setCoveredTiles(prefs, {1, 4});
    EXPECT_EQ(prefs.getString(key::GenWorldMekuri), "1/4");
    // No covered tiles are stored as "", the same text that reads as fully covered. Finishing a
    // photo must therefore also raise the completed count, so that the text then stands for the
    // next photo.
    progress::setCoveredTiles(prefs, {});
    EXPECT_EQ(prefs.getString(key::GenWorldMekuri), "");
}

TEST(ProgressKeys, PendingWinIsTwoNumbersOpenedBelowWonUpToAHundred)
{
    using Win = progress::PendingWin;
    struct Case {
        std::string stored;
        std::optional<Win> read;
    };
    // A win needs exactly two numbers, with 0 <= opened < won <= 100. "10/10" has nothing left to
    // open and so is no pending win, just like "3/101" or a third part.
    for (const Case& c : std::vector<Case>{{"7/10", Win{7, 10}},
                                           {"0/2", Win{0, 2}},
                                           {"99/100", Win{99, 100}},
                                           {"", std::nullopt},
                                           {"10/10", std::nullopt},
                                           {"3/101", std::nullopt},
                                           {"3/4/5", std::nullopt},
                                           {"3", std::nullopt},
                                           {"a/4", std::nullopt},
                                           {"-1/4", std::nullopt}}) {
        MemoryPreferences prefs;
        prefs.setString(key::mekuriNum_WinNum, c.stored);
        EXPECT_EQ(progress::pendingWin(prefs), c.read) << c.stored;
    }
    MemoryPreferences prefs;
    progress::setPendingWin(prefs, 7, 10);
    EXPECT_EQ(prefs.getString(key::mekuriNum_WinNum), "7/10");
    // A win opened in full is erased instead of stored, which keeps the text within what the
    // reader accepts.
    progress::setPendingWin(prefs, 10, 10);
    EXPECT_EQ(prefs.getString(key::mekuriNum_WinNum), "");
}

TEST(ProgressKeys, DateTextHasNoLeadingZeros)
{
    EXPECT_EQ(progress::dateText({2024, 3, 7}), "2024/3/7");
    EXPECT_EQ(progress::dateText({2025, 12, 31}), "2025/12/31");
}

TEST(ProgressKeys, SoundEffectSwitchLeavesForeignTextsAlone)
{
    struct Case {
        std::string stored, after;
        bool offBefore;
    };
    // Only the exact "OFF" switches the sound off. The lower-case "off" reads as on, and toggling
    // leaves it as it is.
    for (const Case& c : std::vector<Case>{{"", "OFF", false}, {"OFF", "", true}, {"off", "off", false}}) {
        MemoryPreferences prefs;
        prefs.setString(key::PushSE, c.stored);
        EXPECT_EQ(progress::soundEffectsOff(prefs), c.offBefore) << c.stored;
        progress::toggleSoundEffects(prefs);
        EXPECT_EQ(prefs.getString(key::PushSE), c.after) << c.stored;
    }
}

TEST(ProgressKeys, ReturnFlagIsTheExactText)
{
    MemoryPreferences prefs;
    progress::setBackFromMain(prefs, true);
    EXPECT_EQ(prefs.getString(key::BackFromMain), "BackFromMain");
    EXPECT_TRUE(progress::backFromMain(prefs));
    progress::setBackFromMain(prefs, false);
    EXPECT_EQ(prefs.getString(key::BackFromMain), "");
}

TEST(ProgressKeys, ProgressResetKeepsWordBookSoundSwitchAndReturnFlag)
{
    MemoryPreferences prefs;
    // Each key gets a value other than its default, so one that the reset misses is noticed.
    prefs.setInt(key::SouTensuu, 900);
    prefs.setInt(key::NowWorldNum, 4);
    prefs.setInt(key::GenWorldNum, 5);
    prefs.setString(key::GenWorldMekuri, "1/2");
    prefs.setString(key::mekuriNum_WinNum, "1/3");
    prefs.setString(key::LvClearNum, eighteen("50", "0"));
    prefs.setString(key::beforeDate, "2024/3/7");
    prefs.setInt(key::GameLevel, 6);
    prefs.setString(key::MyTouroku, "8/9");
    prefs.setString(key::PushSE, "OFF");
    prefs.setString(key::BackFromMain, "BackFromMain");

    progress::resetProgress(prefs);

    // Numbers and texts are checked in separate loops because each kind has its own getter.
    for (std::string_view k : {key::SouTensuu, key::NowWorldNum, key::GenWorldNum, key::GameLevel}) {
        EXPECT_EQ(prefs.getInt(k), 0) << k;
    }
    for (std::string_view k : {key::GenWorldMekuri, key::mekuriNum_WinNum, key::LvClearNum, key::beforeDate}) {
        EXPECT_EQ(prefs.getString(k), "") << k;
    }
    // What the player chose or collected outside the travel game stays, and so does the flag for
    // the way back from the puzzle.
    EXPECT_EQ(prefs.getString(key::MyTouroku), "8/9");
    EXPECT_EQ(prefs.getString(key::PushSE), "OFF");
    EXPECT_EQ(prefs.getString(key::BackFromMain), "BackFromMain");
}

}  // namespace
