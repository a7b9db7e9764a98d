/*
 * Passes a word number to the scene's lookup in pickupNum and reads the results from the lookup's
 * own members.
 */
#include "menu/word_lookup.h"

#include <stdexcept>
#include <string>

namespace {

void resolve(ListConect& lookup, int wordNumber)
{
    // A pointer still null after the call means the number was not found.
    lookup.pickupTangos = nullptr;
    lookup.pickupNum = wordNumber;
    lookup.PickUpTangoGet();
    if (lookup.pickupTangos == nullptr) {
        throw std::out_of_range("no word number " + std::to_string(wordNumber));
    }
}

}  // namespace

const WordEntry& lookUpWord(ListConect& lookup, int wordNumber)
{
    resolve(lookup, wordNumber);
    return *lookup.pickupTangos;
}

const engine::ObjectTemplate& pronunciationOf(ListConect& lookup, int wordNumber)
{
    resolve(lookup, wordNumber);
    return *lookup.pickupOnseiObj;
}
