#include "engine/quaternion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

Quaternion axisAngle(float ax, float ay, float az, float degrees)
{
    const float half = degrees * kDegToRad * 0.5f;
    const float s = std::sin(half);
    return {std::cos(half), ax * s, ay * s, az * s};
}

float wrapDegrees(float a)
{
    a = std::fmod(a, 360.0f);
    if (a < 0.0f) {
        a += 360.0f;
    }
    // A tiny negative angle rounds up to 360.
    return a < 360.0f ? a : 0.0f;
}

}  // namespace

Quaternion operator*(Quaternion a, Quaternion b)
{
    return {a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z,
            a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w};
}

Quaternion Quaternion::fromEuler(Vector3 degrees)
{
    return axisAngle(0, 1, 0, degrees.y) * axisAngle(1, 0, 0, degrees.x) * axisAngle(0, 0, 1, degrees.z);
}

Vector3 Quaternion::toEuler() const
{
    // From the rotation matrix: sin x is -m12, cos x the length of (m02, m22). Taking x by atan2
    // keeps it exact near a quarter turn, where asin loses a fiftieth of a degree.
    const float sinX = std::clamp(2.0f * (w * x - y * z), -1.0f, 1.0f);
    const float m02 = 2.0f * (w * y + x * z);
    const float m22 = 1.0f - 2.0f * (x * x + y * y);
    const float cosX = std::hypot(m02, m22);
    const float ex = std::atan2(sinX, cosX);
    float ey = 0.0f;
    float ez = 0.0f;
    if (cosX > 1e-3f) {
        ey = std::atan2(m02, m22);
        ez = std::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (x * x + z * z));
    } else {
        // A quarter turn about x puts the y and z axes on one line; all of it goes to y.
        ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
    }
    return {wrapDegrees(ex * kRadToDeg), wrapDegrees(ey * kRadToDeg), wrapDegrees(ez * kRadToDeg)};
}

Quaternion Quaternion::inverse() const
{
    const float lengthSquared = w * w + x * x + y * y + z * z;
    if (lengthSquared == 0.0f) {
        return identity();
    }
    return {w / lengthSquared, -x / lengthSquared, -y / lengthSquared, -z / lengthSquared};
}

Quaternion Quaternion::normalized() const
{
    const float length = std::sqrt(w * w + x * x + y * y + z * z);
    if (length == 0.0f) {
        return identity();
    }
    return {w / length, x / length, y / length, z / length};
}

Vector3 Quaternion::rotate(Vector3 v) const
{
    const Quaternion p{0.0f, v.x, v.y, v.z};
    const Quaternion r = *this * p * inverse();
    return {r.x, r.y, r.z};
}

}  // namespace engine
