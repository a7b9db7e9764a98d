/*
 * Steps a point along a straight line towards a target.
 */
#include "engine/vector.h"

namespace engine {

Vector3 Vector3::moveTowards(Vector3 current, Vector3 target, float maxDelta)
{
    const Vector3 toTarget = target - current;
    const float remaining = toTarget.length();
    // The zero test keeps a negative maxDelta from leading to a division by zero.
    if (remaining <= maxDelta || remaining == 0.0f) {
        return target;
    }
    return current + toTarget / remaining * maxDelta;
}

}  // namespace engine
