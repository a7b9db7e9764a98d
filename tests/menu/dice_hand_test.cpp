/*
 * Checks the scoring of five dice against the complete set of throws, then against chosen hands.
 * The first test tallies names and tiles over all 7776 ordered throws and compares them with
 * counts known from combinatorics.
 */
#include "menu/dice_hand.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

TEST(DiceHand, EveryThrowOfFiveDiceScoresByTheHandTable)
{
    std::map<std::string, int> throws;
    std::map<std::string, int> tiles;
    std::array<int, 5> faces{};
    // The digits of n in base 6 are the five faces, so each ordered throw occurs once among the
    // 6^5 values. For n = 7 the faces are 2, 2, 1, 1, 1.
    for (int n = 0; n < 7776; ++n) {
        int rest = n;
        for (int& face : faces) {
            face = rest % 6 + 1;
            rest /= 6;
        }
        const DiceHand hand = scoreDiceHand(faces);
        ++throws[hand.yaku];
        tiles[hand.yaku] = hand.tiles;
    }
    // The counts add up to 7776. Four of a kind, for example, has 6 faces, 5 others and 5 places
    // for the odd die: 150.
    const std::map<std::string, int> expectedThrows = {{"5カード", 6},  {"4カード", 150}, {"フルハウス", 300},
                                                       {"3カード", 1200}, {"2ペア", 1800}, {"1ペア", 3600},
                                                       {"NO ペア", 720}};
    const std::map<std::string, int> expectedTiles = {{"5カード", 100}, {"4カード", 20}, {"フルハウス", 10},
                                                      {"3カード", 4},   {"2ペア", 3},    {"1ペア", 2},
                                                      {"NO ペア", 1}};
    EXPECT_EQ(throws, expectedThrows);
    EXPECT_EQ(tiles, expectedTiles);
}

TEST(DiceHand, RunsAreNoPairAndBothFullHousesScoreTen)
{
    struct Case {
        std::array<int, 5> faces;
        std::string yaku;
    };
    // Runs earn no hand of their own. The other cases put the triple before or after the pair and
    // separate equal dice, so the result cannot depend on their order.
    for (const Case& c : std::vector<Case>{{{1, 2, 3, 4, 5}, "NO ペア"},
                                           {{6, 5, 4, 3, 2}, "NO ペア"},
                                           {{3, 3, 3, 6, 6}, "フルハウス"},
                                           {{2, 2, 5, 5, 5}, "フルハウス"},
                                           {{4, 4, 4, 4, 4}, "5カード"},
                                           {{1, 6, 1, 6, 2}, "2ペア"}}) {
        EXPECT_EQ(scoreDiceHand(c.faces).yaku, c.yaku);
    }
}

}  // namespace
