/*
 * Keeps the game's progress in the preferences as integers, flags and "/"-joined number lists, and
 * turns them back into usable values. Limits are applied mainly on reading: simple setters such as
 * setGameLevel store what they are given, while the matching getters clamp it, and damaged list
 * parts are dropped or read as 0. Nothing is cached, so a change to a list parses the stored text,
 * edits the copy and writes the whole list back.
 */
#include "menu/progress_keys.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

namespace progress {
namespace {

// A non-negative decimal integer that fits an int: digits only, nothing else.
std::optional<int> parseCount(std::string_view text)
{
    // The digit check also rejects a minus sign, which from_chars would accept for an int.
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Digits alone do not guarantee a fit: "2147483648" passes the check above but is out of range
    // for a 32-bit int and gives nullopt.
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// The parts of a "/"-joined text, each parsed or nullopt; "" has no parts.
std::vector<std::optional<int>> parseParts(std::string_view text)
{
    std::vector<std::optional<int>> parts;
    if (text.empty()) {
        return parts;
    }
    std::size_t begin = 0;
    while (true) {
        const std::size_t slash = text.find('/', begin);
        // For the last part slash is npos, and substr cuts the oversized length at the end of the
        // text. Empty parts are kept as nullopt, so "3//8" yields 3, nullopt, 8 and later parts
        // keep their positions.
        parts.push_back(parseCount(text.substr(begin, slash - begin)));
        if (slash == std::string_view::npos) {
            return parts;
        }
        begin = slash + 1;
    }
}

// The parsed parts within [low, high], in their order.
std::vector<int> partsWithin(std::string_view text, int low, int high)
{
    std::vector<int> kept;
    for (const std::optional<int>& part : parseParts(text)) {
        // Bad parts vanish and the rest move up: "4/x/99" within 0 to 9 gives just 4. This suits
        // lists of numbers, not the clear counts, where the position is the level.
        if (part && *part >= low && *part <= high) {
            kept.push_back(*part);
        }
    }
    return kept;
}

std::string clearCountText(const ClearCounts& counts)
{
    return joinIntegers({counts.begin(), counts.end()});
}

}  // namespace

std::string joinIntegers(const std::vector<int>& numbers)
{
    std::string text;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // The separator goes only between numbers, so 7 and 12 give "7/12" and an empty list gives
        // "", which parseParts reads back as no parts.
        if (i > 0) {
            text += '/';
        }
        text += std::to_string(numbers[i]);
    }
    return text;
}

int balance(const engine::Preferences& prefs) { return prefs.getInt(key::SouTensuu); }

void setBalance(engine::Preferences& prefs, int coins) { prefs.setInt(key::SouTensuu, coins); }

int addToBalance(engine::Preferences& prefs, int delta)
{
    // Added in 64 bits so that the sum cannot overflow before it is clamped: 2147483000 + 1000 is
    // stored as 2147483647.
    const std::int64_t sum = std::int64_t{balance(prefs)} + delta;
    const int coins = static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                                std::numeric_limits<int>::max()));
    setBalance(prefs, coins);
    return coins;
}

std::vector<int> wordBook(const engine::Preferences& prefs)
{
    return partsWithin(prefs.getString(key::MyTouroku), 0, kWordCount - 1);
}

bool wordBookContains(const engine::Preferences& prefs, int wordNumber)
{
    const std::vector<int> book = wordBook(prefs);
    return std::find(book.begin(), book.end(), wordNumber) != book.end();
}

bool toggleWordBook(engine::Preferences& prefs, int wordNumber, bool tickOn)
{
    // tickOn is the tick before the press and the result is the tick after it. A number outside
    // the word list stores nothing and returns the tick unchanged.
    if (wordNumber < 0 || wordNumber >= kWordCount) {
        return tickOn;
    }
    std::vector<int> book = wordBook(prefs);
    if (tickOn) {
        const auto found = std::find(book.begin(), book.end(), wordNumber);
        if (found != book.end()) {
            book.erase(found);
        }
    } else {
        book.push_back(wordNumber);
    }
    prefs.setString(key::MyTouroku, joinIntegers(book));
    return !tickOn;
}

void clearWordBook(engine::Preferences& prefs) { prefs.setString(key::MyTouroku, ""); }

int gameLevel(const engine::Preferences& prefs)
{
    return std::clamp(prefs.getInt(key::GameLevel), 0, kLevelCount - 1);
}

void setGameLevel(engine::Preferences& prefs, int level) { prefs.setInt(key::GameLevel, level); }

bool clearCountsExist(const engine::Preferences& prefs) { return !prefs.getString(key::LvClearNum).empty(); }

ClearCounts clearCounts(const engine::Preferences& prefs)
{
    ClearCounts counts{};
    const std::vector<std::optional<int>> parts = parseParts(prefs.getString(key::LvClearNum));
    // Tolerates a text of the wrong length: missing levels stay 0 and surplus parts are ignored.
    // An unreadable part counts as 0 without shifting the levels after it.
    for (std::size_t level = 0; level < counts.size() && level < parts.size(); ++level) {
        counts[level] = parts[level].value_or(0);
    }
    return counts;
}

