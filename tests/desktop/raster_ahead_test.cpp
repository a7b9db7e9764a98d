/*
 * Checks bitmaps made ahead of need on other threads. Jobs are added under a key and a source,
 * start() sets them going, and take() hands over a result or rethrows its failure. Sources are
 * told apart by address, and jobs of one source must not overlap.
 */
#include "desktop/raster_ahead.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <stdexcept>
#include <string>

namespace desktop {
namespace {

Cropped bitmapOf(std::uint32_t pixel) { return {{1, 1, {pixel}}}; }

TEST(RasterAhead, MakesEachKeyOnceAndHandsItOverOnce)
{
    // Entries are created before the jobs start, so workers just look them up and never alter the
    // map; the counters are atomic because the workers raise them.
    std::map<std::string, std::atomic<int>> made;
    for (const char* key : {"a", "b", "c"}) made[key] = 0;
    RasterAhead ahead;
    const int first = 0;
    const int second = 0;
    auto job = [&](const char* key, std::uint32_t pixel) {
        return [&made, key, pixel] {
            ++made.at(key);
            return bitmapOf(pixel);
        };
    };
    ahead.add(&first, "a", job("a", 1));
    ahead.add(&first, "b", job("b", 2));
    ahead.add(&second, "c", job("c", 3));
    // The key is already queued, so this job is dropped although its source differs: "a" must
    // yield pixel 1, not 9.
    ahead.add(&second, "a", job("a", 9));
    ahead.start();
    for (const auto& [key, pixel] : std::map<std::string, std::uint32_t>{{"c", 3}, {"a", 1}, {"b", 2}}) {
        const std::optional<Cropped> bitmap = ahead.take(key);
        ASSERT_TRUE(bitmap) << key;
        EXPECT_EQ(bitmap->bitmap.pixels.front(), pixel) << key;
        EXPECT_FALSE(ahead.take(key)) << key;
    }
    for (const auto& [key, count] : made) EXPECT_EQ(count, 1) << key;
    EXPECT_FALSE(ahead.take("never asked for"));
}

// A source (an SVG handle) may be used by one thread at a time.
TEST(RasterAhead, MakesTheBitmapsOfOneSourceInTurn)
{
    constexpr int sources = 3;
    std::atomic<int> busy[sources] = {};
    std::atomic<int> overlaps = 0;
    RasterAhead ahead;
    for (int s = 0; s < sources; ++s) {
        for (int k = 0; k < 4; ++k) {
            ahead.add(&busy[s], std::to_string(s) + "/" + std::to_string(k), [&, s] {
                // The old value is nonzero just when another job of the same source is still
                // running.
                if (busy[s]++ != 0) ++overlaps;
                // Volatile keeps the loop from being optimised away, so a job lasts long enough
                // for an overlap to show.
                volatile unsigned work = 0;
                for (unsigned i = 0; i < 200000; ++i) work = work + i;
                --busy[s];
                return bitmapOf(0);
            });
        }
    }
    ahead.start();
    ahead.finish();
    EXPECT_EQ(overlaps, 0);
    // Results not taken by the time finish() returns are no longer handed out.
    EXPECT_FALSE(ahead.take("0/0"));
}

TEST(RasterAhead, AFailedMakingIsRethrownOnceAndTheRestOfItsSourceIsMadeAgainByTheCaller)
{
    const int source = 0;
    RasterAhead ahead;
    // The return type is spelled out because a body that just throws would be deduced as void.
    ahead.add(&source, "bad", []() -> Cropped { throw std::runtime_error("no memory"); });
    ahead.add(&source, "after", [] { return bitmapOf(7); });
    ahead.start();
    EXPECT_THROW(ahead.take("bad"), std::runtime_error);
    // Queued behind the failure on the same source, it yields nothing and no second exception,
    // which tells the caller to make it itself.
    EXPECT_FALSE(ahead.take("after"));
}

}  // namespace
}  // namespace desktop
