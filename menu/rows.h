#pragma once

#include "engine/object.h"
#include "engine/object_template.h"

// Rows of a scrolled list, rebuilt whenever the list is refilled.

// Removes every child of the list's content (freed at the end of the frame).
void destroyRows(engine::Object& content);
// A copy of the row template as the content's last child, keeping its local values.
engine::Object& addRow(engine::Object& content, const engine::ObjectTemplate& row);
