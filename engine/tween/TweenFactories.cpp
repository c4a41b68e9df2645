// The tween builders of Tween.h.
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenDrivers.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

using namespace detail;

namespace {

// Builds a driver of type D and hands its ownership to the tween system. The arguments are
// forwarded, so point lists and functions are moved, not copied. A non-null target links the tween
// to that object, which is what stops the transform accessors from using a destroyed transform;
// with nullptr the tween has no link from here.
template <class D, class... Args>
Tween Make(float duration, const Object* target, Args&&... args) {
    return TweenSystem::Get().Create(std::make_unique<D>(std::forward<Args>(args)...), duration, target);
}

// Has to run before anything is made from t. On false the builders return a default Tween, so the
// caller gets a handle and an error in the log instead of an exception. `what` is the public name
// shown in that error.
bool Check(const Transform* t, const char* what) {
    if (t && !t->IsDestroyed()) return true;
    Log::Error(std::string("Tween::") + what + ": no transform (the tween is not made)");
    return false;
}

// AxisDriver indexes the vector without a check, so an axis from a caller is tested here first.
// size is the number of components: for 2, the axes 0 and 1 pass and 2 is refused.
bool CheckAxis(int axis, int size, const char* what) {
    if (axis >= 0 && axis < size) return true;
    Log::Error(std::string("Tween::") + what + ": axis " + std::to_string(axis) + " out of range");
    return false;
}

// Shared body of the six single-axis moves. Access selects world or local position, and axis needs
// no CheckAxis because the callers below pass the constants 0, 1 and 2.
template <class Access>
Tween MoveAxis(Transform* t, int axis, float to, float duration, const char* what) {
    if (!Check(t, what)) return {};
    return Make<AxisDriver<Vector3, Access>>(duration, t, Access{t}, axis, to);
}

} // namespace

// ---------------------------------------------------------------- transforms

Tween Tween::Move(Transform* t, const Vector3& to, float duration) {
    if (!Check(t, "Move")) return {};
    // t is passed twice: as the target that the tween is linked to, and inside the accessor that
    // reads and writes it. Both must be the same transform, or the link would guard the wrong one.
    return Make<ValueDriver<Vector3, PositionAccess>>(duration, t, PositionAccess{t}, to);
}
// Only x is written as a new value, so it can run beside MoveY and MoveZ on the same transform;
// Move writes all three components and would override them.
Tween Tween::MoveX(Transform* t, float to, float d) { return MoveAxis<PositionAccess>(t, 0, to, d, "MoveX"); }
Tween Tween::MoveY(Transform* t, float to, float d) { return MoveAxis<PositionAccess>(t, 1, to, d, "MoveY"); }
Tween Tween::MoveZ(Transform* t, float to, float d) { return MoveAxis<PositionAccess>(t, 2, to, d, "MoveZ"); }

Tween Tween::LocalMove(Transform* t, const Vector3& to, float duration) {
    if (!Check(t, "LocalMove")) return {};
    // `to` is in the space of the parent, so the tween goes on correctly while the parent itself
    // moves.
    return Make<ValueDriver<Vector3, LocalPositionAccess>>(duration, t, LocalPositionAccess{t}, to);
}
Tween Tween::LocalMoveX(Transform* t, float to, float d) { return MoveAxis<LocalPositionAccess>(t, 0, to, d, "LocalMoveX"); }
Tween Tween::LocalMoveY(Transform* t, float to, float d) { return MoveAxis<LocalPositionAccess>(t, 1, to, d, "LocalMoveY"); }
Tween Tween::LocalMoveZ(Transform* t, float to, float d) { return MoveAxis<LocalPositionAccess>(t, 2, to, d, "LocalMoveZ"); }

Tween Tween::Path(Transform* t, std::vector<Vector3> points, float duration, PathOptions options) {
    if (!Check(t, "Path")) return {};
    // The path begins at the world position the transform has when the tween starts, which after a
    // delay may differ from the one at this call. The points need not include it.
    return Make<PathDriver<PositionAccess>>(duration, t, PositionAccess{t}, std::move(points), options);
}
Tween Tween::LocalPath(Transform* t, std::vector<Vector3> points, float duration, PathOptions options) {
    if (!Check(t, "LocalPath")) return {};
    // Points and start are both local positions, so the whole path moves along with the parent.
    return Make<PathDriver<LocalPositionAccess>>(duration, t, LocalPositionAccess{t}, std::move(points), options);
}

