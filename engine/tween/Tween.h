#pragma once
// Tweens: values animated over time.
//
//   Tween::Move(transform, {0, 2, 0}, 0.75f)
//       .SetEase(Ease::OutBack).SetLoops(-1, LoopType::Yoyo).OnComplete([] { ... });
//
// Builder style: chained setters on a handle (each returns the handle).
// Configure a tween in the statement that creates it; it starts at the next
// tween update.
//
// Timing (TweenSystem updates every tween once a frame in the AfterUpdate
// hook: after Update and routines, before LateUpdate):
//  - Game time: deltaTime (so the global time scale, 0 included, applies)
//    times the tween's own SetTimeScale. SetRealtime() uses the unscaled frame
//    time instead, so the tween runs while the game is frozen.
//  - A tween created before or during a frame's Update advances by that
//    frame's time in the same frame's update; one created inside a tween
//    callback first advances in the next frame.
//  - Start values are read when the tween starts: at its first update after
//    its delay. SetRelative() makes the end value an offset from that start.
//  - The delay runs once, before the first loop. Loops: a count, or -1 for
//    endless; LoopType Restart, Yoyo or Incremental.
//  - Ease: DEFAULT_EASE (OutQuad) unless SetEase is called.
//
// Callbacks are called at once from the update ("trigger" mode), in this
// order within a step: OnStart (start values read), OnUpdate (after a value
// was applied), OnStepComplete (end of each loop), OnComplete (end of the
// last loop), OnKill (once, when the tween ends for any reason). Creating,
// completing and killing tweens (this one included) inside any callback is
// safe. A callback that throws is logged ("Exception in tween callback
// OnComplete: ...") and the update goes on; strict mode rethrows.
//
// Ending: a finished tween is killed (OnComplete, then OnKill). Kill() ends
// it where it stands (OnKill only); Kill(true) completes it first. A tween
// whose target is destroyed ends quietly: no value is written and OnComplete
// does not run (OnKill does). Complete() has no effect on endless tweens.
//
// Handles are {slot, id} with ids never reused in a run: a handle to a tween
// that has ended is inert (setters do nothing, queries return false or 0).
//
// Tweens inside a sequence are driven by it: their own Play, Pause,
// Complete, Kill and SetTimeScale are ignored (with a warning for the
// controls); they start when the sequence reaches them.
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenData.h"

namespace engine {

class Transform;

enum class PathType : uint8_t {
    Linear,      // straight segments between the points
    CatmullRom,  // a smooth curve through the points
};

struct PathOptions {
    PathType type = PathType::Linear;
    // Samples per segment of a curved path (straight segments need none).
    int resolution = 10;
};

class Tween {
public:
    // An inert handle.
    Tween() = default;

    // ---- Transforms. The transform is the target: the tween ends with it.
    // World position / one world axis.
    static Tween Move(Transform* transform, const Vector3& to, float duration);
    static Tween MoveX(Transform* transform, float to, float duration);
    static Tween MoveY(Transform* transform, float to, float duration);
    static Tween MoveZ(Transform* transform, float to, float duration);
    // Local position (in the parent's space) / one local axis.
    static Tween LocalMove(Transform* transform, const Vector3& to, float duration);
    static Tween LocalMoveX(Transform* transform, float to, float duration);
    static Tween LocalMoveY(Transform* transform, float to, float duration);
    static Tween LocalMoveZ(Transform* transform, float to, float duration);
    // Through the points at constant speed, starting where the transform is
    // (world, or in the parent's space for LocalPath).
    static Tween Path(Transform* transform, std::vector<Vector3> points, float duration, PathOptions options = {});
    static Tween LocalPath(Transform* transform, std::vector<Vector3> points, float duration,
                           PathOptions options = {});
    // To Euler angles (degrees, applied Z, X, Y) along the shortest way.
    static Tween Rotate(Transform* transform, const Vector3& eulerDegrees, float duration);
    static Tween LocalRotate(Transform* transform, const Vector3& eulerDegrees, float duration);
    // By degrees about a world axis, added to the rotation at the start.
    static Tween RotateBy(Transform* transform, const Vector3& worldAxis, float degrees, float duration);
    // Local scale.
    static Tween Scale(Transform* transform, const Vector3& to, float duration);
    static Tween Scale(Transform* transform, float uniform, float duration);

    // ---- Punch and shake: they end where they began.
    // Swings the value out by `punch` and back, `vibrato` swings in all (at
    // least 1), each smaller than the last. elasticity 0..1: how far a swing
    // goes past the start the other way (0: never, 1: as far as the punch).
    static Tween PunchPosition(Transform* transform, const Vector3& punch, float duration, int vibrato = 10,
                               float elasticity = 1.0f);
    static Tween PunchScale(Transform* transform, const Vector3& punch, float duration, int vibrato = 10,
                            float elasticity = 1.0f);
    // punch in Euler degrees, about the transform's own axes.
    static Tween PunchRotation(Transform* transform, const Vector3& punch, float duration, int vibrato = 10,
                               float elasticity = 1.0f);
    // Shakes the local position: `vibrato` random offsets of up to `strength`
    // (per axis), each turned from the opposite of the last by up to
    // `randomness` degrees (0: back and forth along one line); fadeOut shrinks
    // them towards the end.
    static Tween ShakePosition(Transform* transform, float duration, float strength = 1.0f, int vibrato = 10,
                               float randomness = 90.0f, bool fadeOut = true);
    static Tween ShakePosition(Transform* transform, float duration, const Vector3& strength, int vibrato = 10,
                               float randomness = 90.0f, bool fadeOut = true);

