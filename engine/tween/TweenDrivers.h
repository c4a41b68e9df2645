/*
 * Turns the eased progress of a tween into writes to its property. A driver reads the start value
 * through its accessor in Startup and writes a value built on that start in Apply, so Startup has
 * to come first. TweenSystem::Goto keeps this order: it calls Startup once, when the delay has
 * passed, and ApplyAt then calls Apply for each step. Mix holds the arithmetic for whole values,
 * TweenShapes that for paths, punches and shakes. No driver here overrides Rewind, so each loop of
 * a Restart tween builds on the start that was read first.
 */
#pragma once
// Drivers of the built-in tween kinds, templated on how they reach the
// property (an accessor with Get and Set), so a transform tween calls the
// transform directly and a generic one goes through std::function. Private
// to engine/tween.
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/tween/TweenData.h"
#include "engine/tween/TweenShapes.h"

namespace engine::detail {

// ---- accessors. Transform pointers are safe: the tween is linked to the
// transform and never applies once it is destroyed.
struct PositionAccess {
    Transform* t;
    Vector3 Get() const { return t->Position(); }
    void Set(const Vector3& v) const { t->SetPosition(v); }
};
struct LocalPositionAccess {
    Transform* t;
    Vector3 Get() const { return t->LocalPosition(); }
    void Set(const Vector3& v) const { t->SetLocalPosition(v); }
};
struct LocalScaleAccess {
    Transform* t;
    Vector3 Get() const { return t->LocalScale(); }
    void Set(const Vector3& v) const { t->SetLocalScale(v); }
};
struct RotationAccess {
    Transform* t;
    Quaternion Get() const { return t->Rotation(); }
    void Set(const Quaternion& v) const { t->SetRotation(v); }
};
struct LocalRotationAccess {
    Transform* t;
    Quaternion Get() const { return t->LocalRotation(); }
    void Set(const Quaternion& v) const { t->SetLocalRotation(v); }
};
template <class T>
struct FunctionAccess {
    std::function<T()> get;
    std::function<void(const T&)> set;
    // Without a getter the start is T{}, which is 0 for float and int.
    T Get() const { return get ? get() : T{}; }
    void Set(const T& v) const {
        if (set) set(v);
    }
};
// A plain value: starts at `from`, hands each step to a function.
template <class T>
struct ValueAccess {
    T from;
    std::function<void(const T&)> set;
    // The start is fixed when the tween is made, so a delay or earlier calls of `set` do not
    // change it.
    T Get() const { return from; }
    void Set(const T& v) const {
        if (set) set(v);
    }
};

// ---- interpolation per value type: start + (end - start) x (eased + increments)
template <class T>
struct Mix {
    // Adding inc to e moves the whole loop on by the full change: from 2 to 5 at e = 0.5 with inc
    // = 1 gives 2 + 3 x 1.5 = 6.5.
    static T At(const T& a, const T& b, float e, int inc) { return a + (b - a) * (e + float(inc)); }
    static T Offset(const T& start, const T& by) { return start + by; }
};
template <>
struct Mix<int> {
    static int At(int a, int b, float e, int inc) {
        // Works in double, which holds every 32-bit int exactly where float does not, and rounds
        // instead of cutting off: 0 to 10 at e = 0.26 is 2.6 and gives 3.
        return int(std::lround(double(a) + double(b - a) * (double(e) + inc)));
    }
    static int Offset(int start, int by) { return start + by; }
};
template <>
struct Mix<Color> {
    static Color At(const Color& a, const Color& b, float e, int inc) {
        const float k = e + float(inc);
        return {a.r + (b.r - a.r) * k, a.g + (b.g - a.g) * k, a.b + (b.b - a.b) * k, a.a + (b.a - a.a) * k};
    }
    static Color Offset(const Color& s, const Color& by) { return {s.r + by.r, s.g + by.g, s.b + by.b, s.a + by.a}; }
};
template <>
struct Mix<Quaternion> {
    // Shortest way; increments do not apply to rotations to a fixed end.
    static Quaternion At(const Quaternion& a, const Quaternion& b, float e, int) {
        // An e beyond 0..1 (an ease that overshoots) turns past the end. Normalizing keeps
        // rounding errors out of the rotation that is written.
        return glm::normalize(glm::slerp(a, b, e));
    }
    // Multiplying on the right applies `by` in the axes of the start rotation, not in those of the
    // space around it.
    static Quaternion Offset(const Quaternion& start, const Quaternion& by) { return start * by; }
};

// ---- drivers

template <class T, class Access>
class ValueDriver final : public TweenDriver {
public:
    ValueDriver(Access access, const T& end) : m_Access(std::move(access)), m_End(end), m_Target(end) {}
    void Startup(TweenData& self) override {
        m_Start = m_Access.Get();
        // m_Target keeps what the caller passed, which is either the end or an offset; only here,
        // with the start known, does it become the real end.
        m_End = self.relative ? Mix<T>::Offset(m_Start, m_Target) : m_Target;
    }
    void Apply(TweenData&, float eased, int inc) override { m_Access.Set(Mix<T>::At(m_Start, m_End, eased, inc)); }

private:
    Access m_Access;
    T m_Start{};
    T m_End;
    T m_Target;
};

// One component of a vector property; the others are left as they are now.
template <class V, class Access>
class AxisDriver final : public TweenDriver {
public:
    AxisDriver(Access access, int axis, float end) : m_Access(std::move(access)), m_Axis(axis), m_Target(end) {}
    void Startup(TweenData& self) override {
        m_Start = m_Access.Get()[m_Axis];
        m_End = self.relative ? m_Start + m_Target : m_Target;
    }
    void Apply(TweenData&, float eased, int inc) override {
        // Reads the whole vector again at each step, so tweens of x and y can run on one property
        // together: each changes its own component and writes back the other's latest value. The
        // getter therefore has to work for the whole run, not just at the start.
        V v = m_Access.Get();
        // m_Axis is used as an index without a check, so whoever makes the driver must pass one
        // that V has.
        v[m_Axis] = m_Start + (m_End - m_Start) * (eased + float(inc));
        m_Access.Set(v);
    }

private:
    Access m_Access;
    int m_Axis;
    float m_Start = 0, m_End = 0, m_Target;
};

// Fades only the alpha. The color is read again at each step, so a change of r, g or b made
// meanwhile survives. From alpha 1 to 0, eased 0.25 writes 0.75.
template <class Access>
class AlphaDriver final : public TweenDriver {
public:
    AlphaDriver(Access access, float alpha) : m_Access(std::move(access)), m_Target(alpha) {}
    void Startup(TweenData& self) override {
        m_Start = m_Access.Get().a;
        m_End = self.relative ? m_Start + m_Target : m_Target;
    }
    void Apply(TweenData&, float eased, int inc) override {
        Color c = m_Access.Get();
        c.a = m_Start + (m_End - m_Start) * (eased + float(inc));
        m_Access.Set(c);
    }

private:
    Access m_Access;
    float m_Start = 0, m_End = 0, m_Target;
};

// By an angle about a fixed axis, on top of the start rotation.
template <class Access>
class RotateByDriver final : public TweenDriver {
public:
    RotateByDriver(Access access, const Vector3& axis, float degrees)
        : m_Access(std::move(access)), m_Axis(SafeNormalize(axis)), m_Degrees(degrees) {}
    // self.relative plays no part, as the angle already counts from the start rotation.
    void Startup(TweenData&) override { m_Start = m_Access.Get(); }
    void Apply(TweenData&, float eased, int inc) override {
        // A zero axis gives no direction to turn about, so the property is left alone.
        if (m_Axis == Vec3::Zero) return;
        // The angle is scaled before it becomes a rotation, so turns beyond 180 degrees are kept:
        // 720 degrees at eased 0.5 is one full turn, where a slerp between the two ends would not
        // move. Multiplying on the left turns about the axis as given, not about the turned
        // object's own.
        m_Access.Set(AngleAxis(m_Degrees * (eased + float(inc)), m_Axis) * m_Start);
    }

private:
    Access m_Access;
    Vector3 m_Axis;
    float m_Degrees;
    Quaternion m_Start{1, 0, 0, 0};
};

// Moves along a polyline at a speed set by the ease alone, as progress is measured in length and
// not in points. The line can only be built in Startup, because its first vertex is the position
// at that moment.
template <class Access>
class PathDriver final : public TweenDriver {
public:
    PathDriver(Access access, std::vector<Vector3> points, PathOptions options)
        : m_Access(std::move(access)), m_Points(std::move(points)), m_Options(options) {}
    void Startup(TweenData& self) override {
        const Vector3 start = m_Access.Get();
        // Offsets count from the start position, each on its own and not from the point before:
        // start (1,0,0) with points (1,0,0) and (2,0,0) leads to x = 2 and then x = 3.
        if (self.relative)
            for (auto& p : m_Points) p += start;
        TweenShapes::BuildPath(start, m_Points, m_Options, m_Vertices, m_Distances);
        // Only the vertices and distances are needed from here on, so the memory of the points is
        // given back.
        m_Points.clear();
        m_Points.shrink_to_fit();
    }
    void Apply(TweenData&, float eased, int inc) override {
        const float length = m_Distances.back();
        // The clamp makes an overshooting ease wait at an end of the path, since there is no line
        // beyond it.
        Vector3 p = TweenShapes::PointAtDistance(m_Vertices, m_Distances, std::clamp(eased, 0.0f, 1.0f) * length);
        // Each finished Incremental loop shifts the path by the way from its first to its last
        // vertex, so the next loop begins where this one ended.
        if (inc != 0) p += (m_Vertices.back() - m_Vertices.front()) * float(inc);
        m_Access.Set(p);
    }

private:
    Access m_Access;
    std::vector<Vector3> m_Points;
    PathOptions m_Options;
    std::vector<Vector3> m_Vertices;
    std::vector<float> m_Distances;
};

// Punch of a vector property: start + punch x wave.
template <class Access>
class PunchDriver final : public TweenDriver {
public:
    PunchDriver(Access access, const Vector3& punch, int vibrato, float elasticity)
        : m_Access(std::move(access)), m_Punch(punch), m_Vibrato(vibrato), m_Elasticity(elasticity) {}
    void Startup(TweenData&) override { m_Start = m_Access.Get(); }
    void Apply(TweenData&, float eased, int) override {
        // The wave is 0 at both ends, so a finished punch is back at the start value. The loop
        // count is ignored, as a punch has no net change to add up.
        m_Access.Set(m_Start + m_Punch * TweenShapes::PunchWave(eased, m_Vibrato, m_Elasticity));
    }

private:
    Access m_Access;
    Vector3 m_Punch;
    int m_Vibrato;
    float m_Elasticity;
    Vector3 m_Start{0};
};

// Punch of a rotation, in Euler degrees about the own axes.
template <class Access>
class PunchRotationDriver final : public TweenDriver {
public:
    PunchRotationDriver(Access access, const Vector3& punch, int vibrato, float elasticity)
        : m_Access(std::move(access)), m_Punch(punch), m_Vibrato(vibrato), m_Elasticity(elasticity) {}
    void Startup(TweenData&) override { m_Start = m_Access.Get(); }
    void Apply(TweenData&, float eased, int) override {
        const float w = TweenShapes::PunchWave(eased, m_Vibrato, m_Elasticity);
        // The wave scales the angles before the conversion: a punch of 30 degrees at w = -0.5
        // turns 15 degrees the other way.
        m_Access.Set(m_Start * EulerToQuaternion(m_Punch * w));
    }

private:
    Access m_Access;
    Vector3 m_Punch;
    int m_Vibrato;
    float m_Elasticity;
    Quaternion m_Start{1, 0, 0, 0};
};

// Follows a list of random offsets drawn in Startup. As that runs once per tween, all its loops
// repeat the same shake.
template <class Access>
class ShakeDriver final : public TweenDriver {
public:
    ShakeDriver(Access access, RandomSource& random, const Vector3& strength, int vibrato, float randomness,
                bool fadeOut)
        : m_Access(std::move(access)), m_Random(&random), m_Strength(strength), m_Vibrato(vibrato),
          m_Randomness(randomness), m_FadeOut(fadeOut) {}
    void Startup(TweenData&) override {
        m_Start = m_Access.Get();
        // The random source is held by pointer and used only here, so it must live until the tween
        // starts. Drawing the offsets now, not per step, keeps the shake independent of the frame
        // rate.
        TweenShapes::ShakeOffsets(*m_Random, m_Strength, m_Vibrato, m_Randomness, m_FadeOut, m_Offsets);
    }
    void Apply(TweenData&, float eased, int) override { m_Access.Set(m_Start + TweenShapes::ShakeAt(m_Offsets, eased)); }

private:
    Access m_Access;
    RandomSource* m_Random;
    Vector3 m_Strength;
    int m_Vibrato;
    float m_Randomness;
    bool m_FadeOut;
    Vector3 m_Start{0};
    std::vector<Vector3> m_Offsets;
};

} // namespace engine::detail
