/*
 * Reads word data line by line as a small state machine: a word line opens a record, the tagged
 * lines after it fill it, and an empty line, another word line or the end of the text closes it.
 * Each value is decoded from UTF-8 and its escapes resolved before it is stored. Broken rules are
 * collected beside the records instead of being thrown, and reading goes on after each. The steps
 * share the open record, the last tag and the gloss flag; report takes the word number from the
 * open record, so its place before or after opening and closing matters.
 */
#include "tools/wordgen/words_parser.h"

#include <array>
#include <optional>

#include "tools/wordgen/utf8.h"

namespace wordgen {
namespace {

enum class Tag { word, gloss, mean, form, ex };

struct TagName {
    std::string_view name;
    Tag tag;
};

constexpr std::array kTagNames{TagName{"word", Tag::word}, TagName{"gloss", Tag::gloss},
                               TagName{"mean", Tag::mean}, TagName{"form", Tag::form},
                               TagName{"ex", Tag::ex}};

std::optional<Tag> tagNamed(std::string_view name) {
    for (const auto& t : kTagNames) {
        if (t.name == name) return t.tag;
    }
    return std::nullopt;
}

// The tags that may stand right before `tag` within a record.
bool mayFollow(Tag previous, Tag tag) {
    // Only mean, form and ex may follow themselves: word, gloss, mean, mean, form, ex passes,
    // while a form straight after the gloss does not.
    switch (tag) {
        case Tag::word: return false;
        case Tag::gloss: return previous == Tag::word;
        case Tag::mean: return previous == Tag::gloss || previous == Tag::mean;
        case Tag::form: return previous == Tag::mean || previous == Tag::form;
        case Tag::ex: return previous == Tag::form || previous == Tag::ex;
    }
    return false;
}

// Gives exactly four digits, highest first, so 0x09 becomes U+0009. That is enough for control
// characters, which end at 0x7F; bits above the lowest sixteen would be dropped.
std::string hex(char32_t c) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out;
    for (int shift = 12; shift >= 0; shift -= 4) out += digits[(c >> shift) & 0xF];
    return "U+" + out;
}

// Tab counts too, and so does the carriage return that a CRLF line end leaves in a value, since
// lines are split at the line feed alone.
bool isControl(char32_t c) { return c < 0x20 || c == 0x7F; }

class Parser {
public:
    ParsedWords run(std::string_view text) {
        int number = 0;
        std::size_t start = 0;
        // A final line feed opens no further line: for "a\n" start becomes 2, the size of the
        // text, and the loop ends.
        while (start < text.size()) {
            std::size_t end = text.find('\n', start);
            if (end == std::string_view::npos) end = text.size();
            readLine(text.substr(start, end - start), ++number);
            start = end + 1;
        }
        // The last record needs no blank line after it; whatever it lacks is reported at the last
        // line.
        finishRecord(number);
        // The result is moved out, so a Parser serves one run; parseWords makes a new one for each
        // text.
        return std::move(result_);
    }

private:
    void readLine(std::string_view raw, int line) {
        if (raw.empty()) {
            finishRecord(line);
            return;
        }
        if (raw.front() == '#') {
            if (open_) report(line, "record-format", "a comment stands only between records");
            return;
        }
        // The tag ends at the first space and further spaces are skipped, so "mean  run" gives the
        // value "run". A tag alone, or one followed only by spaces, gives an empty value.
        std::size_t gap = raw.find(' ');
        std::string_view name = raw.substr(0, gap);
        std::size_t valueStart = gap == std::string_view::npos ? raw.size() : raw.find_first_not_of(' ', gap);
        std::string_view value = valueStart == std::string_view::npos ? std::string_view{} : raw.substr(valueStart);
        auto tag = tagNamed(name);
        if (!tag) {
            report(line, "record-format", "unknown tag \"" + std::string(name) + "\"");
            return;
        }
        if (value.empty()) {
            report(line, "record-format", "the " + std::string(name) + " line has no value");
            return;
        }
        auto decoded = decodeValue(value, line);
        if (*tag == Tag::word) {
            startRecord(decoded, line);
            return;
        }
        if (!open_) {
            report(line, "record-format", "a record begins with its word line");
            return;
        }
        if (!mayFollow(last_, *tag)) {
            report(line, "record-format",
                   "the " + std::string(name) + " line is out of order (word, gloss, mean, form, ex)");
        }
        // A misplaced line is still stored and becomes the new reference point, so one break is
        // reported once: after word, gloss, form, form only the first form is out of order.
        last_ = *tag;
        store(*tag, TextLine{decoded, line});
    }

    void startRecord(const std::string& value, int line) {
        if (open_) {
            // Reported before the old record is closed, so the violation carries that record's
            // number.
            report(line, "record-format", "records are separated by one blank line");
            finishRecord(line);
        }
        open_ = WordRecord{};
        open_->line = line;
        last_ = Tag::word;
        std::size_t gap = value.find(' ');
        if (gap == std::string::npos) {
            // Set before the report, so that this violation and later ones in the record name the
            // word.
            open_->numberText = value;
            report(line, "record-format", "the word line holds a number and a headword");
            return;
        }
        open_->numberText = value.substr(0, gap);
        std::size_t headword = value.find_first_not_of(' ', gap);
        if (headword != std::string::npos) open_->headword = value.substr(headword);
    }

