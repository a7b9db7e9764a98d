#pragma once

#include <string_view>
#include <vector>

#include "engine/engine.h"

// Finding what is on screen by name, as a player finds it by sight.
namespace driver {

// The objects that are on and hold a button, named `name`, under an object that is on and named
// `under` (anywhere for ""), in scene order.
std::vector<engine::Object*> buttonsNamed(const engine::Engine& engine, std::string_view under, std::string_view name);
// The first of them, or nullptr.
engine::Object* buttonNamed(const engine::Engine& engine, std::string_view under, std::string_view name);
// Whether an object of that name is on.
inline bool isOn(const engine::Engine& engine, std::string_view name) { return engine.find(name) != nullptr; }

}  // namespace driver
