/*
 * Copies both listener sets before running them, so a listener added during a press first runs at
 * the next one.
 */
#include "engine/ui/button.h"

#include "engine/engine.h"

namespace engine {

void Button::press()
{
    std::vector<Listener> snapshot = sceneListeners_;
    snapshot.insert(snapshot.end(), listeners_.begin(), listeners_.end());
    for (Listener& listener : snapshot) {
        engine().guarded(this, "click", listener);
    }
}

}  // namespace engine
