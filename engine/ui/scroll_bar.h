#pragma once

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui/scroll_view.h"

namespace engine {

// A vertical scroll bar beside `view`: this object's rectangle is the track and `thumb`, a child
// of it, shows which part of the content is in sight, by its length and place. Both images
// (the track's, if it has one, and the thumb's) are off while the content fits the view. Give
// the bar its component after the view gets its ScrollView, so that it follows this frame's
// scrolling.
class ScrollBar : public Component {
public:
    Ref<ScrollView> view;
    Ref<Object> thumb;
    // So that a very long content still shows a thumb that can be seen.
    float shortestThumb = 24.0f;

protected:
    void update() override;

private:
    void show(bool scrolls);
};

}  // namespace engine
