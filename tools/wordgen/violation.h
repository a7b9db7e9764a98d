#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace wordgen {

// One broken rule: where, which word, the rule's name and what is wrong.
struct Violation {
    int line = 0;
    std::string word;  // the record's number as written, "?" outside a record
    std::string rule;
    std::string message;
};

using Violations = std::vector<Violation>;

// Writes `FILE:LINE: word NUMBER: RULE: message`, one a line.
void printViolations(std::ostream& out, const std::string& file, const Violations& violations);

}  // namespace wordgen
