/*
 * Counts how often each trait of the word data occurs and prints the counts beside their targets.
 * `computeFigures` feeds the records one at a time to a `FigureCounter`, which splits both columns
 * into sections once and passes them to the counting methods. All counts live in one map keyed by
 * a descriptive name, and `printProfile` joins them to the targets by that name. A name must
 * therefore be spelled the same in `seed`, in the counting method and in the target.
 */
#include "tools/wordgen/profile.h"

#include <algorithm>

#include "tools/wordgen/forms_notation.h"
#include "tools/wordgen/list_rules.h"
#include "tools/wordgen/sections.h"
#include "tools/wordgen/utf8.h"

namespace wordgen {
namespace {

// Sets how many length figures are seeded and is also the starting value of the minimum, so it has
// to be no smaller than the shortest headword.
constexpr std::size_t kMaxHeadword = 14;

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

std::string headerKey(std::string_view prefix, std::string_view name, std::string_view suffix = "") {
    return std::string(prefix) + "『" + std::string(name) + "』" + std::string(suffix);
}

// Lines before the first header form a section without a header, which is skipped here. Order and
// repeats are kept, as `countForms` compares both.
std::vector<std::string_view> headerNames(const std::vector<Section>& sections) {
    std::vector<std::string_view> names;
    for (const auto& s : sections) {
        if (s.header) names.push_back(s.name);
    }
    return names;
}

// True when `part` can be made from `whole` by leaving names out. {名詞, 動詞} fits {名詞, 形容詞, 動詞}, but
// {動詞, 名詞} does not, since the search never goes back. An empty `part` fits everything.
bool isSubsequence(const std::vector<std::string_view>& part, const std::vector<std::string_view>& whole) {
    auto at = whole.begin();
    for (auto name : part) {
        at = std::find(at, whole.end(), name);
        if (at == whole.end()) return false;
        // Steps past the match so that one name in `whole` cannot serve two equal names in `part`.
        ++at;
    }
    return true;
}

class FigureCounter {
public:
    FigureCounter() { seed(); }

    void add(const WordRecord& record) {
        countHeadword(record.headword);
        countGloss(record.gloss.text);
        // The sections hold pointers and views into `record`, so they are used within this call
        // and not stored.
        auto meanings = splitSections(record.meanings);
        auto forms = splitSections(record.forms);
        countMeanings(record, meanings);
        countForms(meanings, forms);
        countExamples(record);
    }

    // Callable on an rvalue only, as it moves the map out and leaves the counter spent.
    Figures result() && { return std::move(figures_); }

private:
    // Every figure exists from the start, so that a target always has a computed figure.
    void seed() {
        for (std::size_t n = 1; n <= kMaxHeadword; ++n) figures_["headwords of " + std::to_string(n) + " letters"] = 0;
        for (int n = 1; n <= 5; ++n) figures_["entries with " + std::to_string(n) + " meanings sections"] = 0;
        for (int n = 1; n <= 3; ++n) figures_["entries with " + std::to_string(n) + " forms sections"] = 0;
        for (int n = 1; n <= 3; ++n) figures_["entries with " + std::to_string(n) + " example pairs"] = 0;
        // List 1 allows the widest set of names, which includes those of the other lists, so its
        // 18 names cover them all. With four prefixes they give 72 figures.
        for (auto name : listRules(1).formHeaders) {
            for (std::string_view prefix : {"entries with ", "headers ", "blank U+0020 lines under ",
                                            "blank U+3000 lines under "}) {
                figures_[headerKey(prefix, name)] = 0;
            }
        }
        for (const char* name :
             {"headwords with capitals", "headwords in lower case only", "headwords with a hyphen",
              "longest gloss", "glosses with several senses", "glosses with ～", "glosses with U+301C",
              "glosses with parentheses", "glosses ending in U+3000", "verb sections [他動詞] then [自動詞]",
              "verb sections [自動詞] then [他動詞]", "verb sections [他動詞] alone", "verb sections [自動詞] alone",
              "[他動詞] lines", "[自動詞] lines", "meanings with U+301C", "forms headers equal to meanings headers",
              "forms headers leaving sections out", "forms headers otherwise", "forms adding a 『動詞』 section",
              "verb form lines", "verb form lines joined by \"/\"", "verb form lines joined by spaces",
              "blank lines of U+0020", "blank lines of U+3000", "entries with a blank line",
              "entries with a blank U+0020 line", "entries with a blank U+3000 line", "comparisons labelled",
              "comparisons unlabelled", "comparisons more ～/most ～", "comparisons (比較なし)",
              "comparisons by the superlative alone", "comparisons joined", "entries with (比較なし)",
              "entries with (比較なし) and a space", "lines with alternatives", "alternatives joined by \", \"",
              "alternatives joined by \" ,\"", "entries with notes in place of forms", "lines of 変化なし",
              "translations over two lines"}) {
            figures_[name] = 0;
        }
        // Starts at the upper bound so that `std::min` can lower it; with no records it stays 14.
        figures_["shortest headword"] = static_cast<int>(kMaxHeadword);
        figures_["longest headword"] = 0;
    }

