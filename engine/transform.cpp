#include "engine/transform.h"

#include "engine/object.h"

namespace engine {
namespace {

Vector3 multiply(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

float safeInverse(float v) { return v == 0.0f ? 0.0f : 1.0f / v; }

Vector3 divide(Vector3 a, Vector3 b)
{
    return {a.x * safeInverse(b.x), a.y * safeInverse(b.y), a.z * safeInverse(b.z)};
}

}  // namespace

const Transform* Transform::parentTransform() const
{
    const Object* parent = owner_.parent();
    return parent ? &parent->transform() : nullptr;
}

Vector3 Transform::transformPoint(Vector3 local) const
{
    const Vector3 inParent = localPosition + localRotation.rotate(multiply(localScale, local));
    const Transform* parent = parentTransform();
    return parent ? parent->transformPoint(inParent) : inParent;
}

Vector3 Transform::inverseTransformPoint(Vector3 world) const
{
    const Transform* parent = parentTransform();
    const Vector3 inParent = parent ? parent->inverseTransformPoint(world) : world;
    return divide(localRotation.inverse().rotate(inParent - localPosition), localScale);
}

Vector3 Transform::position() const
{
    const Transform* parent = parentTransform();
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
    return parent ? multiply(parent->lossyScale(), localScale) : localScale;
}

}  // namespace engine
