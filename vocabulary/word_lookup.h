#pragma once

#include "engine/object_template.h"
#include "vocabulary/list_conect.h"
#include "vocabulary/word_entry.h"

// The entry and the pronunciation template of a word through the scene's lookup, for word numbers
// 0 to listAllSuu - 1. Throws std::out_of_range for any other number or a missing entry, so an
// earlier lookup's output is never taken for this word's.
[[noreturn]] void noSuchWord(int wordNumber);

// Inline: the crossword builder's scans call it for every word number.
[[gnu::always_inline]] inline const WordEntry& lookUpWord(ListConect& lookup, int wordNumber)
{
    // The lookup ignores a number past its lists, which would leave the previous word in place.
    if (wordNumber < 0 || wordNumber >= lookup.listAllSuu) {
        noSuchWord(wordNumber);
    }
    lookup.pickupNum = wordNumber;
    lookup.PickUpTangoGet();
    return *lookup.pickupTangos;
}

const engine::ObjectTemplate& pronunciationOf(ListConect& lookup, int wordNumber);
