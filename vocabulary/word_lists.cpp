/*
 * Copies a table's entries into a vector; the texts themselves stay shared views.
 */
#include "vocabulary/word_lists.h"

#include "vocabulary/word_tables.h"

std::vector<WordEntry> buildWordList(int listNumber)
{
    const auto table = authoredWordTable(listNumber);
    return {table.begin(), table.end()};
}