Tween Tween::Rotate(Transform* t, const Vector3& euler, float duration) {
    if (!Check(t, "Rotate")) return {};
    // The angles become one quaternion here, so full turns are lost and the shorter way is taken:
    // from no rotation, (0, 350, 0) turns 10 degrees backwards and (0, 360, 0) does not turn.
    // RotateBy is the one for longer turns.
    return Make<ValueDriver<Quaternion, RotationAccess>>(duration, t, RotationAccess{t}, EulerToQuaternion(euler));
}
Tween Tween::LocalRotate(Transform* t, const Vector3& euler, float duration) {
    if (!Check(t, "LocalRotate")) return {};
    // As in Rotate, the end is a single orientation reached by the shorter way, here relative to
    // the parent.
    return Make<ValueDriver<Quaternion, LocalRotationAccess>>(duration, t, LocalRotationAccess{t},
                                                              EulerToQuaternion(euler));
}
Tween Tween::RotateBy(Transform* t, const Vector3& worldAxis, float degrees, float duration) {
    if (!Check(t, "RotateBy")) return {};
    // Writes the world rotation, so the axis stays fixed in the world even if the transform has
    // already been turned.
    return Make<RotateByDriver<RotationAccess>>(duration, t, RotationAccess{t}, worldAxis, degrees);
}

Tween Tween::Scale(Transform* t, const Vector3& to, float duration) {
    if (!Check(t, "Scale")) return {};
    return Make<ValueDriver<Vector3, LocalScaleAccess>>(duration, t, LocalScaleAccess{t}, to);
}
// Fills all three components with the same factor; the check of t is left to the overload it
// calls.
Tween Tween::Scale(Transform* t, float uniform, float duration) { return Scale(t, Vector3(uniform), duration); }

// ---------------------------------------------------------------- punch and shake

Tween Tween::PunchPosition(Transform* t, const Vector3& punch, float duration, int vibrato, float elasticity) {
    if (!Check(t, "PunchPosition")) return {};
    // Punches the local position, so punch is a direction in the parent's space and the object
    // still follows a moving parent.
    return Make<PunchDriver<LocalPositionAccess>>(duration, t, LocalPositionAccess{t}, punch, vibrato, elasticity);
}
Tween Tween::PunchScale(Transform* t, const Vector3& punch, float duration, int vibrato, float elasticity) {
    if (!Check(t, "PunchScale")) return {};
    return Make<PunchDriver<LocalScaleAccess>>(duration, t, LocalScaleAccess{t}, punch, vibrato, elasticity);
}
Tween Tween::PunchRotation(Transform* t, const Vector3& punch, float duration, int vibrato, float elasticity) {
    if (!Check(t, "PunchRotation")) return {};
    // Needs its own driver, as rotations combine by multiplying and not by the adding that
    // PunchDriver does.
    return Make<PunchRotationDriver<LocalRotationAccess>>(duration, t, LocalRotationAccess{t}, punch, vibrato,
                                                          elasticity);
}

Tween Tween::ShakePosition(Transform* t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    // The explicit Vector3 selects the overload below. Passing the float on would make this
    // function call itself.
    return ShakePosition(t, duration, Vector3(strength), vibrato, randomness, fadeOut);
}
Tween Tween::ShakePosition(Transform* t, float duration, const Vector3& strength, int vibrato, float randomness,
                           bool fadeOut) {
    if (!Check(t, "ShakePosition")) return {};
    // Fetched once for two uses: the driver keeps a pointer to this system's random source, and
    // the same system owns the driver.
    TweenSystem& s = TweenSystem::Get();
    return s.Create(std::make_unique<ShakeDriver<LocalPositionAccess>>(LocalPositionAccess{t}, s.Random(), strength,
                                                                       vibrato, randomness, fadeOut),
                    duration, t);
}

// ---------------------------------------------------------------- generic

template <class T>
Tween Tween::To(std::type_identity_t<std::function<T()>> getter,
                std::type_identity_t<std::function<void(const T&)>> setter, const T& endValue, float duration) {
    // type_identity_t keeps the getter and setter out of type deduction, so lambdas can be passed
    // and T comes from endValue alone: 1 makes an int tween, 1.0f a float one. With no target,
    // nothing here ends the tween when an object used by the functions is destroyed.
    return Make<ValueDriver<T, FunctionAccess<T>>>(duration, nullptr, FunctionAccess<T>{std::move(getter), std::move(setter)},
                                                   endValue);
}
// The template body is only in this file, so other files can link just the types listed here. A
// further type needs its own line and has to work with Mix, through + - and * or a specialization.
template Tween Tween::To<float>(std::function<float()>, std::function<void(const float&)>, const float&, float);
template Tween Tween::To<int>(std::function<int()>, std::function<void(const int&)>, const int&, float);
template Tween Tween::To<Vector2>(std::function<Vector2()>, std::function<void(const Vector2&)>, const Vector2&, float);
template Tween Tween::To<Vector3>(std::function<Vector3()>, std::function<void(const Vector3&)>, const Vector3&, float);
template Tween Tween::To<Color>(std::function<Color()>, std::function<void(const Color&)>, const Color&, float);
template Tween Tween::To<Quaternion>(std::function<Quaternion()>, std::function<void(const Quaternion&)>,
                                     const Quaternion&, float);

