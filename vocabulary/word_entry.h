#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// One word of the vocabulary: six texts, by column. The texts are program
// constants, so an entry and its views stay valid for the program's life.
using WordEntry = std::array<std::string_view, 6>;

enum WordColumn : std::size_t {
    numberText = 0,  // the word number as unpadded decimal text
    headword = 1,    // the English word, with its case
    gloss = 2,       // short Japanese translation, one line
    meanings = 3,    // senses in part-of-speech sections
    forms = 4,       // inflected forms in part-of-speech sections
    examples = 5,    // example sentences, each followed by its translation
};