    // A false condition leaves the map untouched. A true one adds the name if it was not seeded,
    // so a misspelled name would gather its own count while the seeded figure stayed at 0.
    void count(const std::string& name, bool condition = true) {
        if (condition) ++figures_[name];
    }

    void atLeast(const std::string& name, int value) { figures_[name] = std::max(figures_[name], value); }

    void countHeadword(const std::string& headword) {
        bool capitals = std::any_of(headword.begin(), headword.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
        // A hyphen is not a lower-case letter, so "well-known" counts under the hyphen figure but
        // under neither of the two case figures.
        bool lower = std::all_of(headword.begin(), headword.end(), [](char c) { return c >= 'a' && c <= 'z'; });
        count("headwords with capitals", capitals);
        count("headwords in lower case only", lower);
        count("headwords with a hyphen", contains(headword, "-"));
        // This is the size in bytes, which equals the number of letters as long as the headword is
        // ASCII.
        int length = static_cast<int>(headword.size());
        count("headwords of " + std::to_string(length) + " letters");
        figures_["shortest headword"] = std::min(figures_["shortest headword"], length);
        atLeast("longest headword", length);
    }

    void countGloss(const std::string& gloss) {
        // Measured in code points, not bytes: "犬、猫" is 9 bytes long but counts as 3. A closing
        // U+3000 adds one.
        atLeast("longest gloss", static_cast<int>(codePointCount(gloss)));
        count("glosses with several senses", contains(gloss, "、"));
        count("glosses with ～", contains(gloss, "～"));
        count("glosses with U+301C", contains(gloss, "\u301C"));
        count("glosses with parentheses", contains(gloss, "("));
        count("glosses ending in U+3000", gloss.ends_with("\u3000"));
    }

    // The "headers" figures count each occurrence, the "entries with" figures count an entry once
    // per name. For 名詞, 動詞, 名詞 the entry has 3 sections, adds 2 to the 名詞 headers and 1 to the
    // entries with 名詞.
    void countMeanings(const WordRecord& record, const std::vector<Section>& sections) {
        auto names = headerNames(sections);
        count("entries with " + std::to_string(names.size()) + " meanings sections");
        for (auto name : names) count(headerKey("headers ", name));
        // `std::unique` drops only neighbouring repeats, so the names must be sorted first. Their
        // original order is lost, so the per-occurrence counts come before this.
        std::sort(names.begin(), names.end());
        names.erase(std::unique(names.begin(), names.end()), names.end());
        for (auto name : names) count(headerKey("entries with ", name));
        for (const auto& section : sections) {
            if (section.name == kVerbHeader) countVerbSection(section);
        }
        bool waveDash = std::any_of(record.meanings.begin(), record.meanings.end(),
                                    [](const TextLine& l) { return contains(l.text, "\u301C"); });
        count("meanings with U+301C", waveDash);
    }

    // Each marker line is counted, but the section as a whole is classed only when it has one or
    // two markers. With [他動詞] followed later by [自動詞], both line figures and the "then" figure for
    // that order go up by 1.
    void countVerbSection(const Section& section) {
        std::vector<std::string_view> markers;
        for (const TextLine* line : section.lines) {
            if (isVerbMarker(line->text)) markers.push_back(line->text);
        }
        for (auto marker : markers) count(std::string(marker) + " lines");
        if (markers.size() == 1) count("verb sections " + std::string(markers[0]) + " alone");
        if (markers.size() == 2) {
            count("verb sections " + std::string(markers[0]) + " then " + std::string(markers[1]));
        }
    }

    void countForms(const std::vector<Section>& meanings, const std::vector<Section>& forms) {
        auto meaningNames = headerNames(meanings);
        auto formNames = headerNames(forms);
        count("entries with " + std::to_string(formNames.size()) + " forms sections");
        // Equality is tested first because equal lists are also subsequences and would otherwise
        // count as leaving sections out.
        if (formNames == meaningNames) {
            count("forms headers equal to meanings headers");
        } else if (isSubsequence(formNames, meaningNames)) {
            count("forms headers leaving sections out");
        } else {
            count("forms headers otherwise");
        }
        // Independent of the three cases above, though an entry counted here also falls under
        // "otherwise": with more 動詞 headers than the meanings have, the forms cannot be a
        // subsequence.
        bool addsVerb = std::count(formNames.begin(), formNames.end(), kVerbHeader) >
                        std::count(meaningNames.begin(), meaningNames.end(), kVerbHeader);
        count("forms adding a 『動詞』 section", addsVerb);
        // Collects what was seen over all forms lines of one entry, so that the "entries with"
        // figures below rise by at most 1 however many lines match.
        EntryFlags flags;
        for (const auto& section : forms) {
            for (const TextLine* line : section.lines) countFormLine(section.name, line->text, flags);
        }
        count("entries with a blank line", flags.blankSpace || flags.blankIdeographic);
        count("entries with a blank U+0020 line", flags.blankSpace);
        count("entries with a blank U+3000 line", flags.blankIdeographic);
        count("entries with (比較なし)", flags.noComparison);
        count("entries with (比較なし) and a space", flags.noComparisonSpaced);
        count("entries with notes in place of forms", flags.note);
    }

    struct EntryFlags {
        bool blankSpace = false;
        bool blankIdeographic = false;
        bool noComparison = false;
        bool noComparisonSpaced = false;
        bool note = false;
    };

    void countFormLine(std::string_view section, std::string_view line, EntryFlags& flags) {
        // Blank means exactly one U+0020 or one U+3000. Such a line is tallied and left at once,
        // so that its space cannot be taken for part of a form.
        if (line == " " || line == "\u3000") {
            bool space = line == " ";
            std::string_view kind = space ? "U+0020" : "U+3000";
            count("blank lines of " + std::string(kind));
            count(headerKey("blank " + std::string(kind) + " lines under ", section));
            (space ? flags.blankSpace : flags.blankIdeographic) = true;
            return;
        }
        // The tests from here on are not exclusive; a line can count as a comparison, as verb
        // forms and as alternatives at once.
        countComparison(line, flags);
        if (auto joiner = verbJoinerOf(line)) {
            count("verb form lines");
            count("verb form lines joined by \"/\"", *joiner == '/');
            count("verb form lines joined by spaces", *joiner == ' ');
        }
        bool comma = contains(line, ", ");
        bool spacedComma = contains(line, " ,");
        // The total counts a line once even if both joiners occur: "a , b" adds 1 to this figure
        // and 1 to each of the two below.
        count("lines with alternatives", comma || spacedComma);
        count("alternatives joined by \", \"", comma);
        count("alternatives joined by \" ,\"", spacedComma);
        count("lines of 変化なし", line == "変化なし");
        flags.note = flags.note || isNote(line);
    }

    void countComparison(std::string_view line, EntryFlags& flags) {
        switch (comparisonOf(line)) {
            case Comparison::labelled: count("comparisons labelled"); break;
            case Comparison::unlabelled: count("comparisons unlabelled"); break;
            case Comparison::moreMost: count("comparisons more ～/most ～"); break;
            case Comparison::noComparison:
                count("comparisons (比較なし)");
                flags.noComparison = true;
                // Once set, the flag survives later (比較なし) lines that have no trailing space.
                flags.noComparisonSpaced = flags.noComparisonSpaced || line.ends_with(' ');
                break;
            case Comparison::superlativeAlone: count("comparisons by the superlative alone"); break;
            case Comparison::joined: count("comparisons joined"); break;
            case Comparison::none: break;
        }
    }

    // A line starting with ● opens a pair, one starting with U+3007 is its translation, and
    // anything else is taken as a translation going on. The lines ●, U+3007, other, ●, U+3007 give
    // 2 pairs and add 1 to the two-line figure, which counts entries, not lines.
    void countExamples(const WordRecord& record) {
        int pairs = 0;
        bool continued = false;
        for (const auto& line : record.examples) {
            if (line.text.starts_with("●")) {
                ++pairs;
            } else if (!line.text.starts_with("\u3007")) {
                continued = true;
            }
        }
        count("entries with " + std::to_string(pairs) + " example pairs");
        count("translations over two lines", continued);
    }

    Figures figures_;
};

}  // namespace

Figures computeFigures(const std::vector<WordRecord>& records) {
    FigureCounter counter;
    for (const auto& record : records) counter.add(record);
    return std::move(counter).result();
}

// The targets decide which lines appear and in what order; a computed figure without a target is
// not printed. A target without a computed figure shows 0 and is marked as differing even if its
// value is 0, which exposes a mismatched name.
void printProfile(std::ostream& out, const Figures& computed, const std::vector<FigureTarget>& targets) {
    for (const auto& figure : targets) {
        auto at = computed.find(figure.name);
        out << figure.name << ": " << (at == computed.end() ? 0 : at->second) << " / " << figure.value
            << (at != computed.end() && at->second == figure.value ? "" : "  <- differs") << '\n';
    }
}

}  // namespace wordgen
