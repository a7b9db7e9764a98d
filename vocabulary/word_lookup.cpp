/*
 * Throws for unknown word numbers and fetches a word's pronunciation template through the shared
 * lookup.
 */
#include "vocabulary/word_lookup.h"

#include <stdexcept>
#include <string>

void noSuchWord(int wordNumber)
{
    throw std::out_of_range("no word number " + std::to_string(wordNumber));
}

const engine::ObjectTemplate& pronunciationOf(ListConect& lookup, int wordNumber)
{
    // Checks the number and refreshes pickupOnseiObj, which would otherwise still hold an earlier
    // word's template.
    lookUpWord(lookup, wordNumber);
    return *lookup.pickupOnseiObj;
}
