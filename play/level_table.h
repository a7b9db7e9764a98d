#pragma once

#include <span>

// One row of the level table: the grid a level plays on and its tuning.
struct LevelRow {
    int panel;           // grid panel and cell array 0 to 7
    int wakuSuu;         // grid width w
    std::span<const int> startBlock;  // cells from which the first word's start cell is drawn
    int MaxMojiSuu;      // longest word allowed
    int tangoAllSuu;     // words in a puzzle
    int mojiSize;        // letter size in the cells and on the tiles
    int saikouTensuu;    // full value of one word
};

inline constexpr int kLevelCount = 18;

// The row of GameLevel 0 to 17 (levels 1 to 18 on screen). Throws std::out_of_range for any
// other level.
const LevelRow& levelRow(int gameLevel);
