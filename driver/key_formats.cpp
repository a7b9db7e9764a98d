/*
 * Checks stored progress values against one table, rules(), which gives each key its type and a
 * predicate for its value. progressKeys() takes its list from the same table, so the order of the
 * rows is also the order of the fields in a frame record, and moving a row changes how existing
 * records are read. formatFault() looks up one key and tests its value; formatFaults() does so for
 * a whole store and then compares two keys with each other.
 */
#include "driver/key_formats.h"

#include <algorithm>
#include <charconv>
#include <functional>

#include "menu/progress_keys.h"

namespace driver {
namespace {

namespace key = progress::key;

// A number of a text key: digits only, no leading zero, fits an int.
std::optional<int> number(std::string_view text)
{
    if (text.empty() || (text.size() > 1 && text[0] == '0')) return std::nullopt;
    // from_chars would accept a minus sign for an int, so the digits are checked first. "0"
    // passes, while "07" has already been turned away and "-7" fails here.
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Digits alone can still be too large: 2147483648 does not fit a 32-bit int and gives nullopt.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The numbers of a non-empty integer list, or nullopt when any part is not a number.
std::optional<std::vector<int>> integerList(std::string_view text)
{
    if (text.empty()) return std::nullopt;
    std::vector<int> numbers;
    // "2024/5/17" gives 2024, 5 and 17. A slash at either end or two in a row leaves an empty
    // part, which number() refuses, so "3/" is no list.
    for (std::size_t begin = 0;;) {
        const std::size_t slash = text.find('/', begin);
        const std::optional<int> part = number(text.substr(begin, slash - begin));
        if (!part) return std::nullopt;
        numbers.push_back(*part);
        if (slash == std::string_view::npos) return numbers;
        begin = slash + 1;
    }
}

bool allWithin(const std::vector<int>& numbers, int low, int high)
{
    return std::all_of(numbers.begin(), numbers.end(), [&](int n) { return n >= low && n <= high; });
}

using IntRule = std::function<bool(int)>;
using TextRule = std::function<bool(std::string_view)>;

IntRule between(int low, int high)
{
    return [=](int value) { return value >= low && value <= high; };
}

// "" or an integer list that `rule` accepts.
TextRule emptyOrList(std::function<bool(const std::vector<int>&)> rule)
{
    return [rule = std::move(rule)](std::string_view text) {
        // Accepted before parsing, because integerList() refuses an empty text.
        if (text.empty()) return true;
        const std::optional<std::vector<int>> numbers = integerList(text);
        return numbers && rule(*numbers);
    };
}

// The returned rule keeps only a view of `only`, so the text behind it must outlive the rule; the
// string literals passed in the table do.
TextRule emptyOr(std::string_view only)
{
    return [only](std::string_view text) { return text.empty() || text == only; };
}

// Only the predicate that matches key.type is set. The other is an empty std::function, which
// throws when called, so callers must choose by type.
struct Rule {
    ProgressKey key;
    IntRule integer;
    TextRule text;
};

const std::vector<Rule>& rules()
{
    static const std::vector<Rule> all{
        {{key::SouTensuu, ValueType::integer}, [](int) { return true; }, {}},
        {{key::MyTouroku, ValueType::text},
         {},
         emptyOrList([](const auto& n) { return allWithin(n, 0, progress::kWordCount - 1); })},
        {{key::GameLevel, ValueType::integer}, between(0, progress::kLevelCount - 1), {}},
        {{key::LvClearNum, ValueType::text},
         {},
         emptyOrList([](const auto& n) { return n.size() == progress::kLevelCount; })},
        {{key::GenWorldNum, ValueType::integer}, between(0, progress::kDestinationCount), {}},
        {{key::BackFromMain, ValueType::text}, {}, emptyOr("BackFromMain")},
        {{key::NowWorldNum, ValueType::integer}, between(0, progress::kDestinationCount - 1), {}},
        {{key::GenWorldMekuri, ValueType::text},
         {},
         emptyOrList([](const auto& n) {
             // adjacent_find looks for a neighbour pair that does not rise, so the list must be
             // strictly increasing: 1/3/4 passes, 1/3/3 and 3/1 do not.
             return std::adjacent_find(n.begin(), n.end(), std::greater_equal<>()) == n.end();
         })},
        {{key::mekuriNum_WinNum, ValueType::text},
         {},
         emptyOrList([](const auto& n) {
             // Exactly two numbers, the first at least 1 and below the second: 2/5 passes if
             // kMaxWinTiles is at least 5, while 5/5 fails.
             return n.size() == 2 && n[0] >= 1 && n[0] < n[1] && n[1] <= progress::kMaxWinTiles;
         })},
        {{key::beforeDate, ValueType::text},
         {},
         emptyOrList([](const auto& n) {
             // The size is tested first, so the indexing that follows stays within the list.
             // 2024/5/17 passes, 2024/13/1 does not.
             return n.size() == 3 && n[0] >= 1 && n[1] >= 1 && n[1] <= 12 && n[2] >= 1 && n[2] <= 31;
         })},
        {{key::PushSE, ValueType::text}, {}, emptyOr("OFF")},
    };
    return all;
}

std::string shown(const engine::PreferenceValue& value)
{
    if (const int* number = std::get_if<int>(&value)) return "the integer " + std::to_string(*number);
    return "the text \"" + std::get<std::string>(value) + "\"";
}

}  // namespace

const std::array<ProgressKey, 11>& progressKeys()
{
    static const std::array<ProgressKey, 11> keys = [] {
        std::array<ProgressKey, 11> list{};
        // The array has exactly as many places as the table has rows. One more row without a
        // larger array would be written past its end; one fewer would leave an empty key at the
        // end.
        std::transform(rules().begin(), rules().end(), list.begin(), [](const Rule& r) { return r.key; });
        return list;
    }();
    return keys;
}

std::optional<std::string> formatFault(std::string_view key, const engine::PreferenceValue& value)
{
    const auto rule = std::find_if(rules().begin(), rules().end(), [&](const Rule& r) { return r.key.key == key; });
    if (rule == rules().end()) return std::string(key) + " is not a progress key";
    // The held type is tested before std::get, so a value of the wrong type is reported as a fault
    // instead of throwing bad_variant_access.
    const bool fits = rule->key.type == ValueType::integer
                          ? std::holds_alternative<int>(value) && rule->integer(std::get<int>(value))
                          : std::holds_alternative<std::string>(value) && rule->text(std::get<std::string>(value));
    if (fits) return std::nullopt;
    return std::string(key) + " holds " + shown(value) + ", which is out of its format";
}

std::vector<std::string> formatFaults(const engine::PreferenceValues::Map& values)
{
    std::vector<std::string> faults;
    for (const auto& [key, value] : values) {
        if (std::optional<std::string> fault = formatFault(key, value)) faults.push_back(std::move(*fault));
    }
    // A key that is missing or holds no integer counts as 0 here.
    const auto intOf = [&](std::string_view key) {
        const auto found = values.find(key);
        const int* number = found == values.end() ? nullptr : std::get_if<int>(&found->second);
        return number ? *number : 0;
    };
    // Equal numbers are fine. A shown 3 with 2 completed is a fault, and so is a shown 1 when the
    // completed count is missing, since 1 > 0.
    if (intOf(key::NowWorldNum) > intOf(key::GenWorldNum)) {
        faults.push_back("the shown destination " + std::to_string(intOf(key::NowWorldNum)) +
                         " lies beyond the completed ones (" + std::to_string(intOf(key::GenWorldNum)) + ")");
    }
    return faults;
}

}  // namespace driver
