/*
 * Turns a layout's text into code points with byte offsets, decides position by position where a
 * line may break, and lays no-break attributes over the rest. breakAsJapanese() starts with the
 * strictest rule when the text has a short paragraph, lets Pango lay the text out, and loosens the
 * rule a step at a time until the lines fit the width or the loosest rule is reached. Each attempt
 * begins from a fresh copy of the caller's attributes, so bans from a stricter attempt do not
 * linger.
 */
#include "desktop/japanese_lines.h"

#include <pango/pango.h>

#include <string_view>
#include <vector>

namespace desktop {
namespace {

constexpr std::u32string_view neverStartsLine =
    U"、。，．,.・：；:;？！?!‼⁇⁈⁉」』）)］]｝}〕〉》】〙〗〟’”ーぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ"
    U"ㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ々〻ゝゞヽヾ〜…‥";
constexpr std::u32string_view neverEndsLine = U"「『（(［[｛{〔〈《【〘〖〝‘“";
// Where a short paragraph's words end.
constexpr std::u32string_view afterWord = U"、。・，,.!?！？ 　";

// Paragraphs up to this many characters are glosses and meaning lines rather than prose.
constexpr std::size_t shortParagraph = 40;
constexpr std::size_t shortestLastLine = 3;
constexpr std::size_t longestNote = 10;

// From strictest to loosest. The choice matters to paragraphs of up to shortParagraph characters;
// longer ones break as under anywhere.
enum class Strictness { afterCommas, betweenWords, anywhere };

enum class Script { kanji, hiragana, katakana, other };

Script scriptOf(char32_t c)
{
    // 々 lies outside the ideograph ranges and is named by itself, so 人々 counts as one run of
    // kanji.
    if (c == U'々' || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF)) {
        return Script::kanji;
    }
    if (c >= 0x3041 && c <= 0x309F) return Script::hiragana;
    // The first range includes the long-vowel mark, which keeps ケーキ in one script; the last is
    // half-width katakana.
    if ((c >= 0x30A0 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) || (c >= 0xFF66 && c <= 0xFF9F)) {
        return Script::katakana;
    }
    return Script::other;
}

bool holds(std::u32string_view set, char32_t c) { return set.find(c) != std::u32string_view::npos; }

// The rules count characters while Pango's attributes count UTF-8 bytes, so both are kept: 食べる has
// bytes 0, 3 and 6, and the closing entry 9.
struct Character {
    int byte;
    char32_t code;
};

// The text's characters, with one past the end holding its length.
std::vector<Character> charactersOf(const char* text)
{
    std::vector<Character> characters;
    const char* at = text;
    for (; *at; at = g_utf8_next_char(at)) characters.push_back({static_cast<int>(at - text), g_utf8_get_char(at)});
    characters.push_back({static_cast<int>(at - text), U'\0'});
    return characters;
}

// A word ends where kana that follow a kanji or katakana word give way to the next word.
bool betweenWords(char32_t before, char32_t after)
{
    if (holds(afterWord, before)) return true;
    const Script next = scriptOf(after);
    // In 食べる人 no word ends before べ or る, as hiragana continues a word, but one ends before 人.
    // Latin letters and digits are Script::other, so a change between them and kanji ends a word
    // too.
    return scriptOf(before) != next && next != Script::hiragana;
}

// Whether position i lies inside a short note in half-width brackets, as in "handed(過去分詞)".
bool insideShortNote(const std::vector<Character>& c, std::size_t i, std::size_t begin, std::size_t end)
{
    // Walks back to just after the opening bracket, then forward to the closing one. Meeting the
    // opposite bracket first, or more than longestNote characters between the two, means no short
    // note.
    std::size_t open = i;
    while (open > begin && i - open < longestNote && c[open - 1].code != U'(' && c[open - 1].code != U')') --open;
    if (open == begin || c[open - 1].code != U'(') return false;
    std::size_t close = i;
    while (close < end && close - open < longestNote && c[close].code != U')' && c[close].code != U'(') ++close;
    return close < end && c[close].code == U')';
}

// Whether a paragraph of the characters [begin, end) may break before character i.
bool mayBreakBefore(const std::vector<Character>& c, std::size_t i, std::size_t begin, std::size_t end,
                    Strictness strictness)
{
    // Reads c[i - 1], so i must lie above begin. In a paragraph of 5 characters a break before
    // index 2 leaves 3 and passes this test; one before index 3 leaves 2 and is refused.
    if (end - i < shortestLastLine) return false;
    const char32_t before = c[i - 1].code;
    const char32_t after = c[i].code;
    if (!mayStartLine(after) || holds(neverEndsLine, before) || insideShortNote(c, i, begin, end)) return false;
    if (strictness == Strictness::anywhere || end - begin > shortParagraph) return true;
    if (strictness == Strictness::afterCommas) return holds(afterWord, before);
    return betweenWords(before, after);
}

// Forbids, run by run, every break the strictness does not allow.
void forbidBreaks(PangoAttrList* list, const std::vector<Character>& c, Strictness strictness)
{
    const std::size_t count = c.size() - 1;
    std::size_t begin = 0;
    while (begin < count) {
        std::size_t end = begin;
        while (end < count && c[end].code != U'\n') ++end;
        for (std::size_t i = begin + 1; i < end;) {
            if (mayBreakBefore(c, i, begin, end, strictness)) {
                ++i;
                continue;
            }
            // Positions i to last are all forbidden. The range starts one character earlier, since
            // a break before i falls between i - 1 and i. With betweenWords, 食べる人です gets bytes 0
            // to 9 and 9 to 18, leaving the break before 人 open.
            std::size_t last = i;
            while (last + 1 < end && !mayBreakBefore(c, last + 1, begin, end, strictness)) ++last;
            PangoAttribute* keep = pango_attr_allow_breaks_new(FALSE);
            keep->start_index = static_cast<guint>(c[i - 1].byte);
            keep->end_index = static_cast<guint>(c[last + 1].byte);
            pango_attr_list_insert(list, keep);
            // Position last + 1 is either the paragraph's end or already known to allow a break,
            // so the scan resumes after it.
            i = last + 2;
        }
        begin = end + 1;
    }
}

bool hasShortParagraph(const std::vector<Character>& c)
{
    std::size_t length = 0;
    for (const Character& character : c) {
        if (character.code == U'\n' || character.code == U'\0') {
            // A paragraph of one character has no place to break, so it does not call for the
            // strict rules. The closing zero entry ends the last paragraph.
            if (length > 1 && length <= shortParagraph) return true;
            length = 0;
        } else {
            ++length;
        }
    }
    return false;
}

bool fitsWidth(PangoLayout* layout)
{
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    // Both widths are in Pango units. A larger logical width means that some unbreakable stretch
    // sticks out.
    return logical.width <= pango_layout_get_width(layout);
}

}  // namespace

bool mayStartLine(char32_t c) { return !holds(neverStartsLine, c); }

void breakAsJapanese(PangoLayout* layout)
{
    const std::vector<Character> characters = charactersOf(pango_layout_get_text(layout));
    PangoAttrList* markup = pango_layout_get_attributes(layout);
    // Setting new attributes makes the layout drop its reference to the old list, which is still
    // copied on later rounds.
    if (markup) pango_attr_list_ref(markup);
    Strictness strictness = hasShortParagraph(characters) ? Strictness::afterCommas : Strictness::anywhere;
    for (;;) {
        PangoAttrList* list = markup ? pango_attr_list_copy(markup) : pango_attr_list_new();
        forbidBreaks(list, characters, strictness);
        pango_layout_set_attributes(layout, list);
        pango_attr_list_unref(list);
        if (strictness == Strictness::anywhere || fitsWidth(layout)) break;
        strictness = strictness == Strictness::afterCommas ? Strictness::betweenWords : Strictness::anywhere;
    }
    if (markup) pango_attr_list_unref(markup);
}

}  // namespace desktop
