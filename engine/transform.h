#pragma once

#include "engine/quaternion.h"
#include "engine/rect.h"
#include "engine/vector.h"

namespace engine {

class Object;

// Place, rotation, scale and rectangle of an object, relative to its parent.
// Positions are canvas units; a root object's local values are its world values. Children are
// placed relative to the object's position, which is its rectangle's pivot.
class Transform {
public:
    explicit Transform(Object& owner) : owner_(owner) {}

    Vector3 localPosition{};
    Quaternion localRotation{};
    Vector3 localScale{1.0f, 1.0f, 1.0f};
    Vector2 size{100.0f, 100.0f};
    // The point of the rectangle that sits at the object's position, as fractions of its size from
    // the lower-left corner: (0.5, 0.5) centres the rectangle, (0.5, 1) hangs it from its top edge.
    Vector2 pivot{0.5f, 0.5f};
    // Takes the parent's rectangle instead of its own size and pivot: at local position (0, 0, 0)
    // it covers the parent exactly. A root keeps its own.
    bool stretchToParent = false;

    // The rectangle in the object's own space, before its scale and rotation.
    Rect rect() const;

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