    // ---- Generic: any property through a getter and a setter. T is float,
    // int (rounded to the nearest), Vector2, Vector3, Color (per channel) or
    // Quaternion (shortest way). Link the owner with SetTarget, or use the
    // overload that takes it, so the tween ends when the owner is destroyed.
    template <class T>
    static Tween To(std::type_identity_t<std::function<T()>> getter,
                    std::type_identity_t<std::function<void(const T&)>> setter, const T& endValue, float duration);
    // Bound to an engine object with member functions or callables taking it:
    //   Tween::To(image, &Image::FillAmount, &Image::SetFillAmount, 1.0f, 1.0f);
    template <class Owner, class Getter, class Setter, class T>
    static Tween To(Owner* target, Getter getter, Setter setter, const T& endValue, float duration);
    // One axis (0 x, 1 y, 2 z) of a vector property, e.g. a UI anchored X.
    static Tween ToAxis(std::function<Vector2()> getter, std::function<void(const Vector2&)> setter, int axis,
                        float endValue, float duration);
    static Tween ToAxis(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter, int axis,
                        float endValue, float duration);
    // The alpha of a colour property.
    static Tween Fade(std::function<Color()> getter, std::function<void(const Color&)> setter, float alpha,
                      float duration);
    // Rotation properties (a rigid body's): to Euler angles the shortest way,
    // or by degrees about an axis of the property's space.
    static Tween RotateTo(std::function<Quaternion()> getter, std::function<void(const Quaternion&)> setter,
                          const Vector3& eulerDegrees, float duration);
    static Tween RotateBy(std::function<Quaternion()> getter, std::function<void(const Quaternion&)> setter,
                          const Vector3& axis, float degrees, float duration);
    // A position property through points, as Path.
    static Tween Path(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter,
                      std::vector<Vector3> points, float duration, PathOptions options = {});

    // ---- Plain values: from, to, and a function receiving each step's value.
    static Tween Value(float from, float to, float duration, std::function<void(float)> onValue);
    static Tween Value(int from, int to, float duration, std::function<void(int)> onValue);
    static Tween Value(const Vector2& from, const Vector2& to, float duration, std::function<void(const Vector2&)> onValue);
    static Tween Value(const Vector3& from, const Vector3& to, float duration, std::function<void(const Vector3&)> onValue);

    // ---- Settings (chainable)
    Tween& SetEase(Ease ease);
    Tween& SetEase(Ease ease, float overshootOrAmplitude, float period = DEFAULT_PERIOD);
    // loops: count (>= 1), or -1 for endless.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetDelay(float seconds);
    // Own speed factor on top of the clock (0 holds it).
    Tween& SetTimeScale(float scale);
    // Unscaled time: runs at any global time scale.
    Tween& SetRealtime(bool realtime = true);
    // The end value is an offset from the start value (a rotation end turns
    // on top of the start, about the own axes; path points are offsets too).
    Tween& SetRelative(bool relative = true);
    // Links the tween to an object; it ends quietly once that is destroyed,
    // and KillTarget finds it by the object (or by the component's GameObject).
    Tween& SetTarget(const Object* target);

    Tween& OnStart(std::function<void()> fn);
    Tween& OnUpdate(std::function<void()> fn);
    Tween& OnStepComplete(std::function<void()> fn);
    Tween& OnComplete(std::function<void()> fn);
    Tween& OnKill(std::function<void()> fn);

    // ---- Control
    void Play();
    void Pause();
    // To the end at once (OnComplete runs); no effect on endless tweens.
    void Complete();
    // Ends it; with complete = true it completes first (OnComplete runs).
    void Kill(bool complete = false);

    // ---- Queries (an inert handle answers false / 0)
    bool IsActive() const;
    // Active, not paused, not yet complete (inside a sequence: and the sequence plays).
    bool IsPlaying() const;
    bool IsComplete() const;
    // Seconds of one loop; with includeLoops, delay and every loop (infinite when endless).
    float Duration(bool includeLoops = false) const;
    // Seconds run since the delay ended, over all loops.
    float Elapsed() const;
    int CompletedLoops() const;
    float TimeScale() const;

    explicit operator bool() const { return IsActive(); }
    bool operator==(const Tween& other) const { return m_Id == other.m_Id; }

    // ---- Every tween of the running engine (top-level ones; a sequence takes
    // its children along). Return how many were ended.
    static int KillAll(bool complete = false);
    static int KillTarget(const Object* target, bool complete = false);
    // Top-level tweens alive.
    static int ActiveCount();

protected:
    friend class TweenSystem;
    friend class Sequence;
    Tween(uint32_t index, uint64_t id) : m_Index(index), m_Id(id) {}
    detail::TweenData* Data() const;

    uint32_t m_Index = 0;
    uint64_t m_Id = 0;
};

// ---- templates

template <class Owner, class Getter, class Setter, class T>
Tween Tween::To(Owner* target, Getter getter, Setter setter, const T& endValue, float duration) {
    static_assert(std::is_base_of_v<Object, Owner>, "the target must be an engine object");
    // The raw pointer is safe: a linked tween never calls back once its target is gone.
    Owner* raw = target;
    std::function<T()> get;
    std::function<void(const T&)> set;
    if (raw) {
        get = [raw, getter]() -> T { return T(std::invoke(getter, *raw)); };
        set = [raw, setter](const T& v) { std::invoke(setter, *raw, v); };
    }
    return To<T>(std::move(get), std::move(set), endValue, duration).SetTarget(raw);
}

} // namespace engine
