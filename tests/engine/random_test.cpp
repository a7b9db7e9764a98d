/*
 * Tests two sources of random numbers: one that draws from a seed and one that replays answers
 * queued in advance. The seeded tests check range limits and repeatability, with fixed seeds so
 * that a failure can be reproduced. The scripted tests queue expected calls with their answers,
 * then make matching or differing calls and inspect the values or the error text.
 */
#include "engine/services/scripted_random.h"
#include "engine/services/seeded_random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

TEST(SeededRandom, IntegersStayInTheHalfOpenRangeAndReachEveryValue)
{
    struct Case {
        int min;
        int max;
        std::set<int> values;
    };
    // The upper bound is excluded, so {0, 3} gives 0 to 2. An empty or reversed range gives min:
    // {7, 7} yields 7 and {9, 2} yields 9.
    const std::vector<Case> cases = {
        {0, 3, {0, 1, 2}}, {-2, 1, {-2, -1, 0}}, {7, 8, {7}}, {7, 7, {7}}, {9, 2, {9}},
    };
    SeededRandom random(12345);
    for (const Case& c : cases) {
        std::set<int> seen;
        // With at most three possible values, 300 draws make missing one of them vanishingly
        // unlikely.
        for (int i = 0; i < 300; ++i) seen.insert(random.rangeInt(c.min, c.max));
        EXPECT_EQ(seen, c.values) << c.min << ", " << c.max;
    }
}

TEST(SeededRandom, FloatsStayInTheClosedRange)
{
    struct Case {
        float min;
        float max;
    };
    SeededRandom random(12345);
    for (const Case c : {Case{-0.5f, 0.5f}, Case{2.0f, 2.0f}, Case{1.0f, -1.0f}}) {
        // The bounds may come in reverse, as in {1, -1}, so they are sorted before comparing.
        const float low = std::min(c.min, c.max);
        const float high = std::max(c.min, c.max);
        for (int i = 0; i < 300; ++i) {
            const float value = random.rangeFloat(c.min, c.max);
            ASSERT_GE(value, low);
            ASSERT_LE(value, high);
        }
    }
}

TEST(SeededRandom, FloatsReachBothEndsOfTheRange)
{
    // Seeds whose first draw is the highest and the lowest of the generator's outputs.
    constexpr std::uint32_t highSeed = 16536550;
    constexpr std::uint32_t lowSeed = 79853520;
    // The comparison is exact: the highest draw must return max itself, without a rounding error
    // in scaling past or short of it.
    EXPECT_EQ(SeededRandom(highSeed).rangeFloat(-2.5f, 0.7f), 0.7f);
    EXPECT_EQ(SeededRandom(lowSeed).rangeFloat(-2.5f, 0.7f), -2.5f);
    // In a reversed range the highest draw still maps to the second argument, here -1.
    EXPECT_EQ(SeededRandom(highSeed).rangeFloat(1.0f, -1.0f), -1.0f);
}

TEST(SeededRandom, TheSameSeedGivesTheSameSequence)
{
    SeededRandom first(99);
    SeededRandom second(99);
    for (int i = 0; i < 50; ++i) {
        // Integer and float draws alternate, so both kinds must advance the generator equally in
        // the two objects.
        ASSERT_EQ(first.rangeInt(0, 1000), second.rangeInt(0, 1000));
        ASSERT_EQ(first.rangeFloat(0.0f, 1.0f), second.rangeFloat(0.0f, 1.0f));
    }
}

TEST(ScriptedRandom, AnswersQueuedCallsInOrder)
{
    ScriptedRandom random;
    random.expectInt(0, 3, 2);
    random.expectFloat(-0.5f, 0.5f, 0.25f);
    // An empty range has min as its one possible answer, so 5 is accepted here.
    random.expectInt(5, 5, 5);
    EXPECT_EQ(random.pending(), 3u);

    EXPECT_EQ(random.rangeInt(0, 3), 2);
    EXPECT_EQ(random.rangeFloat(-0.5f, 0.5f), 0.25f);
    EXPECT_EQ(random.rangeInt(5, 5), 5);
    EXPECT_EQ(random.pending(), 0u);
}

// Returns the error text, or "no failure" if the call returns normally; that text contains none of
// the expected parts, so a missing error fails the test. Exceptions of other types pass through.
std::string failureOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const std::logic_error& error) {
        return error.what();
    }
    return "no failure";
}

TEST(ScriptedRandom, FailsLoudlyOnACallThatWasNotExpected)
{
    struct Case {
        const char* name;
        std::function<void(ScriptedRandom&)> call;
        std::vector<std::string> message;
    };
    const std::vector<Case> cases = {
        {"other kind", [](ScriptedRandom& r) { r.rangeFloat(0.0f, 3.0f); },
         {"expected rangeInt(0, 3) -> 1", "asked for rangeFloat(0, 3)"}},
        {"other min", [](ScriptedRandom& r) { r.rangeInt(1, 3); },
         {"expected rangeInt(0, 3) -> 1", "asked for rangeInt(1, 3)"}},
        {"other max", [](ScriptedRandom& r) { r.rangeInt(0, 4); },
         {"expected rangeInt(0, 3) -> 1", "asked for rangeInt(0, 4)"}},
        {"nothing left",
         [](ScriptedRandom& r) {
             // Uses up the single queued answer, so the float call after it finds the queue empty.
             r.rangeInt(0, 3);
             r.rangeFloat(-0.5f, 0.5f);
         },
         {"nothing queued", "asked for rangeFloat(-0.5, 0.5)"}},
    };
    for (const Case& c : cases) {
        // A new object per case, since a call may consume the queued answer.
        ScriptedRandom random;
        random.expectInt(0, 3, 1);
        const std::string message = failureOf([&] { c.call(random); });
        for (const std::string& part : c.message) {
            EXPECT_NE(message.find(part), std::string::npos) << c.name << ": " << message;
        }
    }
}

TEST(ScriptedRandom, RefusesAValueTheRangeCannotGive)
{
    ScriptedRandom random;
    // 3 is the excluded upper bound of (0, 3). Below, (4, 4) can give just 4, and 1.5 lies beyond
    // the float range.
    EXPECT_THROW(random.expectInt(0, 3, 3), std::logic_error);
    EXPECT_THROW(random.expectInt(4, 4, 3), std::logic_error);
    EXPECT_THROW(random.expectFloat(0.0f, 1.0f, 1.5f), std::logic_error);
    // A refused answer must not stay in the queue, or later calls would be matched against it.
    EXPECT_EQ(random.pending(), 0u);
}

}  // namespace
}  // namespace engine
