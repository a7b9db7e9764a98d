/*
 * Keeps the tuning of the 18 levels in one constant table and hands out its rows by reference
 * after a range check.
 */
#include "play/level_table.h"

#include <stdexcept>
#include <string>

namespace {

// With cells numbered row by row, each block is a corner of its grid: on width 5, cell 6 is row 1,
// column 1, so 0, 1, 5, 6 is two by two.
constexpr std::array<int, 4> kBlock5{0, 1, 5, 6};
constexpr std::array<int, 4> kBlock6{0, 1, 6, 7};
constexpr std::array<int, 4> kBlock7{0, 1, 7, 8};
constexpr std::array<int, 4> kBlock8{0, 1, 8, 9};
constexpr std::array<int, 6> kBlock9{0, 1, 2, 9, 10, 11};
constexpr std::array<int, 6> kBlock10{0, 1, 2, 10, 11, 12};
constexpr std::array<int, 9> kBlock11{0, 1, 2, 11, 12, 13, 22, 23, 24};
constexpr std::array<int, 9> kBlock12{0, 1, 2, 12, 13, 14, 24, 25, 26};

// A row's startBlock only refers to the arrays above, which live as long as the program.
const std::array<LevelRow, kLevelCount> kLevels{{
    {0, 5, kBlock5, 4, 3, 40, 100},
    {0, 5, kBlock5, 4, 4, 40, 100},
    {1, 6, kBlock6, 5, 4, 40, 100},
    {1, 6, kBlock6, 5, 5, 40, 100},
    {2, 7, kBlock7, 6, 5, 36, 120},
    {2, 7, kBlock7, 6, 6, 36, 120},
    {3, 8, kBlock8, 7, 6, 34, 120},
    {3, 8, kBlock8, 7, 7, 34, 120},
    {4, 9, kBlock9, 8, 7, 32, 140},
    {4, 9, kBlock9, 8, 8, 32, 140},
    {5, 10, kBlock10, 9, 8, 30, 140},
    {5, 10, kBlock10, 9, 9, 30, 140},
    {6, 11, kBlock11, 10, 9, 30, 160},
    {6, 11, kBlock11, 10, 10, 30, 160},
    {7, 12, kBlock12, 11, 10, 30, 160},
    {7, 12, kBlock12, 11, 11, 30, 160},
    {7, 12, kBlock12, 12, 11, 30, 180},
    {7, 12, kBlock12, 12, 12, 30, 180},
}};

}  // namespace

const LevelRow& levelRow(int gameLevel)
{
    // Must come before the cast below, which would turn -1 into a huge index.
    if (gameLevel < 0 || gameLevel >= kLevelCount) {
        throw std::out_of_range("no level " + std::to_string(gameLevel));
    }
    return kLevels[static_cast<std::size_t>(gameLevel)];
}
