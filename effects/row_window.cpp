/*
 * Climbs two parents up from a row and picks a child there, checking each link before it is used.
 */
#include "effects/row_window.h"

engine::Object* rowWindowMarker(const engine::Object& row, std::size_t index)
{
    const engine::Object* content = row.parent();
    const engine::Object* window = content ? content->parent() : nullptr;
    if (!window || index >= window->childCount()) {
        return nullptr;
    }
    return &window->child(index);
}
