/*
 * Checks a whole list against its rules and returns the violations ordered by line. `checkWords`
 * derives each word number from the record's position, compares it with the written one, looks for
 * repeated headwords and leaves the columns to `checkEntry`.
 */
#include "tools/wordgen/rule_checks.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "tools/wordgen/entry_checks.h"

namespace wordgen {
namespace {

std::string lowerCased(std::string text) {
    // The lambda takes an unsigned char because `std::tolower` is undefined for negative values,
    // which bytes above 0x7F can be as plain char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// "0" and "605" pass; "", "007" and "6a" do not.
bool isUnpaddedDecimal(const std::string& text) {
    bool digits = !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    return digits && (text.size() == 1 || text.front() != '0');
}

void checkNumbering(const WordRecord& record, int word, Violations& out) {
    if (!isUnpaddedDecimal(record.numberText)) {
        out.push_back({record.line, record.numberText, "number-text", "a word number is unpadded decimal digits"});
    } else if (record.numberText != std::to_string(word)) {
        out.push_back({record.line, record.numberText, "word-number",
                       "this record stands where word " + std::to_string(word) + " belongs"});
    }
}

}  // namespace

Violations checkWords(const std::vector<WordRecord>& records, const ListRules& rules) {
    Violations out;
    std::map<std::string, std::string> seen;  // lower-cased headword -> number
    for (std::size_t i = 0; i < records.size(); ++i) {
        const WordRecord& record = records[i];
        // In list 3 the record at index 5 must be word 605. A left-out record therefore shifts the
        // expected number of all those after it.
        int word = rules.firstWord() + static_cast<int>(i);
        checkNumbering(record, word, out);
        // `emplace` keeps the first entry, so a third copy is also reported against the first.
        // "March" and "march" count as the same headword.
        auto [at, fresh] = seen.emplace(lowerCased(record.headword), record.numberText);
        if (!fresh) {
            out.push_back({record.line, record.numberText, "headword-duplicate",
                           "\"" + record.headword + "\" is also word " + at->second});
        }
        if (record.complete) checkEntry(record, word, rules, out);
    }
    if (records.size() != kEntriesPerList) {
        int line = records.empty() ? 1 : records.back().line;
        out.push_back({line, "?", "record-count",
                       "a list holds 300 records, this file " + std::to_string(records.size())});
    }
    // Stability keeps violations of the same line in the order they were found.
    std::stable_sort(out.begin(), out.end(), [](const Violation& a, const Violation& b) { return a.line < b.line; });
    return out;
}

}  // namespace wordgen
