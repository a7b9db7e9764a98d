#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/wordgen/violation.h"
#include "vocabulary/word_entry.h"

// Builds word data text for the generator's tests.

// The headword of every word number, as the word tables hold it.
const std::vector<std::string>& tableHeadwords();

// `entry` as one record of a data file, with the escapes the format asks for.
std::string recordText(const WordEntry& entry);

// A whole, valid data file of list `list`; the records of the words in
// `replaced` are given instead.
std::string listText(int list, const std::map<int, std::string>& replaced = {});

// Parses and checks `text` as list `list`.
wordgen::Violations checkText(int list, const std::string& text);

// The number of the first line of `text` that begins with `start`; 0 if none.
int lineOf(const std::string& text, const std::string& start);

std::string describe(const wordgen::Violations& violations);
