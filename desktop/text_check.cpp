#include "desktop/text_check.h"

#include "engine/object.h"
#include "engine/ui/text.h"
#include "engine/ui/text_fit.h"

namespace desktop {

std::vector<TextProblem> textProblems(const std::vector<engine::DrawItem>& items, const PangoText& metrics)
{
    std::vector<TextProblem> problems;
    for (const engine::DrawItem& item : items) {
        if (!item.text) continue;
        const engine::Text& text = *item.text;
        const engine::TextStyle style = engine::shownStyle(text, metrics);
        const engine::Rect rect = item.object->transform().rect();
        if (metrics.overflows(text.text, style, {rect.width(), rect.height()})) {
            const engine::Vector2 needs = metrics.measure(text.text, style, rect.width());
            problems.push_back({item.object->name(), text.text,
                                "needs " + std::to_string(needs.x) + " x " + std::to_string(needs.y) + " at size " +
                                    std::to_string(style.fontSize) + " in " + std::to_string(rect.width()) + " x " +
                                    std::to_string(rect.height())});
        }
        if (const int missing = metrics.missingGlyphs(text.text, style, rect.width()); missing > 0) {
            problems.push_back({item.object->name(), text.text, std::to_string(missing) + " characters no font can show"});
        }
    }
    return problems;
}

}  // namespace desktop
