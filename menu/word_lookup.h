#pragma once

#include "engine/object_template.h"
#include "vocabulary/list_conect.h"
#include "vocabulary/word_entry.h"

// The entry and the pronunciation template of a word through the scene's lookup. Throws
// std::out_of_range for a number the lookup does not resolve, so an earlier lookup's output is
// never taken for this word's.
const WordEntry& lookUpWord(ListConect& lookup, int wordNumber);
const engine::ObjectTemplate& pronunciationOf(ListConect& lookup, int wordNumber);
