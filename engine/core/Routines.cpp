// Routine scheduling and Invoke by name.
#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Invoke.h"
#include "engine/core/Log.h"

namespace engine {

namespace detail {
void SuspendFor(std::coroutine_handle<RoutinePromise> h, WaitKind kind, double seconds) {
    auto& p = h.promise();
    auto& t = Engine::Get().TimeData();
    p.waitKind = kind;
    p.suspendFrame = t.frameCount;
    if (kind == WaitKind::GameTime) p.waitUntil = t.time + seconds;
    else if (kind == WaitKind::RealTime) p.waitUntil = t.realtimeSinceStartup + seconds;
}

void SuspendUntil(std::coroutine_handle<RoutinePromise> h, std::function<bool()> pred) {
    auto& p = h.promise();
    p.waitKind = WaitKind::Until;
    p.suspendFrame = Engine::Get().TimeData().frameCount;
    p.predicate = std::move(pred);
}
} // namespace detail

void Routine::await_suspend(std::coroutine_handle<RoutinePromise> parent) {
    auto& pp = parent.promise();
    // Release leaves this Routine empty, so its destructor does not destroy a frame the scheduler
    // now owns.
    Handle child = Release();
    pp.waitKind = WaitKind::Child;
    // Shares the flag itself, because the child's promise is destroyed when it finishes, possibly
    // inside the StartChildRoutine call below; the parent even then stays suspended until a later
    // frame.
    pp.childDone = child.promise().done;
    pp.suspendFrame = Engine::Get().TimeData().frameCount;
    Engine::Get().StartChildRoutine(child, pp.owner);
}

RoutineHandle Engine::StartRoutine(Component* owner, Routine routine) {
    if (!routine.Valid()) return {};
    if (!owner->m_ActiveAndEnabled) {
        Log::Warning("Routine not started: " + owner->ClassName() + " on \"" + owner->GetGameObject()->GetPath() +
                     "\" is not active");
        return {};
    }
    return StartChildRoutine(routine.Release(), owner);
}

RoutineHandle Engine::StartChildRoutine(Routine::Handle h, Component* owner) {
    h.promise().owner = owner;
    uint64_t id = m_NextRoutineId++;
    m_Routines.push_back({id, h, owner});
    // Runs the routine up to its first suspension, so the returned id may belong to one that has
    // already finished.
    ResumeRoutine(m_Routines.size() - 1);
    return {id};
}

// Runs one routine until it suspends again or ends. While running is set, StopRoutine and
// StopAllRoutines only set stop, as destroying the frame of an executing coroutine is undefined
// behaviour; the stop is carried out here after control comes back.
void Engine::ResumeRoutine(size_t index) {
    Routine::Handle h = m_Routines[index].handle;
    m_Routines[index].running = true;
    h.promise().waitKind = WaitKind::None;
    h.resume();
    RoutineEntry& e = m_Routines[index];  // the vector may have grown
    e.running = false;
    // Taken out before FinishRoutine destroys the promise that holds it.
    std::exception_ptr error = std::exchange(h.promise().error, nullptr);
    if (h.done() || e.stop || error) FinishRoutine(e);
    if (error) {
        Component* owner = e.owner;
        try {
            std::rethrow_exception(error);
        } catch (...) {
            ReportException(owner, "routine");
        }
    }
}

// Marks the routine done even when it was stopped or threw, so a parent waiting on it goes on. The
// entry stays with an empty handle until StepRoutines erases it, which keeps indices valid during
// a pass.
void Engine::FinishRoutine(RoutineEntry& e) {
    if (!e.handle) return;
    *e.handle.promise().done = true;
    e.handle.destroy();
    e.handle = {};
}

void Engine::StopRoutine(Component* owner, RoutineHandle handle) {
    for (auto& e : m_Routines)
        if (e.id == handle.id && e.owner == owner && e.handle) {
            if (e.running) e.stop = true;
            else FinishRoutine(e);
        }
}

void Engine::StopAllRoutines(Component* owner) {
    // Nested routines carry the same owner, so they stop too.
    for (auto& e : m_Routines)
        if (e.owner == owner && e.handle) {
            if (e.running) e.stop = true;
            else FinishRoutine(e);
        }
}

void Engine::StepRoutines() {
    // Routines started during the pass lie beyond n and have already run their first part.
    const size_t n = m_Routines.size();
    const auto& t = m_Time;
    for (size_t i = 0; i < n; ++i) {
        RoutineEntry& e = m_Routines[i];
        if (!e.handle || e.running) continue;
        auto& p = e.handle.promise();
        if (p.suspendFrame >= t.frameCount) continue;
        bool ready = false;
        switch (p.waitKind) {
        case WaitKind::None:
        case WaitKind::NextFrame: ready = true; break;
        case WaitKind::GameTime: ready = t.time >= p.waitUntil - 1e-9; break;
        case WaitKind::RealTime: ready = t.realtimeSinceStartup >= p.waitUntil - 1e-9; break;
        case WaitKind::Child: ready = !p.childDone || *p.childDone; break;
        case WaitKind::Until: {
            Component* owner = e.owner;
            try {
                ready = p.predicate();
            } catch (...) {
                // Indexed afresh, since the predicate may have started a routine and moved the
                // vector's storage.
                FinishRoutine(m_Routines[i]);
                ReportException(owner, "routine condition");
                continue;
            }
            break;
        }
        }
        if (ready) ResumeRoutine(i);
    }
    std::erase_if(m_Routines, [](const RoutineEntry& r) { return !r.handle; });
}

// ---------------------------------------------------------------- Invoke

namespace {
struct InvokeSlot {
    std::string method;
    InvokeRegistry::IsInstance isInstance;
    InvokeRegistry::Call call;
};
// A local static is built on first use, so registrations in other source files may run in any
// order during start-up.
std::vector<InvokeSlot>& InvokeTable() {
    static std::vector<InvokeSlot> table;  // filled by static registrations, read-only afterwards
    return table;
}
} // namespace

bool InvokeRegistry::Register(std::string_view method, IsInstance isInstance, Call call) {
    InvokeTable().push_back({std::string(method), isInstance, call});
    return true;
}

InvokeRegistry::Call InvokeRegistry::Find(const Component* component, std::string_view method) {
    for (auto& s : InvokeTable())
        if (s.method == method && s.isInstance(component)) return s.call;
    return nullptr;
}

void Engine::Invoke(Component* owner, std::string_view method, float delay, float repeat) {
    auto call = InvokeRegistry::Find(owner, method);
    if (!call) {
        Log::Warning("Trying to Invoke method: " + owner->ClassName() + "." + std::string(method) +
                     " couldn't be called.");
        return;
    }
    m_Invokes.push_back({owner, std::string(method), call, m_Time.time + std::max(0.0f, delay), repeat});
}

void Engine::CancelInvoke(Component* owner, std::string_view method, bool all) {
    // Only marks entries, so a cancel from inside a call leaves the indices in StepInvokes valid.
    for (auto& e : m_Invokes)
        if (e.owner == owner && (all || e.method == method)) e.dead = true;
}

bool Engine::IsInvoking(const Component* owner, std::string_view method) const {
    return std::any_of(m_Invokes.begin(), m_Invokes.end(),
                       [&](const InvokeEntry& e) { return !e.dead && e.owner == owner && e.method == method; });
}

// Runs invokes that have come due, each at most once per pass. Calls added meanwhile wait for the
// next pass, and fields are copied and updated before the call because it may grow the vector or
// cancel its own entry.
void Engine::StepInvokes() {
    if (m_Invokes.empty()) return;
    const size_t n = m_Invokes.size();
    bool anyDead = false;
    for (size_t i = 0; i < n; ++i) {
        if (m_Invokes[i].dead || m_Time.time < m_Invokes[i].due - 1e-9) {
            anyDead |= m_Invokes[i].dead;
            continue;
        }
        Component* owner = m_Invokes[i].owner;
        auto call = m_Invokes[i].call;
        if (m_Invokes[i].repeat > 0) {
            // Missed repeats are not made up: due 1.0 with repeat 0.1 at time 1.5 gives a next due
            // of 1.5, not 1.1.
            m_Invokes[i].due = std::max(m_Invokes[i].due + m_Invokes[i].repeat, m_Time.time);
        } else {
            m_Invokes[i].dead = true;
            anyDead = true;
        }
        SafeCall(owner, "Invoke", [&] { call(owner); });
    }
    if (anyDead) std::erase_if(m_Invokes, [](const InvokeEntry& e) { return e.dead; });
}

} // namespace engine
