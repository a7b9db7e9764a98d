#pragma once

#include "tools/wordgen/list_rules.h"
#include "tools/wordgen/violation.h"
#include "tools/wordgen/word_record.h"

namespace wordgen {

// Checks the columns of one complete record of list `rules.list`: headword,
// gloss, meanings, forms and examples, each against the shared rules and the
// list's own. `word` is the record's place in the numbering.
void checkEntry(const WordRecord& record, int word, const ListRules& rules, Violations& out);

}  // namespace wordgen
