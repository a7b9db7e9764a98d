#pragma once

#include "engine/component.h"
#include "engine/object.h"
#include "engine/rect.h"
#include "engine/ref.h"
#include "engine/vector.h"

namespace engine {

// Scrolls `content` inside this object's rectangle, the viewport, along the axes that are on.
// The content never leaves a gap at either end; content smaller than the viewport sits at its
// start (its top, its left edge). With the viewport's and the content's pivots at their top
// edges, the content at local position (0, 0, 0) shows its top.
// Every frame, in its update, the content is first sized to its text (when asked) and then kept
// in range, so code may place it anywhere. Descendants are drawn clipped to the viewport.
// Drags and the wheel reach it through a raycast target at or under it: give the viewport an
// image (a clear one will do) so that gaps in the content catch them too.
class ScrollView : public Component {
public:
    Ref<Object> content;
    bool vertical = true;
    bool horizontal = false;
    // Sets the content's height to what its Text needs at the content's width and font size.
    bool fitContentToText = false;

    // How far the content has moved from its start, in the viewport's units: y grows as it
    // scrolls up (showing what lies further down), x falls as it scrolls left.
    Vector2 offset() const;
    // The content's width and height in the viewport's units.
    Vector2 contentSize() const;
    // Clamped to the content's range; an axis that is off keeps its place.
    void setOffset(Vector2 offset);
    // Moves the content by `delta` (y up), as a drag does.
    void scrollBy(Vector2 delta) { setOffset(offset() + delta); }
    // Fits and clamps now, as every update does.
    void refresh();

protected:
    void update() override { refresh(); }

private:
    // The content's rectangle in the viewport's space.
    Rect contentBounds() const;
    void fitToText();
};

}  // namespace engine
