/*
 * Derives the thumb's length and place from the view at each update and stores neither, so it
 * follows drags, the wheel and code alike.
 */
#include "engine/ui/scroll_bar.h"

#include <algorithm>

#include "engine/ui/image.h"

namespace engine {

void ScrollBar::update()
{
    const float shown = view->object().transform().rect().height();
    const float whole = view->contentSize().y;
    // The half unit absorbs rounding and also keeps whole - shown above zero for the division
    // below.
    const bool scrolls = whole > shown + 0.5f;
    show(scrolls);
    if (!scrolls) {
        return;
    }
    const Rect track = object().transform().rect();
    // With a track and view of 200 and content of 800 the thumb is 50 long. The inner min keeps
    // clamp's lower bound from passing its upper one on a short track.
    const float length = std::clamp(track.height() * shown / whole, std::min(shortestThumb, track.height()), track.height());
    const float travelled = std::clamp(view->offset().y / (whole - shown), 0.0f, 1.0f);
    Transform& t = thumb->transform();
    t.size = {track.width(), length};
    const Vector2 pivot = t.pivot;
    const float top = track.yMax - travelled * (track.height() - length);
    t.localPosition = {track.xMin + pivot.x * track.width(), top - (1.0f - pivot.y) * length, 0.0f};
}

void ScrollBar::show(bool scrolls)
{
    if (Image* track = object().tryGetComponent<Image>()) {
        track->setEnabled(scrolls);
    }
    thumb->getComponent<Image>().setEnabled(scrolls);
}

}  // namespace engine
