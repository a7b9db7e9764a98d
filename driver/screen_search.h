#pragma once

#include <string_view>
#include <vector>

#include "engine/engine.h"

// Finding what is on screen by name, as a player finds it by sight.
namespace driver {

// The pressable objects named `name`, under an object that is on and named
// `under` (anywhere for ""), in scene order.
std::vector<engine::Object*> buttonsNamed(const engine::Engine& engine, std::string_view under, std::string_view name);
// The first of them, or nullptr.
engine::Object* buttonNamed(const engine::Engine& engine, std::string_view under, std::string_view name);
// Whether engine.click would press the object: it is on, not removed, and its button is on.
bool pressable(const engine::Object& object);
// A canvas point and the button a press there reaches.
struct PressPoint {
    engine::Object* button;
    engine::Vector2 point;
};
// Every button that a press in the middle of something drawn reaches, once each, at the first
// such middle in drawing order. None: the screen answers no press.
std::vector<PressPoint> pressPoints(const engine::Engine& engine);
// Whether an object of that name is on.
inline bool isOn(const engine::Engine& engine, std::string_view name) { return engine.find(name) != nullptr; }

}  // namespace driver
