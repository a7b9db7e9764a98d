/*
 * Takes the style and box from a Text and leaves the measuring to the metrics service. Overflow is
 * judged with the shown style, so under best fit the size found by the search counts and not
 * fontSize.
 */
#include "engine/ui/text_fit.h"

#include "engine/object.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

// The rectangle before scale and rotation, so scaling an object does not change its fit.
Vector2 boxOf(const Text& text)
{
    const Rect r = text.object().transform().rect();
    return {r.width(), r.height()};
}

}  // namespace

TextStyle declaredStyle(const Text& text)
{
    return {text.fontSize, text.bold, text.lineSpacing};
}

TextStyle shownStyle(const Text& text, const TextMetrics& metrics)
{
    TextStyle style = declaredStyle(text);
    if (text.resizeTextForBestFit) {
        style.fontSize = metrics.bestFitSize(text.text, style, boxOf(text), text.resizeTextMaxSize);
    }
    return style;
}

bool overflowsItsRect(const Text& text, const TextMetrics& metrics)
{
    return metrics.overflows(text.text, shownStyle(text, metrics), boxOf(text));
}

}  // namespace engine
