/*
 * Walks the scene tree to find buttons by name, and the draw list to find those a press really
 * reaches. Both ways rest on pressable, so they agree on what counts as a button that answers.
 */
#include "driver/screen_search.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/hit_test.h"

namespace driver {
namespace {

// `inside` says whether some ancestor was named `under`. An object that is off ends the walk for
// its whole subtree.
void collect(engine::Object& object, bool inside, std::string_view under, std::string_view name,
             std::vector<engine::Object*>& found)
{
    if (!object.activeInHierarchy()) return;
    if (inside && object.name() == name && pressable(object)) found.push_back(&object);
    // Worked out after the object's own test, so an object named `under` does not count as being
    // under itself.
    const bool insideChildren = inside || object.name() == under;
    for (engine::Object* child : object.children()) collect(*child, insideChildren, under, name, found);
}

}  // namespace

bool pressable(const engine::Object& object)
{
    const engine::Button* button = object.tryGetComponent<engine::Button>();
    return object.activeInHierarchy() && !object.removed() && button && button->isOn();
}

std::vector<engine::Object*> buttonsNamed(const engine::Engine& engine, std::string_view under, std::string_view name)
{
    std::vector<engine::Object*> found;
    if (!engine.hasScene()) return found;
    // An empty `under` starts the walk already inside, so even roots can match.
    for (engine::Object* root : engine.scene().roots()) collect(*root, under.empty(), under, name, found);
    return found;
}

engine::Object* buttonNamed(const engine::Engine& engine, std::string_view under, std::string_view name)
{
    const std::vector<engine::Object*> found = buttonsNamed(engine, under, name);
    return found.empty() ? nullptr : found.front();
}

std::vector<PressPoint> pressPoints(const engine::Engine& engine)
{
    std::vector<PressPoint> points;
    if (!engine.hasScene()) return points;
    const std::vector<engine::DrawItem> items = engine.drawList();
    for (const engine::DrawItem& item : items) {
        // The mean of the four corners is the centre even of a rotated rectangle.
        const auto& c = item.corners;
        const engine::Vector2 middle = (c[0] + c[1] + c[2] + c[3]) * 0.25f;
        // What is hit may be a label or picture, so the search climbs to the nearest pressable
        // ancestor. A button covered at this point is not found through it.
        engine::Object* button = engine::topmostRaycastTarget(items, middle);
        while (button && !pressable(*button)) button = button->parent();
        const auto known = [&](const PressPoint& p) { return p.button == button; };
        if (button && std::none_of(points.begin(), points.end(), known)) points.push_back({button, middle});
    }
    return points;
}

}  // namespace driver
