#pragma once

#include <cstddef>

#include "engine/object.h"

// A scrolled list's row lives under the list's content object, whose parent holds the corner
// markers of the visible window among its children. Returns the marker at that child index of
// the row's grandparent, or nullptr when the row has no such marker.
engine::Object* rowWindowMarker(const engine::Object& row, std::size_t index);
