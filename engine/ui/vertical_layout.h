#pragma once

#include "engine/component.h"

namespace engine {

// Stacks the object's active children from its top edge down, in child order, `spacing` apart,
// and sets the object's height to hold them: the content of a scrolled list whose rows are added
// and removed by code. Children keep their own x. Rows removed this frame take no room.
// Give the list's content this layout before its scroll view gets its ScrollView, so that each
// frame the rows are placed before the scroll view keeps the content in range.
class VerticalLayout : public Component {
public:
    float spacing = 0.0f;
    float paddingTop = 0.0f;
    float paddingBottom = 0.0f;

    void arrange();

protected:
    void update() override { arrange(); }
};

}  // namespace engine
