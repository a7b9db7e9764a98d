#pragma once

#include "engine/vector.h"

namespace engine {

// Unit quaternion for object rotations.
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

    Quaternion inverse() const { return {w, -x, -y, -z}; }

    Vector3 rotate(Vector3 v) const;

    friend Quaternion operator*(Quaternion a, Quaternion b);
};

}  // namespace engine
