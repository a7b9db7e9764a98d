#pragma once

#include <array>
#include <string>

// A throw of the slot machine's five dice scored as a poker hand: the name shown and the cover
// tiles it wins. Five different faces, runs included, are the no-pair hand.
struct DiceHand {
    std::string yaku;
    int tiles = 0;
};

// Faces are 1 to 6.
DiceHand scoreDiceHand(const std::array<int, 5>& faces);
