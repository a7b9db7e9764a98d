#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/play/play_fixture.h"

// A seed fixes every puzzle that follows it: the words, their cells, how many attempts each took
// and how far the random sequence has gone. These figures were taken from the builder as it is;
// a change that alters any draw or result changes them.

namespace {

constexpr int kBuilds = 30;

struct SeededSequence {
    int level;
    std::uint32_t seed;
    // The headwords of the first puzzle, in placement order.
    std::vector<std::string> firstPuzzle;
    std::uint64_t digest;
};

// FNV-1a over a sequence of integers.
class Digest {
public:
    void add(long long value)
    {
        for (int byte = 0; byte < 8; ++byte) {
            hash_ = (hash_ ^ static_cast<std::uint64_t>((value >> (8 * byte)) & 0xff)) * 0x100000001b3ull;
        }
    }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

// Attempts until one places every word; each attempt is one frame's build.
int buildOnePuzzle(GameController1Probe p)
{
    int attempts = 1;
    while (!p.attempt()) {
        ++attempts;
    }
    return attempts;
}

std::vector<std::string> headwords(GameController1Probe p)
{
    return {p.pickupMojis().begin(), p.pickupMojis().begin() + p.tangoAllSuu()};
}

class SeededBuilds : public testing::TestWithParam<SeededSequence> {};

TEST_P(SeededBuilds, GiveTheSamePuzzlesEveryTime)
{
    const SeededSequence& c = GetParam();
    SeededPlayFixture f({nullptr, c.level, false}, c.seed);
    // Word numbers of every length, so that the word book replaces the full list now and then.
    f.host.services.preferences.setString("lexiGrid_MyTouroku", "5/120/377/901/1500/2222/2999/640/88");
    f.host.step();
    GameController1Probe p = f.probe();
    Digest digest;
    for (int build = 0; build < kBuilds; ++build) {
        digest.add(buildOnePuzzle(p));
        if (build == 0) {
            EXPECT_EQ(headwords(p), c.firstPuzzle);
        }
        for (int number : p.pickupNums()) {
            digest.add(number);
        }
        for (int cell : p.InWakuNumList()) {
            digest.add(cell);
        }
    }
    digest.add(static_cast<long long>(f.host.logLines().size()));
    digest.add(f.host.random.rangeInt(0, 1 << 30));
    EXPECT_EQ(digest.value(), c.digest);
}

INSTANTIATE_TEST_SUITE_P(Levels, SeededBuilds,
                         testing::Values(
                             SeededSequence{0, 11, {"teen", "tree", "edge"}, 12032770692331296044ull},
                             SeededSequence{8, 12, {"never", "easy", "register", "gather", "improve", "deal", "me"},
                                            15141347508543287753ull},
                             SeededSequence{17, 13,
                                            {"poverty", "yourself", "enemy", "slip", "qualify", "lack", "barrel",
                                             "role", "quote", "medicine", "sue", "PC"},
                                            16721367224242249925ull}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level + 1); });

}  // namespace
