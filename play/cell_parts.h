#pragma once

#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// The parts of a crossword cell or a letter key that the play screen writes.

// The Text of child 0: a cell's letter, a key's letter.
inline engine::Text& letterText(engine::Object& cellOrKey)
{
    return cellOrKey.child(0).getComponent<engine::Text>();
}

inline engine::Image& cellImage(engine::Object& cell)
{
    return cell.getComponent<engine::Image>();
}

inline engine::Button& buttonOf(engine::Object& object)
{
    return object.getComponent<engine::Button>();
}
