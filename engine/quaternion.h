#pragma once

#include "engine/vector.h"

namespace engine {

// Quaternion for object rotations. Rotations are unit quaternions; inverse() and rotate() also
// hold for any other non-zero one, which stands for the same rotation.
struct Quaternion {
    float w = 1.0f;
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    static Quaternion identity() { return {}; }

    // Rotation by Euler angles in degrees, applied about z, then x, then y.
    static Quaternion fromEuler(Vector3 degrees);

    // Euler angles in degrees (each in [0, 360)) that fromEuler turns back into this rotation.
    Vector3 toEuler() const;

    Quaternion inverse() const;
    // The same rotation at length 1; the identity for the zero quaternion.
    Quaternion normalized() const;

    Vector3 rotate(Vector3 v) const;

    friend Quaternion operator*(Quaternion a, Quaternion b);
};

}  // namespace engine
