/*
 * Checks one parsed record against the limits common to all lists and the rules of its own list.
 * checkEntry() runs an EntryChecker, which goes through headword, gloss, meanings, forms and
 * examples in turn and then measures the three multi-line columns. Each finding is appended to the
 * caller's violations with its line and rule name, and checking goes on, so one run can report
 * several faults. List differences such as headers, joiners, blank lines and pair counts come from
 * ListRules, looked up by word number where they concern single words.
 */
#include "tools/wordgen/entry_checks.h"

#include <algorithm>
#include <array>

#include "tools/wordgen/forms_notation.h"
#include "tools/wordgen/sections.h"
#include "tools/wordgen/utf8.h"

namespace wordgen {
namespace {

// Except for kMaxPairs, these limits are also spelled out in the messages below, such as "1 to 14
// letters", so a changed value needs its message changed too.
constexpr std::size_t kMaxHeadword = 14;
constexpr std::size_t kMaxMeaningSections = 5;
constexpr std::size_t kMaxSenseLines = 4;
constexpr std::size_t kMaxFormSections = 3;
constexpr std::size_t kMaxPairs = 3;
constexpr std::size_t kMaxLine = 109;

constexpr std::string_view kIdeographicSpace = "\u3000";
constexpr std::string_view kWaveDash = "\u301C";
constexpr std::string_view kSenseSeparator = "、";
constexpr std::string_view kEnglishMark = "●";
constexpr std::string_view kTranslationMark = "\u3007";
constexpr std::string_view kWhiteCircle = "\u25CB";

// maxLength counts code points of the whole joined column, while minLines and maxLines count its
// lines, headers included.
struct ColumnLimits {
    std::string_view name;
    std::size_t maxLength;
    std::size_t minLines;
    std::size_t maxLines;
};

// The 13 lines are a limit of their own: five sections, each with a header and four senses, would
// pass the section checks with 25.
constexpr ColumnLimits kMeaningLimits{"meanings", 115, 2, 13};
// Six lines are three sections of one header and one value line.
constexpr ColumnLimits kFormLimits{"forms", 134, 2, 6};
// Six lines are three pairs without a continuation; a continuation line after three full pairs
// would exceed the limit.
constexpr ColumnLimits kExampleLimits{"examples", 119, 2, 6};

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

bool listed(const std::vector<int>& words, int word) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

// True for an empty line as well, so callers that accept a blank must still look at its exact
// text.
bool isBlank(std::string_view line) {
    while (!line.empty()) {
        if (line.starts_with(' ')) {
            line.remove_prefix(1);
        } else if (line.starts_with(kIdeographicSpace)) {
            line.remove_prefix(kIdeographicSpace.size());
        } else {
            return false;
        }
    }
    return true;
}

// True when `text` right after `mark` starts with a visible character.
bool textFollows(std::string_view line, std::string_view mark) {
    // Needs a line that starts with `mark`, which callers test first; substr() throws if the line
    // is shorter than the mark.
    std::string_view rest = line.substr(mark.size());
    return !rest.empty() && !rest.starts_with(' ') && !rest.starts_with(kIdeographicSpace);
}

// word_ is handed in apart from the record's own number text: the rules are looked up by word_,
// while a violation shows the text the record carries.
class EntryChecker {
public:
    EntryChecker(const WordRecord& record, int word, const ListRules& rules, Violations& out)
        : record_(record), word_(word), rules_(rules), out_(out) {}

    // The checks don't depend on one another; their order only sets the order of the violations.
    // Meanings, forms and examples must each hold at least one line, because front() is used to
    // place column-wide reports.
    void run() {
        checkHeadword();
        checkGloss();
        checkMeanings();
        checkForms();
        checkExamples();
        checkColumn(record_.meanings, kMeaningLimits);
        checkColumn(record_.forms, kFormLimits);
        checkColumn(record_.examples, kExampleLimits);
    }

private:
    void report(int line, std::string_view rule, std::string message) {
        out_.push_back(Violation{line, record_.numberText, std::string(rule), std::move(message)});
    }

    void checkHeadword() {
        const std::string& headword = record_.headword;
        if (headword.empty() || headword.size() > kMaxHeadword) {
            report(record_.line, "headword-length", "a headword has 1 to 14 letters");
        }
        // An empty headword passes this test and is reported for its length alone.
        bool lettersOnly = std::all_of(headword.begin(), headword.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
        });
        if (!lettersOnly) report(record_.line, "headword-chars", "a headword holds only A-Z, a-z and \"-\"");
    }

