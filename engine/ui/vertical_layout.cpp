/*
 * Works in two passes, first summing the row heights to size the container, then walking a running
 * top edge down through the rows.
 */
#include "engine/ui/vertical_layout.h"

#include <vector>

#include "engine/object.h"

namespace engine {
namespace {

float heightOf(const Object& child)
{
    return child.transform().rect().height() * child.transform().localScale.y;
}

}  // namespace

void VerticalLayout::arrange()
{
    std::vector<Object*> rows;
    for (Object* child : object().children()) {
        if (child->activeSelf() && !child->removed()) {
            rows.push_back(child);
        }
    }
    float height = paddingTop + paddingBottom;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        height += heightOf(*rows[i]) + (i > 0 ? spacing : 0.0f);
    }
    Transform& self = object().transform();
    // The height is set first because the top edge below is read from the rect.
    self.size.y = height;

    float top = self.rect().yMax - paddingTop;
    for (Object* row : rows) {
        Transform& t = row->transform();
        // With yMax 20 and scale 0.5, the row's origin goes 10 below top.
        t.localPosition.y = top - t.rect().yMax * t.localScale.y;
        top -= heightOf(*row) + spacing;
    }
}

}  // namespace engine
