#include "driver/screen_search.h"

#include "engine/ui/button.h"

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

}  // namespace driver