    void checkGloss() {
        const TextLine& gloss = record_.gloss;
        // Counted in code points, so a kana is 1 although it takes three bytes.
        std::size_t length = codePointCount(gloss.text);
        if (length < 1 || length > rules_.glossMaxLength) {
            report(gloss.line, "gloss-length",
                   "a gloss has 1 to " + std::to_string(rules_.glossMaxLength) + " characters, this one " +
                       std::to_string(length));
        }
        checkPlane(gloss);
        checkEdgeSpace(gloss);
        std::string_view text = gloss.text;
        // Refuses an empty sense at either end and a space of either kind after a separator: "テスト、
        // 試験" is reported, "テスト、試験" is not.
        if (text.starts_with(kSenseSeparator) || text.ends_with(kSenseSeparator) ||
            contains(text, "、 ") || contains(text, "、\u3000")) {
            report(gloss.line, "gloss-separator", "senses are separated by one \"、\" with nothing after it");
        }
        // Each full-width digit is several bytes long, so it is searched for as a string, not as a
        // char.
        if (std::any_of(kFullwidthDigits.begin(), kFullwidthDigits.end(),
                        [&](std::string_view d) { return contains(text, d); })) {
            report(gloss.line, "gloss-digits", "digits in a gloss are ASCII");
        }
        if (contains(text, kWaveDash) && !rules_.waveDashInGloss) {
            report(gloss.line, "wave-dash", "this list writes the complement mark as \"～\" (U+FF5E)");
        }
        checkNumberGloss();
    }

    // A word outside numberGlosses may not have U+3000 anywhere in its gloss. A word inside it
    // must have exactly its numeral and one U+3000, so a missing, doubled or misplaced space is
    // reported.
    void checkNumberGloss() {
        const TextLine& gloss = record_.gloss;
        auto number = std::find_if(rules_.numberGlosses.begin(), rules_.numberGlosses.end(),
                                   [&](const NumberGloss& n) { return n.word == word_; });
        if (number == rules_.numberGlosses.end()) {
            if (contains(gloss.text, kIdeographicSpace)) {
                report(gloss.line, "number-gloss", "U+3000 ends the glosses of fifteen number words of the vocabulary only, and this word is none of them");
            }
            return;
        }
        std::string expected = std::string(number->numeral) + std::string(kIdeographicSpace);
        if (gloss.text != expected) {
            report(gloss.line, "number-gloss", "this number word's gloss is \"" + std::string(number->numeral) +
                                                   "\" followed by one U+3000");
        }
        // Compares with the expected text, not the gloss as written, so a wrong gloss above a
        // right noun section is reported once, not twice.
        if (number->repeatedInMeanings && !nounOpensWith(expected)) {
            report(gloss.line, "number-gloss", "the noun section of the meanings opens with the gloss");
        }
    }

    bool nounOpensWith(const std::string& text) const {
        for (const auto& section : splitSections(record_.meanings)) {
            // The first 『名詞』 section decides; a record without one counts as not repeating the
            // gloss.
            if (section.name == "名詞") return !section.lines.empty() && section.lines.front()->text == text;
        }
        return false;
    }

    // Applies to meanings and forms alike, each with its own set of known headers. A first line
    // "『テスト" is reported twice: the column does not open with a header, and a bracket stands
    // outside a header line.
    void checkHeaders(const std::vector<TextLine>& column, const std::vector<std::string_view>& known) {
        if (!column.empty() && !headerName(column.front().text)) {
            report(column.front().line, "section-header", "the column opens with a header line 『…』");
        }
        for (const auto& line : column) {
            auto name = headerName(line.text);
            if (name && std::find(known.begin(), known.end(), *name) == known.end()) {
                report(line.line, "unknown-header", "this list has no header 『" + std::string(*name) + "』");
            } else if (!name && (contains(line.text, "『") || contains(line.text, "』"))) {
                report(line.line, "corner-bracket", "『 and 』 stand only in header lines, once each");
            }
        }
    }

    void checkMeanings() {
        checkHeaders(record_.meanings, rules_.meaningHeaders);
        auto sections = splitSections(record_.meanings);
        if (sections.size() > kMaxMeaningSections) {
            // front() is valid here, since more than five sections can't come from an empty
            // column.
            report(record_.meanings.front().line, "meanings-sections", "meanings have 1 to 5 sections");
        }
        for (const auto& section : sections) {
            // Lines before the first header were reported by checkHeaders(), and section.header is
            // dereferenced below.
            if (!section.header) continue;
            std::size_t senses = senseLineCount(section);
            if (senses < 1 || senses > kMaxSenseLines) {
                report(section.header->line, "section-lines", "a meanings section has 1 to 4 value lines");
            }
            checkVerbMarkers(section);
            for (const TextLine* line : section.lines) checkSenseLine(*line);
        }
    }

