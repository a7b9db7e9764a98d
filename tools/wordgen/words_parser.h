#pragma once

#include <string_view>

#include "tools/wordgen/violation.h"
#include "tools/wordgen/word_record.h"

// Reads the text of a word data file into records. Breaks of the file format
// (tags, their order, escapes, characters that must be escaped) are reported
// as violations; the records found are kept so later checks can go on.
namespace wordgen {

struct ParsedWords {
    std::vector<WordRecord> records;
    Violations violations;
};

ParsedWords parseWords(std::string_view text);

}  // namespace wordgen
