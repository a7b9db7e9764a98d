/*
 * Empties and refills the content object of a scrolled list, making and destroying rows through
 * the content's own engine.
 */
#include "menu/rows.h"

#include "engine/engine.h"

void destroyRows(engine::Object& content)
{
    for (engine::Object* row : content.children()) {
        content.engine().destroy(*row);
    }
}

engine::Object& addRow(engine::Object& content, const engine::ObjectTemplate& row)
{
    engine::Object& copy = content.engine().instantiate(row);
    copy.setParent(&content, false);
    return copy;
}
