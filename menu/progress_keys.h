#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/calendar.h"
#include "engine/services/preferences.h"

// Every piece of progress that outlives a scene, in the preference store under eleven keys. This
// is their one definition: each key has one type, its never-written value is 0 or "", and numbers
// inside texts are decimal integers joined by "/" (the integer-list form).
//
// Readers never fail: a stored value that no writer produces (edited by hand, damaged) reads as
// the nearest sound value described at each reader. Writers only ever write the formats below.
namespace progress {

namespace key {
inline constexpr std::string_view SouTensuu = "lexiGrid_SouTensuu";              // int: coin balance, may be < 0
inline constexpr std::string_view MyTouroku = "lexiGrid_MyTouroku";              // text: word book, "12/305/7"
inline constexpr std::string_view GameLevel = "lexiGrid_GameLevel";              // int: level last started, 0..17
inline constexpr std::string_view LvClearNum = "lexiGrid_LvClearNum";            // text: "" or 18 clear counts
inline constexpr std::string_view GenWorldNum = "lexiGrid_GenWorldNum";          // int: destinations completed, 0..50
inline constexpr std::string_view BackFromMain = "lexiGrid_BackFromMain";        // text: "" or "BackFromMain"
inline constexpr std::string_view NowWorldNum = "lexiGrid_NowWorldNum";          // int: destination shown, 0..49
inline constexpr std::string_view GenWorldMekuri = "lexiGrid_GenWorldMekuri";    // text: covered tiles, "0/3/7"
inline constexpr std::string_view mekuriNum_WinNum = "lexiGrid_mekuriNum_WinNum";  // text: "" or opened/won
inline constexpr std::string_view beforeDate = "lexiGrid_beforeDate";            // text: "" or "Y/M/D"
inline constexpr std::string_view PushSE = "lexiGrid_PushSE";                    // text: "" (on) or "OFF"
}  // namespace key

inline constexpr int kLevelCount = 18;
inline constexpr int kWordCount = 3000;
inline constexpr int kDestinationCount = 50;
inline constexpr int kMaxWinTiles = 100;

using ClearCounts = std::array<int, kLevelCount>;

// "a/b/c" from the numbers, "" for none.
std::string joinIntegers(const std::vector<int>& numbers);

// Coin balance. The add saturates at the ends of int instead of wrapping.
int balance(const engine::Preferences& prefs);
void setBalance(engine::Preferences& prefs, int coins);
// Reads, then writes the value read plus `delta`; returns the new balance.
int addToBalance(engine::Preferences& prefs, int delta);

// Word book: word numbers 0 to 2999 in order of registration. Parts that are not such a number
// are skipped on reading and vanish at the next write.
std::vector<int> wordBook(const engine::Preferences& prefs);
bool wordBookContains(const engine::Preferences& prefs, int wordNumber);
// The register button: with the tick on, removes the first entry equal to `wordNumber`; with it
// off, appends it. Returns the tick's new state. A number outside 0 to 2999 (no word opened yet)
// writes nothing and returns `tickOn`.
bool toggleWordBook(engine::Preferences& prefs, int wordNumber, bool tickOn);
void clearWordBook(engine::Preferences& prefs);

// Level last started, clamped to 0..17.
int gameLevel(const engine::Preferences& prefs);
void setGameLevel(engine::Preferences& prefs, int level);

// Clear counts of the 18 levels; a missing or unreadable entry reads 0.
bool clearCountsExist(const engine::Preferences& prefs);
ClearCounts clearCounts(const engine::Preferences& prefs);
// The level select's fill: creates eighteen "0" when the key is "", and rewrites a stored text
// that is not exactly 18 counts as its 18 counts. Returns the counts.
ClearCounts prepareClearCounts(engine::Preferences& prefs);
// One more clear for `level` (0..17), written as 18 counts; nothing while the key is "" or for a
// level outside 0..17. Whether it wrote.
bool raiseClearCount(engine::Preferences& prefs, int level);

// Destinations completed, clamped to 0..50.
int completedDestinations(const engine::Preferences& prefs);
void setCompletedDestinations(engine::Preferences& prefs, int count);

// Destination shown in the travel collection, clamped to the destinations reached (0..49 and
// never above the number completed).
int shownDestination(const engine::Preferences& prefs);
void setShownDestination(engine::Preferences& prefs, int destination);

// Still covered tiles of the destination in progress, ascending, among 0..tileCount-1. "" and a
// text with no valid index mean every tile is still covered.
std::vector<int> coveredTiles(const engine::Preferences& prefs, int tileCount);
// Writes the remaining covered tiles ("" once none remains).
void setCoveredTiles(engine::Preferences& prefs, const std::vector<int>& tiles);

// A tile win whose reveal is unfinished: accepted only as two numbers 0 <= opened < won <= 100.
struct PendingWin {
    int opened = 0;
    int won = 0;
    friend bool operator==(const PendingWin&, const PendingWin&) = default;
};
std::optional<PendingWin> pendingWin(const engine::Preferences& prefs);
// Writes "opened/won" while opened < won, else "".
void setPendingWin(engine::Preferences& prefs, int opened, int won);

// Date of the last daily bonus as "Y/M/D" without leading zeros, "" before the first.
std::string dateText(const engine::Date& date);
std::string lastBonusDate(const engine::Preferences& prefs);
void setLastBonusDate(engine::Preferences& prefs, std::string_view text);

// Return flag of the play scene.
bool backFromMain(const engine::Preferences& prefs);
void setBackFromMain(engine::Preferences& prefs, bool back);

// Sound-effect switch: off exactly while the key reads "OFF". The switch turns "OFF" into "" and
// "" into "OFF" and leaves any other text alone.
bool soundEffectsOff(const engine::Preferences& prefs);
void toggleSoundEffects(engine::Preferences& prefs);

// Progress reset: balance, shown and completed destinations, covered tiles, pending win, clear
// counts, bonus date and level back to never written, in that order. Keeps the word book, the
// sound-effect switch and the return flag.
void resetProgress(engine::Preferences& prefs);

}  // namespace progress
