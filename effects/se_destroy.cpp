/*
 * Both components share one ageing step, which adds the frame's time to the caller's own timer and
 * compares it with the caller's lifetime.
 */
#include "effects/se_destroy.h"

#include "engine/engine.h"

namespace {

void age(engine::Component& self, float& timer, float lifetime)
{
    timer += self.engine().clock().deltaTime();
    if (timer > lifetime) {
        self.engine().destroy(self.object());
    }
}

}  // namespace

void SEDestroy::update()
{
    age(*this, timer, DedTime);
}

void SEDestroy2::update()
{
    age(*this, timer, DesTime);
}
