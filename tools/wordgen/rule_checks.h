#pragma once

#include <string>
#include <vector>

#include "tools/wordgen/list_rules.h"
#include "tools/wordgen/violation.h"
#include "tools/wordgen/word_record.h"

namespace wordgen {

// Checks the records of a whole list: their count and numbering, distinct
// headwords, and every complete record's columns.
Violations checkWords(const std::vector<WordRecord>& records, const ListRules& rules);

}  // namespace wordgen
