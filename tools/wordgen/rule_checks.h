#pragma once

#include <string>
#include <vector>

#include "tools/wordgen/list_rules.h"
#include "tools/wordgen/violation.h"
#include "tools/wordgen/word_record.h"

namespace wordgen {

// Checks the records of a whole list: their count and numbering, each headword
// against `headwords` (the headword of every word number, line k+1 = word k),
// distinct headwords, and every complete record's columns.
Violations checkWords(const std::vector<WordRecord>& records, const ListRules& rules,
                      const std::vector<std::string>& headwords);

}  // namespace wordgen
