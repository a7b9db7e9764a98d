#pragma once

#include <gtest/gtest.h>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/test_host.h"
#include "engine/vector.h"

inline void expectNear(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-3f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Frames stepped with dt until `watched` was freed, or 0 if it outlived `limit` frames.
inline int framesUntilRemoved(engine::TestHost& host, const engine::Ref<engine::Object>& watched, float dt, int limit)
{
    for (int frame = 1; frame <= limit; ++frame) {
        host.step(dt);
        if (!watched) {
            return frame;
        }
    }
    return 0;
}