    void checkSenseLine(const TextLine& line) {
        // A single U+0020 breaks two rules and is reported here and again by checkEdgeSpace().
        if (isBlank(line.text)) report(line.line, "blank-value-line", "a meanings line holds senses");
        checkEdgeSpace(line);
        if (contains(line.text, kWaveDash) && !rules_.waveDashInMeanings) {
            report(line.line, "wave-dash", "this list writes the complement mark as \"～\" (U+FF5E)");
        }
    }

    // A 『動詞』 section is a run of groups, each a marker and its senses. It must open with a marker,
    // and each of the two markers may open one group. In other sections a marker is itself the
    // fault.
    void checkVerbMarkers(const Section& section) {
        bool verb = section.name == kVerbHeader;
        if (verb && (section.lines.empty() || !isVerbMarker(section.lines.front()->text))) {
            report(section.header->line, "verb-marker", "a verb section opens with [他動詞] or [自動詞]");
        }
        std::vector<std::string_view> seen;
        for (std::size_t i = 0; i < section.lines.size(); ++i) {
            const TextLine& line = *section.lines[i];
            if (!isVerbMarker(line.text)) continue;
            if (!verb) {
                report(line.line, "verb-marker", line.text + " stands only in a 『動詞』 section");
                // Skips the remaining checks, so a misplaced marker gives one report.
                continue;
            }
            if (std::find(seen.begin(), seen.end(), line.text) != seen.end()) {
                report(line.line, "verb-marker", line.text + " stands once in a section");
            }
            seen.push_back(line.text);
            // The first condition guards the access to i + 1. For [他動詞], を試す, [自動詞] the last
            // marker is at i = 2 with nothing after it, and is reported.
            if (i + 1 == section.lines.size() || isVerbMarker(section.lines[i + 1]->text)) {
                report(line.line, "verb-marker", line.text + " is followed by the senses of its kind");
            }
        }
    }

    void checkForms() {
        checkHeaders(record_.forms, rules_.formHeaders);
        auto sections = splitSections(record_.forms);
        if (sections.size() > kMaxFormSections) {
            report(record_.forms.front().line, "forms-sections", "forms have 1 to 3 sections");
        }
        for (const auto& section : sections) {
            if (!section.header) continue;
            // Extra value lines are counted as a fault here and still checked one by one below.
            if (section.lines.size() != 1) {
                report(section.header->line, "forms-value-line", "a forms section has exactly one value line");
            }
            for (const TextLine* line : section.lines) checkFormLine(*line);
        }
    }

    void checkFormLine(const TextLine& line) {
        std::string_view text = line.text;
        if (isVerbMarker(text)) {
            report(line.line, "verb-marker", "forms hold no verb markers");
        }
        if (contains(text, kWaveDash)) {
            report(line.line, "wave-dash", "forms write the complement mark as \"～\" (U+FF5E)");
        }
        // Blank lines leave before the edge test, which would otherwise report the single space
        // that stands for an empty forms value.
        if (isBlank(text)) {
            checkBlankLine(line);
            return;
        }
        // checkEdgeSpace() would be too strict for forms: a note such as "(比較なし) " may keep one
        // space at its end, while two spaces or a U+3000 there are refused.
        if (text.starts_with(' ') || text.ends_with("  ") || text.ends_with(kIdeographicSpace)) {
            report(line.line, "edge-space", "a forms line may end in one space, and begins with none");
        }
        checkVerbForms(line);
    }

    // Only an exact single blank of a kind the list allows passes; an empty line, two spaces or a
    // mix match neither case.
    void checkBlankLine(const TextLine& line) {
        bool space = line.text == " " && rules_.blankSpace;
        bool ideographic = line.text == kIdeographicSpace && rules_.blankIdeographic;
        if (!space && !ideographic) {
            std::string allowed = rules_.blankIdeographic ? "one U+0020 or one U+3000" : "one U+0020";
            report(line.line, "blank-value-line", "a blank value line of this list is " + allowed);
        }
    }

