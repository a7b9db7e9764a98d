/*
 * Builds and checks word data texts for the generator's tests. listText() joins one record for
 * each word of a list, either a plain record shaped by that list's rules or a replacement given by
 * the test. recordText() turns a table entry back into the file format, and checkText() sends a
 * text through the parser and then the rule checks. Headwords come from the word tables, so plain
 * records carry real, distinct ones.
 */
#include "words_fixture.h"

#include <algorithm>
#include <sstream>

#include "tools/wordgen/list_rules.h"
#include "tools/wordgen/rule_checks.h"
#include "tools/wordgen/words_parser.h"
#include "vocabulary/word_tables.h"

namespace {

bool listed(const std::vector<int>& words, int word) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

// Writes as escapes what may not stand literally in a data file: a space at either end of a line,
// and U+3000 and U+301C anywhere. "a b " becomes "a b{U+0020}"; the inner space stays. Both
// characters take three bytes in UTF-8, hence the steps of 3, and other text is copied byte by
// byte.
std::string escapedLine(const std::string& line) {
    std::string out;
    for (std::size_t i = 0; i < line.size();) {
        bool edge = i == 0 || i + 1 == line.size();
        if (line[i] == ' ' && edge) {
            out += "{U+0020}";
            ++i;
        } else if (line.compare(i, 3, "\u3000") == 0) {
            out += "{U+3000}";
            i += 3;
        } else if (line.compare(i, 3, "\u301C") == 0) {
            out += "{U+301C}";
            i += 3;
        } else {
            out += line[i++];
        }
    }
    return out;
}

void appendLines(std::string& out, const std::string& tag, std::string_view column) {
    std::istringstream lines{std::string(column)};
    // getline yields no line for an empty column and no extra one after a final newline.
    for (std::string line; std::getline(lines, line);) out += tag + escapedLine(line) + "\n";
}

// A record that every rule of its list accepts.
std::string plainRecord(const wordgen::ListRules& rules, int word) {
    std::string headword = tableHeadwords().at(word);
    // The gloss also serves as the noun sense below, which satisfies the rule that some number
    // words repeat their gloss at the start of the noun section.
    std::string gloss = "テスト";
    for (const auto& number : rules.numberGlosses) {
        if (number.word == word) gloss = std::string(number.numeral) + "{U+3000}";
    }
    std::string out = "word " + std::to_string(word) + " " + headword + "\ngloss " + gloss +
                      "\nmean  『名詞』\nmean  " + gloss + "\nform  『名詞』\nform  {U+0020}\n";
    int pairs = listed(rules.threePairWords, word) ? 3 : listed(rules.twoPairWords, word) ? 2 : 1;
    for (int i = 0; i < pairs; ++i) out += "ex    ●A test.\nex    〇テスト。\n";
    // Must follow the last pair: a continuation line is accepted only directly after a
    // translation.
    if (listed(rules.continuationWords, word)) out += "ex    続き。\n";
    return out;
}

}  // namespace

const std::vector<std::string>& tableHeadwords() {
    // Filled on the first call and kept for the rest of the program, so the reference stays valid.
    // The lists are appended in order, which makes the index equal to the word number.
    static const std::vector<std::string> headwords = [] {
        std::vector<std::string> all;
        for (int list = 1; list <= 10; ++list) {
            for (const WordEntry& entry : authoredWordTable(list)) all.emplace_back(entry[headword]);
        }
        return all;
    }();
    return headwords;
}

std::string recordText(const WordEntry& entry) {
    std::string out = "word " + std::string(entry[numberText]) + " " + std::string(entry[headword]) + "\n";
    appendLines(out, "gloss ", entry[gloss]);
    appendLines(out, "mean  ", entry[meanings]);
    appendLines(out, "form  ", entry[forms]);
    appendLines(out, "ex    ", entry[examples]);
    return out;
}

// Records are separated by one blank line, with none after the last. Replacements go in unchanged
// and must bring their own final newline; numbers outside the list are ignored.
std::string listText(int list, const std::map<int, std::string>& replaced) {
    const auto& rules = wordgen::listRules(list);
    std::string out;
    for (int word = rules.firstWord(); word < rules.firstWord() + wordgen::kEntriesPerList; ++word) {
        if (word > rules.firstWord()) out += "\n";
        auto at = replaced.find(word);
        out += at == replaced.end() ? plainRecord(rules, word) : at->second;
    }
    return out;
}

int lineOf(const std::string& text, const std::string& start) {
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Lines count from 1, which leaves 0 free to mean that nothing was found.
        ++number;
        if (line.starts_with(start)) return number;
    }
    return 0;
}

wordgen::Violations checkText(int list, const std::string& text) {
    auto parsed = wordgen::parseWords(text);
    // Parser violations come first, then those of the rules; tests that look at violations[0]
    // depend on this order.
    auto violations = parsed.violations;
    auto more = wordgen::checkWords(parsed.records, wordgen::listRules(list));
    violations.insert(violations.end(), more.begin(), more.end());
    return violations;
}

std::string describe(const wordgen::Violations& violations) {
    std::ostringstream out;
    wordgen::printViolations(out, "words", violations);
    return out.str();
}