    void store(Tag tag, TextLine value) {
        switch (tag) {
            case Tag::gloss:
                if (glossSeen_) report(value.line, "record-format", "a record has one gloss line");
                glossSeen_ = true;
                // A second gloss replaces the first.
                open_->gloss = std::move(value);
                break;
            case Tag::mean: open_->meanings.push_back(std::move(value)); break;
            case Tag::form: open_->forms.push_back(std::move(value)); break;
            case Tag::ex: open_->examples.push_back(std::move(value)); break;
            case Tag::word: break;
        }
    }

    void finishRecord(int line) {
        if (!open_) return;
        open_->complete = glossSeen_ && !open_->meanings.empty() && !open_->forms.empty() &&
                          !open_->examples.empty();
        if (!open_->complete) {
            // Reported while the record is still open, to keep its number. The line is the one
            // that closed the record, not its word line, and the record is kept either way.
            report(line, "record-format", "the record lacks gloss, mean, form or ex lines");
        }
        result_.records.push_back(std::move(*open_));
        open_.reset();
        // startRecord does not clear this flag; left set, it would make the next record's first
        // gloss look like a second one.
        glossSeen_ = false;
    }

    // Resolves {U+XXXX} escapes and reports characters that must be escaped.
    std::string decodeValue(std::string_view raw, int line) {
        auto codePoints = decodeUtf8(raw);
        if (!codePoints) {
            report(line, "invalid-utf8", "the line is not well-formed UTF-8");
            // The raw bytes are kept with their escapes unresolved, so the record does not lose
            // the line.
            return std::string(raw);
        }
        // Tests the raw text, so an escaped space at the end passes. Calling back() relies on
        // readLine sending no empty value.
        if (raw.back() == ' ') {
            report(line, "literal-edge-space", "a value never ends with a literal space; write {U+0020}");
        }
        std::string out;
        for (std::size_t i = 0; i < codePoints->size(); ++i) {
            char32_t c = (*codePoints)[i];
            if (c == U'{') {
                // The returned index is that of the closing brace, which the loop's own step then
                // passes; for an unclosed escape it is the size, which ends the loop.
                i = readEscape(*codePoints, i, line, out);
                continue;
            }
            checkLiteral(c, line);
            out += encodeUtf8(c);
        }
        return out;
    }

    // Only reports: decodeValue keeps the character all the same. Escapes do not come through
    // here, which is how {U+3000} and {U+301C} are accepted.
    void checkLiteral(char32_t c, int line) {
        if (c == U'\u3000') {
            report(line, "literal-ideographic-space", "write U+3000 as {U+3000}");
        } else if (c == U'\u301C') {
            report(line, "literal-wave-dash", "write U+301C as {U+301C}");
        } else if (isControl(c)) {
            report(line, "control-character", "the value holds the control character " + hex(c));
        }
    }

    // Reads the escape opening at `open`; returns the index of its last character.
    std::size_t readEscape(const std::u32string& text, std::size_t open, int line, std::string& out) {
        std::size_t close = text.find(U'}', open);
        // Returns where decodeValue goes on. A bad escape is left out of the value up to its
        // closing brace, or to the end of the text if it has none.
        auto bad = [&](const std::string& why) {
            report(line, "bad-escape", why);
            return close == std::u32string::npos ? text.size() : close;
        };
        if (close == std::u32string::npos) return bad("\"{\" opens an escape {U+XXXX} that is never closed");
        std::u32string body = text.substr(open + 1, close - open - 1);
        // The size counts "U+" as well: six characters for U+3000, eight for U+10FFFF. At most six
        // digits also keep the value within 24 bits, so the sum below cannot overflow.
        if (body.size() < 6 || body.size() > 8 || body[0] != U'U' || body[1] != U'+') {
            return bad("an escape is {U+XXXX} with four to six hexadecimal digits");
        }
        char32_t value = 0;
        for (std::size_t k = 2; k < body.size(); ++k) {
            char32_t d = body[k];
            bool digit = d >= U'0' && d <= U'9';
            bool letter = d >= U'A' && d <= U'F';
            if (!digit && !letter) return bad("escape digits are upper-case hexadecimal");
            // For U+301C the value runs 3, 48, 769, 12316, which is 0x301C.
            value = value * 16 + (digit ? d - U'0' : d - U'A' + 10);
        }
        // Surrogates and values past 0x10FFFF have no UTF-8 form. Refusing control characters
        // keeps line feeds out of stored lines, so those in joinedColumn's text mark line breaks
        // only.
        if (value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF) || isControl(value)) {
            return bad("the escape names no character that a value may hold");
        }
        out += encodeUtf8(value);
        return close;
    }

    void report(int line, std::string rule, std::string message) {
        result_.violations.push_back(
            Violation{line, open_ ? open_->numberText : "?", std::move(rule), std::move(message)});
    }

    ParsedWords result_;
    std::optional<WordRecord> open_;
    // Has meaning only while a record is open; startRecord sets it anew.
    Tag last_ = Tag::word;
    bool glossSeen_ = false;
};

}  // namespace

ParsedWords parseWords(std::string_view text) { return Parser{}.run(text); }

}  // namespace wordgen
