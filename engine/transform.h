#pragma once

#include "engine/quaternion.h"
#include "engine/vector.h"

namespace engine {

class Object;

// Place, rotation, scale and rectangle size of an object, relative to its parent.
// Positions are canvas units; a root object's local values are its world values.
class Transform {
public:
    explicit Transform(Object& owner) : owner_(owner) {}

    Vector3 localPosition{};
    Quaternion localRotation{};
    Vector3 localScale{1.0f, 1.0f, 1.0f};
    Vector2 size{100.0f, 100.0f};

    Vector3 localEulerAngles() const { return localRotation.toEuler(); }
    void setLocalEulerAngles(Vector3 degrees) { localRotation = Quaternion::fromEuler(degrees); }

    // Turns by Euler angles in degrees about the object's own axes. The result is kept at unit
    // length, so many small turns never add up to a scale.
    void rotate(Vector3 degrees) { localRotation = (localRotation * Quaternion::fromEuler(degrees)).normalized(); }

    Vector3 position() const;
    void setPosition(Vector3 world);
    Quaternion rotation() const;
    // Approximate world scale: the product of the scales up the parent chain.
    Vector3 lossyScale() const;

    // A point in this object's own space, in world space, and back.
    Vector3 transformPoint(Vector3 local) const;
    Vector3 inverseTransformPoint(Vector3 world) const;

private:
    const Transform* parentTransform() const;

    Object& owner_;
};

}  // namespace engine