Tween Tween::ToAxis(std::function<Vector2()> getter, std::function<void(const Vector2&)> setter, int axis,
                    float endValue, float duration) {
    // The getter is called at every step, not only at the start, because the driver keeps the
    // other component as it finds it.
    if (!CheckAxis(axis, 2, "ToAxis")) return {};
    return Make<AxisDriver<Vector2, FunctionAccess<Vector2>>>(
        duration, nullptr, FunctionAccess<Vector2>{std::move(getter), std::move(setter)}, axis, endValue);
}
Tween Tween::ToAxis(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter, int axis,
                    float endValue, float duration) {
    if (!CheckAxis(axis, 3, "ToAxis")) return {};
    return Make<AxisDriver<Vector3, FunctionAccess<Vector3>>>(
        duration, nullptr, FunctionAccess<Vector3>{std::move(getter), std::move(setter)}, axis, endValue);
}

Tween Tween::Fade(std::function<Color()> getter, std::function<void(const Color&)> setter, float alpha,
                  float duration) {
    // Only alpha is tweened, yet the functions handle whole colors: the getter is called at each
    // step to fetch the current r, g and b.
    return Make<AlphaDriver<FunctionAccess<Color>>>(duration, nullptr,
                                                    FunctionAccess<Color>{std::move(getter), std::move(setter)}, alpha);
}

Tween Tween::RotateTo(std::function<Quaternion()> getter, std::function<void(const Quaternion&)> setter,
                      const Vector3& euler, float duration) {
    // Takes the shorter way to the orientation, like Rotate, but through the caller's functions.
    return Make<ValueDriver<Quaternion, FunctionAccess<Quaternion>>>(
        duration, nullptr, FunctionAccess<Quaternion>{std::move(getter), std::move(setter)}, EulerToQuaternion(euler));
}

Tween Tween::RotateBy(std::function<Quaternion()> getter, std::function<void(const Quaternion&)> setter,
                      const Vector3& axis, float degrees, float duration) {
    // The axis is in whatever space the getter's rotation is expressed in: the parent's for a
    // local rotation, the world's for a world one.
    return Make<RotateByDriver<FunctionAccess<Quaternion>>>(
        duration, nullptr, FunctionAccess<Quaternion>{std::move(getter), std::move(setter)}, axis, degrees);
}

Tween Tween::Path(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter,
                  std::vector<Vector3> points, float duration, PathOptions options) {
    // The getter is called once, when the tween starts, to give the first vertex; after that only
    // the setter is used.
    return Make<PathDriver<FunctionAccess<Vector3>>>(
        duration, nullptr, FunctionAccess<Vector3>{std::move(getter), std::move(setter)}, std::move(points), options);
}

// ---------------------------------------------------------------- plain values

Tween Tween::Value(float from, float to, float duration, std::function<void(float)> onValue) {
    return Make<ValueDriver<float, ValueAccess<float>>>(
        duration, nullptr, ValueAccess<float>{from, [f = std::move(onValue)](const float& v) { if (f) f(v); }}, to);
}
Tween Tween::Value(int from, int to, float duration, std::function<void(int)> onValue) {
    return Make<ValueDriver<int, ValueAccess<int>>>(
        duration, nullptr, ValueAccess<int>{from, [f = std::move(onValue)](const int& v) { if (f) f(v); }}, to);
}
Tween Tween::Value(const Vector2& from, const Vector2& to, float duration, std::function<void(const Vector2&)> onValue) {
    return Make<ValueDriver<Vector2, ValueAccess<Vector2>>>(duration, nullptr,
                                                            ValueAccess<Vector2>{from, std::move(onValue)}, to);
}
Tween Tween::Value(const Vector3& from, const Vector3& to, float duration, std::function<void(const Vector3&)> onValue) {
    return Make<ValueDriver<Vector3, ValueAccess<Vector3>>>(duration, nullptr,
                                                            ValueAccess<Vector3>{from, std::move(onValue)}, to);
}

} // namespace engine
