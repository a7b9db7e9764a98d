/*
 * Declares the ten functions from which authoredWordTable picks by list number. A span is a view,
 * so calling one copies no entries.
 */
#pragma once

#include <span>

#include "vocabulary/word_entry.h"

// The generated table of each word list.
std::span<const WordEntry> authoredList1();
std::span<const WordEntry> authoredList2();
std::span<const WordEntry> authoredList3();
std::span<const WordEntry> authoredList4();
std::span<const WordEntry> authoredList5();
std::span<const WordEntry> authoredList6();
std::span<const WordEntry> authoredList7();
std::span<const WordEntry> authoredList8();
std::span<const WordEntry> authoredList9();
std::span<const WordEntry> authoredList10();
