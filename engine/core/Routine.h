#pragma once
// Timed routines: C++20 coroutines owned by a component.
//
//   Routine Blink() {
//       co_await Wait(0.5f);            // game seconds (stops while timeScale is 0)
//       co_await WaitRealtime(1.0f);    // real seconds
//       co_await NextFrame();
//       co_await WaitUntil([&] { return ready; });
//       co_await OtherRoutine();        // runs a nested routine to its end
//   }
//   StartRoutine(Blink());
//
// A started routine runs at once up to its first co_await. It is resumed in
// the routine step of the frame (after Update, before tweens) and never in the
// frame in which it suspended. It stops when its owner is disabled, deactivated
// or destroyed, or by StopRoutine / StopAllRoutines.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Component;

enum class WaitKind : uint8_t { None, GameTime, RealTime, NextFrame, Until, Child };

struct RoutinePromise;

class Routine {
public:
    using promise_type = RoutinePromise;
    using Handle = std::coroutine_handle<RoutinePromise>;

    Routine() = default;
    explicit Routine(Handle h) : m_Handle(h) {}
    Routine(Routine&& o) noexcept : m_Handle(std::exchange(o.m_Handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (m_Handle) m_Handle.destroy();
            m_Handle = std::exchange(o.m_Handle, {});
        }
        return *this;
    }
    ~Routine() {
        if (m_Handle) m_Handle.destroy();
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;

    Handle Release() { return std::exchange(m_Handle, {}); }
    bool Valid() const { return bool(m_Handle); }

    // Awaiting a routine inside another runs it as a nested routine.
    bool await_ready() const noexcept { return !m_Handle; }
    void await_suspend(std::coroutine_handle<RoutinePromise> parent);
    void await_resume() const noexcept {}

private:
    Handle m_Handle;
};

struct RoutinePromise {
    WaitKind waitKind = WaitKind::None;
    double waitUntil = 0;              // game or real time to resume at
    int64_t suspendFrame = 0;          // frame in which it last suspended
    std::function<bool()> predicate;   // for WaitUntil
    std::shared_ptr<bool> childDone;   // for a nested routine
    std::shared_ptr<bool> done = std::make_shared<bool>(false);
    Component* owner = nullptr;        // set by the scheduler
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Routine::Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept {
        *done = true;
        return {};
    }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
};

// Identifies a started routine; 0 is none.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

namespace detail {
// Records the wait in the promise of the suspending routine.
void SuspendFor(std::coroutine_handle<RoutinePromise> h, WaitKind kind, double seconds);
void SuspendUntil(std::coroutine_handle<RoutinePromise> h, std::function<bool()> pred);
} // namespace detail

struct WaitSeconds {
    float seconds;
    bool realtime;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<RoutinePromise> h) const {
        detail::SuspendFor(h, realtime ? WaitKind::RealTime : WaitKind::GameTime, seconds);
    }
    void await_resume() const noexcept {}
};

struct WaitFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<RoutinePromise> h) const {
        detail::SuspendFor(h, WaitKind::NextFrame, 0);
    }
    void await_resume() const noexcept {}
};

struct WaitPredicate {
    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(std::coroutine_handle<RoutinePromise> h) {
        detail::SuspendUntil(h, std::move(predicate));
    }
    void await_resume() const noexcept {}
};

// Game seconds, scaled by the time scale.
inline WaitSeconds Wait(float seconds) { return {seconds, false}; }
// Real seconds, whatever the time scale.
inline WaitSeconds WaitRealtime(float seconds) { return {seconds, true}; }
inline WaitFrame NextFrame() { return {}; }
inline WaitPredicate WaitUntil(std::function<bool()> pred) { return {std::move(pred)}; }
inline WaitPredicate WaitWhile(std::function<bool()> pred) {
    return {[p = std::move(pred)] { return !p(); }};
}

} // namespace engine
