/*
 * Builds a column's text with separators only between lines, so an empty column gives an empty
 * string.
 */
#include "tools/wordgen/word_record.h"

namespace wordgen {

std::string joinedColumn(const std::vector<TextLine>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += '\n';
        text += lines[i].text;
    }
    return text;
}

}  // namespace wordgen
