#pragma once

#include <span>

#include "vocabulary/word_entry.h"

// The authored table of word list `listNumber` (1 to 10): 300 entries, entry i
// being word 300 * (listNumber - 1) + i. Throws std::out_of_range for any
// other number.
std::span<const WordEntry> authoredWordTable(int listNumber);
