#pragma once

#include <functional>
#include <vector>

#include "engine/component.h"

namespace engine {

// A pressable control. Listeners bound by the scene survive removeAllListeners(); listeners added
// by code do not. A press runs a snapshot of both sets, scene-bound first, each contained apart.
class Button : public Component {
public:
    using Listener = std::function<void()>;

    void addSceneListener(Listener listener) { sceneListeners_.push_back(std::move(listener)); }
    void addListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    void removeAllListeners() { listeners_.clear(); }

    void press();

private:
    std::vector<Listener> sceneListeners_;
    std::vector<Listener> listeners_;
};

}  // namespace engine
