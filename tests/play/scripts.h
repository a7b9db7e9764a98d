#pragma once

#include "engine/services/scripted_random.h"

// Draws of the play screen in the order it makes them, for scripted tests.

struct Draw {
    int min;
    int max;
    int value;
};

// States 1 and 2: the start cell's pick from a block of `blockSize`, the first word's length
// draw, and the pick among the `kept` words of that length.
inline void expectFirstWord(engine::ScriptedRandom& random, int blockSize, int blockPick, Draw length, int kept,
                            int keptPick)
{
    random.expectInt(0, blockSize, blockPick);
    random.expectInt(length.min, length.max, length.value);
    random.expectInt(0, kept, keptPick);
}

// Filling the twelve keys for a word of `length` characters: "a" for every random letter, and
// each key takes the first letter left, so the keys read the word, then "a"s.
inline void expectKeys(engine::ScriptedRandom& random, int length, int keys = 12)
{
    for (int i = length; i < keys; ++i) {
        random.expectInt(0, 26, 0);
    }
    for (int left = keys; left >= 1; --left) {
        random.expectInt(0, left, 0);
    }
}
