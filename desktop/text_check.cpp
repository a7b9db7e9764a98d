/*
 * Checks laid-out texts against the room and fonts they have and reports what would show badly.
 * textProblems walks the draw items, measures each text in the style and rectangle it is shown
 * with, and adds the findings of lineBreakProblems, which can also be used alone on any text and
 * width. Both rely on PangoText for the layout and only collect descriptions, changing nothing.
 */
#include "desktop/text_check.h"

#include <glib.h>

#include "desktop/japanese_lines.h"
#include "engine/object.h"
#include "engine/ui/text.h"
#include "engine/ui/text_fit.h"

namespace desktop {
namespace {

constexpr long shortestLastLine = 3;

// Counts UTF-8 characters, not bytes: a kana takes three bytes but counts as one.
long charactersIn(const std::string& line) { return g_utf8_strlen(line.c_str(), -1); }

}  // namespace

std::vector<std::string> lineBreakProblems(const PangoText& metrics, std::string_view text,
                                           const engine::TextStyle& style, float width)
{
    const std::vector<TextLine> lines = metrics.lines(text, style, width);
    std::vector<std::string> problems;
    // The first line follows no break, so checking starts at the second. Lines that open a
    // paragraph are skipped for the same reason, which also means a short paragraph on a single
    // line is not reported.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].startsParagraph) continue;
        const std::string& line = lines[i].text;
        if (!line.empty() && !mayStartLine(g_utf8_get_char(line.c_str()))) {
            problems.push_back("a line starts with its closing mark: \"" + line + "\"");
        }
        // The size test comes first, so that lines[i + 1] is never read past the end. A paragraph
        // laid out as lines of 10 and 2 characters is reported; 10 and 3 is not.
        const bool endsParagraph = i + 1 == lines.size() || lines[i + 1].startsParagraph;
        if (endsParagraph && charactersIn(line) < shortestLastLine) {
            problems.push_back("the paragraph ends in a line of " + std::to_string(charactersIn(line)) +
                               " characters: \"" + line + "\"");
        }
    }
    return problems;
}

std::vector<TextProblem> textProblems(const std::vector<engine::DrawItem>& items, const PangoText& metrics)
{
    std::vector<TextProblem> problems;
    for (const engine::DrawItem& item : items) {
        if (!item.text) continue;
        const engine::Text& text = *item.text;
        // Every check below uses the style as shown, whose size may differ from the one the text
        // asks for.
        const engine::TextStyle style = engine::shownStyle(text, metrics);
        const engine::Rect rect = item.object->transform().rect();
        if (metrics.overflows(text.text, style, {rect.width(), rect.height()})) {
            const engine::Vector2 needs = metrics.measure(text.text, style, rect.width());
            problems.push_back({item.object->name(), text.text,
                                "needs " + std::to_string(needs.x) + " x " + std::to_string(needs.y) + " at size " +
                                    std::to_string(style.fontSize) + " in " + std::to_string(rect.width()) + " x " +
                                    std::to_string(rect.height())});
        }
        // The checks are independent, so one text can give several entries.
        if (const int missing = metrics.missingGlyphs(text.text, style, rect.width()); missing > 0) {
            problems.push_back({item.object->name(), text.text, std::to_string(missing) + " characters no font can show"});
        }
        for (std::string& problem : lineBreakProblems(metrics, text.text, style, rect.width())) {
            problems.push_back({item.object->name(), text.text, std::move(problem)});
        }
    }
    return problems;
}

}  // namespace desktop
