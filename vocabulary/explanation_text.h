#pragma once

#include <string>

#include "vocabulary/word_entry.h"

// What an explanation panel shows of a word: the headword as its title and, as its body, the
// meanings, the inflected forms and the examples under red headings, with every part-of-speech
// line (opened by "『") in blue. The body begins and ends with a line feed.
struct Explanation {
    std::string title;
    std::string body;
};

Explanation KaisetsuTextGet(const WordEntry& entry);
