/*
 * Turns fuzz bytes into stored preferences, one key after another. A table pairs each key with its
 * type and the maker of its own format; a selector byte decides between that maker and the shared
 * ones for edge values, free values and odd lists. They all draw from one reader, so the bytes one
 * value uses shift what the later ones see. Each value is stored before the next is made, which
 * lets a later maker read an earlier key.
 */
#include "fuzz/progress_from_bytes.h"

#include <algorithm>
#include <array>
#include <limits>
#include <numeric>
#include <string>
#include <vector>

#include "engine/services/preference_values.h"
#include "menu/progress_keys.h"

namespace fuzz {
namespace {

namespace key = progress::key;
using engine::PreferenceValue;

// Builds a value of the key's own format from the selector's upper bits and the bytes after.
using SoundMaker = PreferenceValue (*)(int param, ByteReader& in, const engine::Preferences& made);

// The selector leaves param 0 to 31. The lower half picks from the table and reads no bytes; the
// upper half takes four bytes as any int. A zero selector gives 1000.
PreferenceValue coins(int param, ByteReader& in, const engine::Preferences&)
{
    static constexpr std::array<int, 16> usual{1000, 0,    999,   1001, 2000,   5000, 30,   999999,
                                               -500, 3000, 10000, 1,    -1000, 2500, 9990, 100000};
    return param < 16 ? usual.at(param) : static_cast<int>(in.u32());
}

PreferenceValue wordBook(int param, ByteReader& in, const engine::Preferences&)
{
    // The last setting stands for a long book, so that its pages run out past the first screens.
    const int count = param < 31 ? param : 31 + 4 * in.byte();
    std::vector<int> words;
    // Two bytes a word, reduced to a valid index; the same word may come up twice. The longest
    // book has 31 + 4 * 255 = 1051 entries.
    for (int i = 0; i < count; ++i) words.push_back(in.u16() % progress::kWordCount);
    return progress::joinIntegers(words);
}

PreferenceValue level(int param, ByteReader&, const engine::Preferences&) { return param % progress::kLevelCount; }

PreferenceValue clearCounts(int param, ByteReader& in, const engine::Preferences&)
{
    // The first levels are open (50 clears or more), the others on their way.
    const int open = param % (progress::kLevelCount + 1);
    std::vector<int> counts;
    for (int level = 0; level < progress::kLevelCount; ++level) {
        counts.push_back(level < open ? 50 + in.byte() % 50 : in.byte() % 51);
    }
    return progress::joinIntegers(counts);
}

// The two highest params pin the ends, all destinations completed and all but one, without
// spending a byte. The others read one byte for a count from 0 to kDestinationCount inclusive.
PreferenceValue completed(int param, ByteReader& in, const engine::Preferences&)
{
    if (param == 31) return progress::kDestinationCount;
    if (param == 30) return progress::kDestinationCount - 1;
    return in.byte() % (progress::kDestinationCount + 1);
}

PreferenceValue backFromMain(int param, ByteReader&, const engine::Preferences&)
{
    return std::string(param % 2 ? "BackFromMain" : "");
}

PreferenceValue shown(int, ByteReader& in, const engine::Preferences& made)
{
    // Relies on GenWorldNum standing before NowWorldNum in kMakers, so that its value is already
    // stored. The clamp is needed because that value may be an edge or arbitrary integer, and it
    // keeps the modulo below from dividing by zero or a negative number. With 3 completed, the
    // result is 0 to 3.
    const int reached = std::clamp(made.getInt(key::GenWorldNum), 0, progress::kDestinationCount - 1);
    return in.byte() % (reached + 1);
}

PreferenceValue coveredTiles(int, ByteReader& in, const engine::Preferences&)
{
    // One bit per tile, so the list comes out ascending and without duplicates: a mask of 11
    // (binary 1011) gives tiles 0, 1 and 3.
    const std::uint32_t covered = in.u32();
    std::vector<int> tiles;
    for (int tile = 0; tile < 32; ++tile) {
        if (covered >> tile & 1) tiles.push_back(tile);
    }
    return progress::joinIntegers(tiles);
}

PreferenceValue pendingWin(int param, ByteReader& in, const engine::Preferences&)
{
    if (param < 16) return std::string();
    // won is at least 2, so won - 1 below is never zero and opened stays from 1 to won - 1. With
    // won at 5, a byte of 7 gives opened 1 + 7 % 4 = 4.
    const int won = 2 + in.byte() % (progress::kMaxWinTiles - 1);
    const int opened = 1 + in.byte() % (won - 1);
    return progress::joinIntegers({opened, won});
}

// The session's calendar starts on 2024/1/1.
PreferenceValue bonusDate(int param, ByteReader& in, const engine::Preferences&)
{
    switch (param % 4) {
    case 0: return std::string("2024/1/1");
    case 1: return std::string("2023/12/31");
    case 2: return std::string();
    default: {
        const int year = 2020 + in.byte() % 10;
        const int month = 1 + in.byte() % 12;
        // The day goes up to 31 whatever the month, so dates that do not exist, such as 2023/2/31,
        // can come out.
        return progress::joinIntegers({year, month, 1 + in.byte() % 31});
    }
    }
}

PreferenceValue soundSwitch(int param, ByteReader&, const engine::Preferences&)
{
    return std::string(param % 2 ? "OFF" : "");
}

// integer is the type of the key's own format. make uses it to choose a matching edge or free
// value, or on purpose one of the other type.
struct KeyMaker {
    std::string_view key;
    bool integer;
    SoundMaker sound;
};

// In the order of menu/progress_keys.h.
constexpr std::array<KeyMaker, 11> kMakers{{
    {key::SouTensuu, true, coins},
    {key::MyTouroku, false, wordBook},
    {key::GameLevel, true, level},
    {key::LvClearNum, false, clearCounts},
    {key::GenWorldNum, true, completed},
    {key::BackFromMain, false, backFromMain},
    {key::NowWorldNum, true, shown},
    {key::GenWorldMekuri, false, coveredTiles},
    {key::mekuriNum_WinNum, false, pendingWin},
    {key::beforeDate, false, bonusDate},
    {key::PushSE, false, soundSwitch},
}};

int edgeInteger(int param)
{
    constexpr int lowest = std::numeric_limits<int>::min();
    constexpr int highest = std::numeric_limits<int>::max();
    static constexpr std::array<int, 16> edges{lowest, lowest + 1, -1001, -1, 0,    1,    17,          18,
                                               49,     50,         51,    999, 1000, 2999, highest - 999, highest};
    // 32 params share 16 entries, so the upper half repeats the lower: param 17 gives lowest + 1,
    // as param 1 does.
    return edges.at(param % edges.size());
}

// Joins 0 to 999 into one text of 2890 digits and 999 separators.
std::string longList()
{
    std::vector<int> numbers(1000);
    std::iota(numbers.begin(), numbers.end(), 0);
    return progress::joinIntegers(numbers);
}

std::string edgeText(int param)
{
    // One entry for each of the 32 params. The entry with a zero byte needs its explicit length of
    // 3, or the text would end at that byte; its literal is split so that the 1 is not read as
    // part of the octal escape.
    static const std::array<std::string, 32> edges{
        "", "/", "//", "0", "-1", "00", "01", "1/", "/1", "1//2", " 1", "+1", "2147483647", "2147483648",
        "-2147483648", "99999999999999999999", "1e3", "0x10", "OFF", "off", "BackFromMain",
        std::string("0\0" "1", 3), "0/0/0", "1/1", "0/1", "1/101", "2024/2/30", "2024/13/1",
        "0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0", "50/50/50/50/50/50/50/50/50/50/50/50/50/50/50/50/50/50/50",
        "\xe3\x81\x82", longList()};
    return edges.at(param % edges.size());
}

// Numbers joined by "/", some parts odd: what a reader of integer lists must take apart.
std::string nearList(int parts, ByteReader& in)
{
    std::string text;
    for (int i = 0; i < parts; ++i) {
        if (i > 0) text += '/';
        const std::uint8_t part = in.byte();
        // The upper five bits of part become the high bits, for numbers up to 31 * 256 + 255 =
        // 8191. A part of 13 followed by a byte of 7 gives 256 + 7 = 263, written plainly since 13
        // % 8 is 5. The second byte is read even where the case drops the number.
        const std::string number = std::to_string(in.byte() | (part >> 3) << 8);
        switch (part % 8) {
        case 0: text += "-" + number; break;
        case 1: text += "0" + number; break;
        case 2: text += "4294967296"; break;
        case 3: break;
        case 4: text += " " + number; break;
        default: text += number; break;
        }
    }
    return text;
}

PreferenceValue make(const KeyMaker& maker, std::uint8_t how, ByteReader& in, const engine::Preferences& made)
{
    const int param = how >> 3;
    // A lambda, so that its four bytes are read only in the branches that call it.
    const auto anyInteger = [&] { return PreferenceValue(static_cast<int>(in.u32())); };
    switch (how & 7) {
    case 3: return maker.integer ? PreferenceValue(edgeInteger(param)) : PreferenceValue(edgeText(param));
    case 4: return maker.integer ? anyInteger() : PreferenceValue(std::string(in.take(in.byte())));
    case 5: return maker.integer ? PreferenceValue(std::to_string(edgeInteger(param))) : anyInteger();
    case 7: return nearList(param, in);
    default: return maker.sound(param, in, made);
    }
}

}  // namespace

void writeProgressFromBytes(ByteReader& input, engine::Preferences& prefs)
{
    std::array<std::uint8_t, kMakers.size()> how{};
    // All selectors are read before any value, so their positions in the input stay fixed however
    // many bytes the makers take.
    for (std::uint8_t& h : how) h = input.byte();
    for (std::size_t i = 0; i < kMakers.size(); ++i) {
        // Skipped before make, whose default would otherwise treat 6 as a value of the key's own
        // format.
        if ((how[i] & 7) == 6) continue;
        const PreferenceValue value = make(kMakers[i], how[i], input, prefs);
        // The value's actual type picks the setter, not maker.integer; this is how an integer key
        // can end up holding text.
        if (const int* number = std::get_if<int>(&value)) {
            prefs.setInt(kMakers[i].key, *number);
        } else {
            prefs.setString(kMakers[i].key, std::get<std::string>(value));
        }
    }
}

}  // namespace fuzz
