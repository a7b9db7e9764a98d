/*
 * Prints one line per violation in the order given, led by file and line number.
 */
#include "tools/wordgen/violation.h"

namespace wordgen {

void printViolations(std::ostream& out, const std::string& file, const Violations& violations) {
    for (const auto& v : violations) {
        out << file << ':' << v.line << ": word " << v.word << ": " << v.rule << ": " << v.message
            << '\n';
    }
}

}  // namespace wordgen
