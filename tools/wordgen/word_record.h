#pragma once

#include <string>
#include <vector>

// One record of a word data file, with the file line of every value so that
// a broken rule can be reported where it stands.
namespace wordgen {

struct TextLine {
    std::string text;  // UTF-8, escapes resolved
    int line = 0;
};

struct WordRecord {
    int line = 0;  // line of the `word` tag
    std::string numberText;
    std::string headword;
    TextLine gloss;
    std::vector<TextLine> meanings;
    std::vector<TextLine> forms;
    std::vector<TextLine> examples;
    bool complete = false;  // every tag was present, in order
};

// The lines of a column joined by one line feed.
std::string joinedColumn(const std::vector<TextLine>& lines);

}  // namespace wordgen
