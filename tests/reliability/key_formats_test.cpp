/*
 * Pins down which stored values count as well formed for each progress key, and checks that a
 * value stays with its key in the frame record. A table of cases exercises the check of one value,
 * and a small map exercises the check of a whole store, which also compares keys with each other.
 * The last test writes a different value under every key and reads them back by position.
 */
#include "driver/key_formats.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/frame_record.h"
#include "driver/progress_values.h"
#include "engine/services/memory_preferences.h"
#include "menu/progress_keys.h"
#include "tests/engine/temp_directory.h"

namespace {

namespace key = progress::key;

struct Case {
    std::string_view key;
    engine::PreferenceValue value;
    bool inFormat;
};

// Builds seventeen counts of 3 and then the given text, so a plain number makes eighteen counts,
// while "3/3" makes nineteen and must be refused.
std::string eighteenCounts(const std::string& last)
{
    std::string text;
    for (int i = 0; i < 17; ++i) text += "3/";
    return text + last;
}

TEST(KeyFormats, EachKeyAcceptsItsFormatOnly)
{
    // The cases sit on both sides of each limit. Lists differ in their rules: MyTouroku may repeat
    // a number, as in "12/305/7/12", while GenWorldMekuri must rise, so "3/3" and "7/3" fail. In
    // mekuriNum_WinNum the first number must be above 0 and below the second, so "0/10" and
    // "10/10" fail. A value of the wrong type or under an unknown key is a fault too.
    const Case cases[] = {
        {key::SouTensuu, -40, true},
        {key::SouTensuu, std::string("10"), false},
        {key::MyTouroku, std::string(""), true},
        {key::MyTouroku, std::string("12/305/7/12"), true},
        {key::MyTouroku, std::string("3000"), false},
        {key::MyTouroku, std::string("12//7"), false},
        {key::MyTouroku, std::string("012"), false},
        {key::MyTouroku, std::string("7/"), false},
        {key::GameLevel, 17, true},
        {key::GameLevel, 18, false},
        {key::GameLevel, -1, false},
        {key::LvClearNum, std::string(""), true},
        {key::LvClearNum, eighteenCounts("2147483647"), true},
        {key::LvClearNum, eighteenCounts("3/3"), false},
        {key::LvClearNum, eighteenCounts("-1"), false},
        {key::GenWorldNum, 50, true},
        {key::GenWorldNum, 51, false},
        {key::BackFromMain, std::string("BackFromMain"), true},
        {key::BackFromMain, std::string("backfrommain"), false},
        {key::NowWorldNum, 49, true},
        {key::NowWorldNum, 50, false},
        {key::GenWorldMekuri, std::string("0/3/7"), true},
        {key::GenWorldMekuri, std::string("3/3"), false},
        {key::GenWorldMekuri, std::string("7/3"), false},
        {key::mekuriNum_WinNum, std::string("7/10"), true},
        {key::mekuriNum_WinNum, std::string("0/10"), false},
        {key::mekuriNum_WinNum, std::string("10/10"), false},
        {key::mekuriNum_WinNum, std::string("1/101"), false},
        {key::beforeDate, std::string("2024/3/7"), true},
        {key::beforeDate, std::string("2024/03/07"), false},
        {key::beforeDate, std::string("2024/13/7"), false},
        {key::beforeDate, std::string("2024/3/32"), false},
        {key::PushSE, std::string("OFF"), true},
        {key::PushSE, std::string("ON"), false},
        {key::PushSE, 0, false},
        {"lexiGrid_Other", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + driver::formatFault(c.key, c.value).value_or("in format"));
        EXPECT_EQ(!driver::formatFault(c.key, c.value).has_value(), c.inFormat);
    }
}

TEST(KeyFormats, AStoreIsCheckedValueByValueAndForTheShownDestination)
{
    engine::PreferenceValues::Map values{{std::string(key::GenWorldNum), 2}, {std::string(key::NowWorldNum), 2}};
    EXPECT_TRUE(driver::formatFaults(values).empty());

    // By itself 3 is a valid NowWorldNum, since even 49 is accepted. It becomes a fault because
    // GenWorldNum is 2, and the bad PushSE text makes the second.
    values[std::string(key::NowWorldNum)] = 3;
    values[std::string(key::PushSE)] = std::string("on");
    EXPECT_EQ(driver::formatFaults(values).size(), 2u);
}

// Each key's value, written under its own type, comes back from the frame record under that key.
TEST(KeyFormats, EveryKeysValueRoundTripsThroughTheFrameRecord)
{
    engine::MemoryPreferences prefs;
    std::vector<engine::PreferenceValue> written;
    for (const driver::ProgressKey& progressKey : driver::progressKeys()) {
        // The first key gets 100, the next 101 and so on, so two values that changed places would
        // show up as a mismatch.
        const int distinct = static_cast<int>(written.size()) + 100;
        if (progressKey.type == driver::ValueType::integer) {
            prefs.setInt(progressKey.key, distinct);
            written.emplace_back(distinct);
        } else {
            // Such texts fit no key's format on purpose or by need: the record has to carry what
            // was stored, whether well formed or not.
            prefs.setString(progressKey.key, "text " + std::to_string(distinct));
            written.emplace_back("text " + std::to_string(distinct));
        }
    }
    TempDirectory dir;
    driver::FrameRecorder(dir.path() / "frames").append({1, driver::progressValues(prefs)});

    const std::vector<driver::RecordedFrame> frames = driver::readFrameRecord(dir.path() / "frames");
    ASSERT_EQ(frames.size(), 1u);
    // Values are matched by position, which relies on progressValues following the order of
    // progressKeys; at() throws if the frame holds fewer values than were written.
    for (std::size_t k = 0; k < written.size(); ++k) {
        EXPECT_EQ(frames[0].values.at(k), written[k]) << driver::progressKeys()[k].key;
    }
}

}  // namespace
