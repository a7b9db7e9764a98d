#pragma once

#include <vector>

#include "engine/object.h"
#include "vocabulary/pronunciation_lists.h"
#include "vocabulary/word_entry.h"
#include "vocabulary/word_lists.h"

// The array of list N (1 to 10) among the components of an object, found by type. Throws
// engine::MissingComponent when the object lacks that list, std::out_of_range for another N.
std::vector<WordEntry>& wordListOn(engine::Object& holder, int listNumber);
std::vector<PronunciationTemplate>& pronunciationListOn(engine::Object& holder, int listNumber);

// Adds List1 to List10, each with its table.
void addWordLists(engine::Object& holder);
// Adds OnseiList1 to OnseiList10, empty.
void addPronunciationLists(engine::Object& holder);
