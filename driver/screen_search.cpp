#include "driver/screen_search.h"

#include "engine/ui/button.h"
#include "engine/ui/hit_test.h"

namespace driver {
namespace {

void collect(engine::Object& object, bool inside, std::string_view under, std::string_view name,
             std::vector<engine::Object*>& found)
{
    if (!object.activeInHierarchy()) return;
    if (inside && object.name() == name && pressable(object)) found.push_back(&object);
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
    for (engine::Object* root : engine.scene().roots()) collect(*root, under.empty(), under, name, found);
    return found;
}

engine::Object* buttonNamed(const engine::Engine& engine, std::string_view under, std::string_view name)
{
    const std::vector<engine::Object*> found = buttonsNamed(engine, under, name);
    return found.empty() ? nullptr : found.front();
}

bool screenAnswers(const engine::Engine& engine)
{
    if (!engine.hasScene()) return false;
    for (const engine::DrawItem& item : engine.drawList()) {
        const auto& c = item.corners;
        const engine::Vector2 middle = (c[0] + c[1] + c[2] + c[3]) * 0.25f;
        for (engine::Object* o = engine::topmostRaycastTarget(engine.scene(), middle); o; o = o->parent()) {
            if (pressable(*o)) return true;
        }
    }
    return false;
}

}  // namespace driver