ClearCounts prepareClearCounts(engine::Preferences& prefs)
{
    const ClearCounts counts = clearCounts(prefs);
    const std::string text = clearCountText(counts);
    // Writes only when the text differs from its normal form. An empty text becomes a full row of
    // zeros, after which clearCountsExist holds and raiseClearCount can work.
    if (prefs.getString(key::LvClearNum) != text) {
        prefs.setString(key::LvClearNum, text);
    }
    return counts;
}

bool raiseClearCount(engine::Preferences& prefs, int level)
{
    // Counts are raised only once prepareClearCounts has stored a list; before that, or for a
    // level out of range, nothing is written and the result is false.
    if (!clearCountsExist(prefs) || level < 0 || level >= kLevelCount) {
        return false;
    }
    ClearCounts counts = clearCounts(prefs);
    int& count = counts[static_cast<std::size_t>(level)];
    // Stays at the largest int instead of overflowing.
    count = count == std::numeric_limits<int>::max() ? count : count + 1;
    prefs.setString(key::LvClearNum, clearCountText(counts));
    return true;
}

int completedDestinations(const engine::Preferences& prefs)
{
    // The upper limit is the count itself, not the last index: it means that all destinations are
    // completed.
    return std::clamp(prefs.getInt(key::GenWorldNum), 0, kDestinationCount);
}

void setCompletedDestinations(engine::Preferences& prefs, int count) { prefs.setInt(key::GenWorldNum, count); }

int shownDestination(const engine::Preferences& prefs)
{
    // The destination in progress is the furthest that may be shown: with 3 completed, 0 to 3 are
    // allowed. Once all are completed the limit is the last index.
    const int reached = std::min(completedDestinations(prefs), kDestinationCount - 1);
    return std::clamp(prefs.getInt(key::NowWorldNum), 0, reached);
}

void setShownDestination(engine::Preferences& prefs, int destination)
{
    prefs.setInt(key::NowWorldNum, destination);
}

std::vector<int> coveredTiles(const engine::Preferences& prefs, int tileCount)
{
    std::vector<int> tiles = partsWithin(prefs.getString(key::GenWorldMekuri), 0, tileCount - 1);
    // unique removes only neighbouring duplicates, so the list must be sorted first.
    std::sort(tiles.begin(), tiles.end());
    tiles.erase(std::unique(tiles.begin(), tiles.end()), tiles.end());
    // No usable tile means a destination not yet started, so all tiles are covered. An empty list
    // therefore cannot stand for a fully opened photo; completion is recorded in the destination
    // count instead.
    if (tiles.empty()) {
        for (int tile = 0; tile < tileCount; ++tile) {
            tiles.push_back(tile);
        }
    }
    return tiles;
}

void setCoveredTiles(engine::Preferences& prefs, const std::vector<int>& tiles)
{
    prefs.setString(key::GenWorldMekuri, joinIntegers(tiles));
}

std::optional<PendingWin> pendingWin(const engine::Preferences& prefs)
{
    const std::vector<std::optional<int>> parts = parseParts(prefs.getString(key::mekuriNum_WinNum));
    if (parts.size() != 2 || !parts[0] || !parts[1]) {
        return std::nullopt;
    }
    const PendingWin win{*parts[0], *parts[1]};
    // Only a win with tiles left is pending: "3/5" has two to open, while "5/5" gives nullopt, as
    // does a win above the largest allowed.
    if (win.opened >= win.won || win.won > kMaxWinTiles) {
        return std::nullopt;
    }
    return win;
}

void setPendingWin(engine::Preferences& prefs, int opened, int won)
{
    // A used-up win is stored as "", which pendingWin reads as none.
    prefs.setString(key::mekuriNum_WinNum, opened < won ? joinIntegers({opened, won}) : "");
}

std::string dateText(const engine::Date& date)
{
    // Month and day are not padded: 5 January 2024 gives "2024/1/5".
    return joinIntegers({date.year, date.month, date.day});
}

std::string lastBonusDate(const engine::Preferences& prefs) { return prefs.getString(key::beforeDate); }

void setLastBonusDate(engine::Preferences& prefs, std::string_view text) { prefs.setString(key::beforeDate, text); }

bool backFromMain(const engine::Preferences& prefs) { return prefs.getString(key::BackFromMain) == "BackFromMain"; }

void setBackFromMain(engine::Preferences& prefs, bool back)
{
    prefs.setString(key::BackFromMain, back ? "BackFromMain" : "");
}

bool soundEffectsOff(const engine::Preferences& prefs) { return prefs.getString(key::PushSE) == "OFF"; }

void toggleSoundEffects(engine::Preferences& prefs)
{
    const std::string now = prefs.getString(key::PushSE);
    // A text other than "OFF" or "" is left as it is.
    if (now == "OFF") {
        prefs.setString(key::PushSE, "");
    } else if (now.empty()) {
        prefs.setString(key::PushSE, "OFF");
    }
}

void resetProgress(engine::Preferences& prefs)
{
    // The word book, the sound-effect switch and the return flag are not touched. The emptied
    // clear counts make raiseClearCount refuse until prepareClearCounts has run again.
    prefs.setInt(key::SouTensuu, 0);
    prefs.setInt(key::NowWorldNum, 0);
    prefs.setInt(key::GenWorldNum, 0);
    prefs.setString(key::GenWorldMekuri, "");
    prefs.setString(key::mekuriNum_WinNum, "");
    prefs.setString(key::LvClearNum, "");
    prefs.setString(key::beforeDate, "");
    prefs.setInt(key::GameLevel, 0);
}

}  // namespace progress
