/*
 * Plain float vectors in two and three dimensions, passed and returned by value, with arithmetic,
 * length and comparison. The three-dimensional type adds distance, component-wise products and
 * quotients, and a capped step towards a target.
 */
#pragma once

#include <cmath>

namespace engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    friend Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
    friend Vector2 operator*(float s, Vector2 a) { return a * s; }
    // Compares the floats exactly, so two results that differ only by rounding are unequal.
    friend bool operator==(Vector2 a, Vector2 b) = default;

    float length() const { return std::sqrt(x * x + y * y); }
};

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    friend Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend Vector3 operator*(float s, Vector3 a) { return a * s; }
    // Has no zero check, unlike divide below: a zero s gives infinities or NaN.
    friend Vector3 operator/(Vector3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
    friend bool operator==(Vector3 a, Vector3 b) = default;
    Vector3& operator+=(Vector3 b) { return *this = *this + b; }
    Vector3& operator-=(Vector3 b) { return *this = *this - b; }

    float length() const { return std::sqrt(x * x + y * y + z * z); }

    static float distance(Vector3 a, Vector3 b) { return (a - b).length(); }

    // Component by component; dividing by a zero component gives 0 there.
    static Vector3 scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 divide(Vector3 a, Vector3 b)
    {
        // The test also catches -0.0f. For example, {6, 4, 2} divided by {2, 0, 4} gives {3, 0,
        // 0.5}.
        auto part = [](float v, float d) { return d == 0.0f ? 0.0f : v / d; };
        return {part(a.x, b.x), part(a.y, b.y), part(a.z, b.z)};
    }

    // Moves by at most maxDelta towards target and never passes it.
    static Vector3 moveTowards(Vector3 current, Vector3 target, float maxDelta);
};

}  // namespace engine
