/*
 * Implements the rotation, vector and colour helpers on GLM, taking and returning angles in
 * degrees. Directions pass through SafeNormalize, so a zero axis or forward yields the identity
 * rotation instead of NaN.
 */
#include "engine/core/Math.h"

namespace engine {

Color Color::Lerp(const Color& x, const Color& y, float t) {
    t = Mathf::Clamp01(t);
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    Vector3 n = SafeNormalize(axis);
    if (n == Vec3::Zero) return Quaternion(1, 0, 0, 0);
    return glm::angleAxis(degrees * Mathf::DEG2RAD, n);
}

Quaternion EulerToQuaternion(const Vector3& d) {
    return AngleAxis(d.y, Vec3::Up) * AngleAxis(d.x, Vec3::Right) * AngleAxis(d.z, Vec3::Forward);
}

static float Wrap360(float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0) r += 360.0f;
    // Values a hair under a full turn become 0, so rounding noise does not show as 359.9999. An
    // input of -90 gives 270.
    if (r >= 360.0f - 1e-4f) r = 0.0f;
    return r;
}

Vector3 QuaternionToEuler(const Quaternion& q) {
    // R = Ry * Rx * Rz; m[col][row].
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    auto R = [&](int row, int col) { return m[col][row]; };
    // In this rotation order the element in row 1, column 2 is -sin(x). Near 1 or -1, with x
    // within about 0.26 degrees of vertical, the other two angles can no longer be told apart.
    float sx = -R(1, 2);
    float x, y, z;
    if (std::fabs(sx) < 0.99999f) {
        x = std::asin(std::clamp(sx, -1.0f, 1.0f));
        y = std::atan2(R(0, 2), R(2, 2));
        z = std::atan2(R(1, 0), R(1, 1));
    } else {
        // Gimbal lock: Z folds into Y.
        x = sx > 0 ? Mathf::PI / 2 : -Mathf::PI / 2;
        y = std::atan2(-R(2, 0), R(0, 0));
        z = 0.0f;
    }
    return {Wrap360(x * Mathf::RAD2DEG), Wrap360(y * Mathf::RAD2DEG), Wrap360(z * Mathf::RAD2DEG)};
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    Vector3 z = SafeNormalize(forward);
    if (z == Vec3::Zero) return Quaternion(1, 0, 0, 0);
    Vector3 x = glm::cross(up, z);
    if (glm::length(x) < 1e-6f) {
        // Looking along up: pick any perpendicular right.
        x = glm::cross(std::fabs(z.y) < 0.9f ? Vec3::Up : Vec3::Right, z);
    }
    x = glm::normalize(x);
    Vector3 y = glm::cross(z, x);
    glm::mat3 m(x, y, z);
    return glm::normalize(glm::quat_cast(m));
}

float AngleBetween(const Quaternion& a, const Quaternion& b) {
    // q and -q are the same rotation, hence the absolute value. The cap keeps rounding above 1
    // from making acos return NaN.
    float d = std::min(std::fabs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return 2.0f * std::acos(d) * Mathf::RAD2DEG;
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    float angle = AngleBetween(from, to);
    if (angle < 1e-4f) return to;
    // The share of the turn to take: 30 degrees of a 90 degree gap gives a third, and a larger
    // step stops at the target.
    float t = std::min(1.0f, maxDegrees / angle);
    return glm::slerp(from, to, t);
}

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance) {
    Vector3 d = target - current;
    float len = glm::length(d);
    // Returns the target itself when within reach, so repeated calls arrive exactly and never
    // overshoot.
    if (len <= maxDistance || len < 1e-9f) return target;
    return current + d / len * maxDistance;
}

Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
    float len = glm::length(v);
    return len > maxLength && len > 0 ? v * (maxLength / len) : v;
}

Vector3 SafeNormalize(const Vector3& v) {
    float len = glm::length(v);
    return len > 1e-9f ? v / len : Vec3::Zero;
}

} // namespace engine
