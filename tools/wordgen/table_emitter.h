#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/wordgen/word_record.h"

namespace wordgen {

// The C++ source of list `list`'s constant table, defining
// `std::span<const WordEntry> authoredListN()` (N = `list`). The source is
// plain ASCII: other bytes are written as octal escapes. Equal texts share one
// constant.
std::string emitTable(const std::vector<WordRecord>& records, int list, std::string_view sourceName);

// `text` as a C++ string literal.
std::string cppLiteral(std::string_view text);

}  // namespace wordgen
