/*
 * Converts between an object's own space and world space by recursing up the parent chain. Nothing
 * is cached, so a change to a parent shows in the next call. A point is scaled, then rotated, then
 * moved; the inverse undoes these in the opposite order.
 */
#include "engine/transform.h"

#include "engine/object.h"

namespace engine {

const Transform* Transform::parentTransform() const
{
    const Object* parent = owner_.parent();
    return parent ? &parent->transform() : nullptr;
}

Rect Transform::rect() const
{
    const Transform* parent = parentTransform();
    if (stretchToParent && parent) {
        return parent->rect();
    }
    // The pivot is the origin of this space: size (100, 100) with pivot (0.5, 1) gives left -50,
    // bottom -100, right 50, top 0.
    const float left = -pivot.x * size.x;
    const float bottom = -pivot.y * size.y;
    return {left, bottom, left + size.x, bottom + size.y};
}

Vector3 Transform::transformPoint(Vector3 local) const
{
    const Vector3 inParent = localPosition + localRotation.rotate(Vector3::scale(localScale, local));
    const Transform* parent = parentTransform();
    return parent ? parent->transformPoint(inParent) : inParent;
}

Vector3 Transform::inverseTransformPoint(Vector3 world) const
{
    const Transform* parent = parentTransform();
    // The parents are undone first, since localPosition, localRotation and localScale are relative
    // to the parent's space.
    const Vector3 inParent = parent ? parent->inverseTransformPoint(world) : world;
    return Vector3::divide(localRotation.inverse().rotate(inParent - localPosition), localScale);
}

Vector3 Transform::position() const
{
    const Transform* parent = parentTransform();
    // localPosition is already in the parent's space, so the object's own rotation and scale play
    // no part.
    return parent ? parent->transformPoint(localPosition) : localPosition;
}

void Transform::setPosition(Vector3 world)
{
    const Transform* parent = parentTransform();
    localPosition = parent ? parent->inverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const
{
    const Transform* parent = parentTransform();
    return parent ? parent->rotation() * localRotation : localRotation;
}

Vector3 Transform::lossyScale() const
{
    const Transform* parent = parentTransform();
    return parent ? Vector3::scale(parent->lossyScale(), localScale) : localScale;
}

}  // namespace engine