    // Verb forms carry their labels in a fixed order, joined as the list joins them.
    void checkVerbForms(const TextLine& line) {
        // Notes each label with its position, so the line can be read as a sequence of label
        // indexes. A line without labels leaves `found` empty and passes, which lets notes and
        // plain forms through.
        struct Found {
            std::size_t position;
            std::size_t label;
        };
        std::vector<Found> found;
        for (std::size_t label = 0; label < kVerbLabels.size(); ++label) {
            for (std::size_t at = line.text.find(kVerbLabels[label]); at != std::string::npos;
                 at = line.text.find(kVerbLabels[label], at + 1)) {
                found.push_back({at, label});
            }
        }
        // The search runs label by label, so the hits must be put into text order before
        // neighbours can be compared.
        std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.position < b.position; });
        std::string_view allowed = rules_.verbJoinersOf(word_);
        char first = 0;
        for (std::size_t i = 0; i < found.size(); ++i) {
            // Indexes must rise strictly: "tested(過去形) testing(現在分詞)" fails because the second
            // label comes earlier in the order, and a label used twice fails as well. Labels may
            // be left out.
            if (i > 0 && found[i].label <= found[i - 1].label) {
                report(line.line, "verb-form-order", "verb forms stand in the order 現在分詞, 過去形, 過去分詞, 三人称単数現在");
                return;
            }
            // The byte right after a label is taken as the joiner, so a label in kVerbLabels must
            // reach up to the joiner, closing bracket included.
            std::size_t after = found[i].position + kVerbLabels[found[i].label].size();
            // The last form has no joiner; what follows it is not judged.
            if (i + 1 == found.size() || after >= line.text.size()) continue;
            char joiner = line.text[after];
            if (first == 0) first = joiner;
            // Joiners must be allowed for the word and the same throughout the line, so a space
            // and a slash together fail even where both are allowed.
            if (allowed.find(joiner) == std::string_view::npos || joiner != first) {
                report(line.line, "verb-joiner", "verb forms of this word are joined by " + describeJoiners(allowed));
                // Stops at the first fault, so a line joined wrongly three times gives one report.
                return;
            }
        }
    }

    // Turns the characters into words for the message: a space and a slash give one space or "/".
    static std::string describeJoiners(std::string_view joiners) {
        std::string text;
        for (char j : joiners) {
            if (!text.empty()) text += " or ";
            text += j == ' ' ? "one space" : "\"" + std::string(1, j) + "\"";
        }
        return text;
    }

    // Walks the lines as a small state machine: an English line, its translation, then either one
    // continuation line or the next English line. ●, 〇, ●, 〇 gives two pairs; ●, 〇 and an unmarked
    // line give one pair with `continued` set.
    void checkExamples() {
        enum class Expect { english, translation, continuation };
        Expect expect = Expect::english;
        std::size_t pairs = 0;
        bool continued = false;
        for (const auto& line : record_.examples) {
            std::string_view text = line.text;
            checkEdgeSpace(line);
            if (contains(text, kWaveDash)) {
                report(line.line, "wave-dash", "examples write the complement mark as \"～\" (U+FF5E)");
            }
            // Whatever follows an English line is judged as its translation, even if it carries
            // the wrong mark, so the pairing stays in step.
            if (expect == Expect::translation) {
                checkTranslationLine(line);
                expect = Expect::continuation;
                continue;
            }
            // A line opening with ● starts a new pair instead and falls through to the English
            // check. After one continuation the state returns to english, so a second unmarked
            // line is reported there.
            if (expect == Expect::continuation && !text.starts_with(kEnglishMark)) {
                checkContinuationLine(line);
                continued = true;
                expect = Expect::english;
                continue;
            }
            if (!text.starts_with(kEnglishMark) || !textFollows(text, kEnglishMark)) {
                report(line.line, "example-english", "an example opens with \"●\" directly followed by the sentence");
            }
            // A faulty English line still counts as a pair; otherwise one bad mark would also
            // cause a wrong pair count.
            ++pairs;
            expect = Expect::translation;
        }
        // The loop ended on an English line, so the last pair lacks its translation. back() is
        // valid, as this state is reached only after a line was read.
        if (expect == Expect::translation) {
            report(record_.examples.back().line, "example-translation", "every example is followed by its translation");
        }
        checkPairCount(pairs);
        if (listed(rules_.continuationWords, word_) && !continued) {
            report(record_.examples.front().line, "example-continuation",
                   "this word's translation goes on over a second line");
        }
    }

    // U+25CB looks much like U+3007, so the message names both when the wrong one is used. After a
    // wrong mark the spacing is not judged.
    void checkTranslationLine(const TextLine& line) {
        std::string_view text = line.text;
        if (!text.starts_with(kTranslationMark)) {
            std::string why = text.starts_with(kWhiteCircle) ? " (U+3007, not U+25CB)" : "";
            report(line.line, "example-translation", "a translation opens with \"〇\"" + why);
            return;
        }
        // One translation is given with a space after its mark, and is kept so.
        bool spaced = listed(rules_.spacedTranslationWords, word_) && text.starts_with("\u3007 ");
        // For a word listed in spacedTranslationWords the space counts as part of the mark, so the
        // text must follow directly after it; a second space is still refused.
        std::string_view mark = spaced ? "\u3007 " : kTranslationMark;
        if (!textFollows(text, mark)) {
            report(line.line, "example-translation", "\"〇\" is directly followed by the translation");
        }
    }

    void checkContinuationLine(const TextLine& line) {
        // A mark is refused even where continuation lines are allowed, since it would make the
        // line read as a new translation.
        if (line.text.starts_with(kTranslationMark) || line.text.starts_with(kWhiteCircle)) {
            report(line.line, "example-continuation", "the second line of a translation carries no mark");
        } else if (!rules_.continuationAnywhere && !listed(rules_.continuationWords, word_)) {
            report(line.line, "example-continuation", "in this list a translation takes one line");
        }
    }

    // The later assignment wins, so a word in both lists is expected to have three pairs.
    // twoPairsAnywhere only loosens the default of one: a word listed with two pairs is reported
    // if it has one, whatever the flag says.
    void checkPairCount(std::size_t pairs) {
        std::size_t expected = 1;
        if (listed(rules_.twoPairWords, word_)) expected = 2;
        if (listed(rules_.threePairWords, word_)) expected = 3;
        bool twoAllowed = rules_.twoPairsAnywhere && expected == 1 && pairs == 2;
        if (pairs > kMaxPairs || (pairs != expected && !twoAllowed)) {
            report(record_.examples.front().line, "example-pairs",
                   "this word has " + std::to_string(expected) + " example pair(s), not " + std::to_string(pairs));
        }
    }

    // Looks for U+0020 only; number glosses end in U+3000 and must pass.
    void checkEdgeSpace(const TextLine& line) {
        if (line.text.starts_with(' ') || line.text.ends_with(' ')) {
            report(line.line, "edge-space", "the line begins or ends with a space");
        }
    }

    void checkPlane(const TextLine& line) {
        auto codePoints = decodeUtf8(line.text);
        // Text that doesn't decode gives no code points and is passed over here. U+20BB7 is above
        // 0xFFFF and is reported.
        if (codePoints && std::any_of(codePoints->begin(), codePoints->end(), [](char32_t c) { return c > 0xFFFF; })) {
            report(line.line, "bmp-only", "characters lie within the Basic Multilingual Plane");
        }
    }

    // Measures in two ways: each line against kMaxLine, then the joined column against its own
    // limits. Column-wide findings are placed on the column's first line.
    void checkColumn(const std::vector<TextLine>& column, const ColumnLimits& limits) {
        for (const auto& line : column) {
            checkPlane(line);
            if (codePointCount(line.text) > kMaxLine) {
                report(line.line, "line-length", "a line has at most 109 characters");
            }
        }
        std::string joined = joinedColumn(column);
        int first = column.front().line;
        if (codePointCount(joined) > limits.maxLength) {
            report(first, "column-length",
                   std::string(limits.name) + " have at most " + std::to_string(limits.maxLength) + " characters");
        }
        if (column.size() < limits.minLines || column.size() > limits.maxLines) {
            report(first, "column-lines",
                   std::string(limits.name) + " have " + std::to_string(limits.minLines) + " to " +
                       std::to_string(limits.maxLines) + " lines");
        }
    }

    static constexpr std::array<std::string_view, 10> kFullwidthDigits{"０", "１", "２", "３", "４",
                                                                       "５", "６", "７", "８", "９"};

    // The record, the rules and the output are held by reference, so all three must outlive the
    // checker.
    const WordRecord& record_;
    int word_;
    const ListRules& rules_;
    Violations& out_;
};

}  // namespace

// Only appends to `out`, so a caller can collect the violations of many records in one container.
void checkEntry(const WordRecord& record, int word, const ListRules& rules, Violations& out) {
    EntryChecker(record, word, rules, out).run();
}

}  // namespace wordgen
