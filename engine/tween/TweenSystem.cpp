#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

using detail::TweenData;

namespace {

// Handle ids for the whole run, never reused, so a handle kept past its
// engine can never name a tween of the next one.
std::atomic<uint64_t> g_NextTweenId{1};

// An endless loop of tiny duration would otherwise fire without bound in one frame.
constexpr int MAX_LOOPS_PER_STEP = 1000;

// Frame times are floats (0.02f is a hair under 0.02): a loop end this close
// counts as reached, so a 1 s tween ends after 50 frames of 0.02 s, not 51.
constexpr double TIME_EPSILON = 1e-5;

} // namespace

double TweenData::FullDuration() const {
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return double(delay) + double(duration) * std::max(1, loops);
}

TweenSystem::TweenSystem() : m_Engine(&Engine::Get()) {
    m_Active.reserve(256);
    m_Pending.reserve(64);
    m_Dead.reserve(64);
    m_Free.reserve(256);
    m_Hook = m_Engine->AddHook(
        EngineSystem::Tweens, [this](float dt) { Update(dt, m_Engine->TimeData().unscaledDeltaTime); });
}

TweenSystem::~TweenSystem() {
    if (Engine::TryGet() == m_Engine) m_Engine->RemoveHook(m_Hook);
}

TweenSystem& TweenSystem::Get() { return Engine::Get().Service<TweenSystem>(); }

TweenSystem* TweenSystem::Find() {
    Engine* e = Engine::TryGet();
    return e ? e->FindService<TweenSystem>() : nullptr;
}

// ---------------------------------------------------------------- records

Tween TweenSystem::Create(std::unique_ptr<detail::TweenDriver> driver, float duration, const Object* target) {
    uint32_t index;
    if (!m_Free.empty()) {
        index = m_Free.back();
        m_Free.pop_back();
    } else {
        index = m_Used++;
        if (index / CHUNK >= m_Chunks.size()) m_Chunks.push_back(std::make_unique<TweenData[]>(CHUNK));
    }
    TweenData& d = Slot(index);
    auto callbacks = std::move(d.callbacks);  // keep the allocation of a recycled slot
    d = TweenData{};
    d.callbacks = std::move(callbacks);
    d.id = g_NextTweenId.fetch_add(1, std::memory_order_relaxed);
    d.duration = std::isfinite(duration) ? std::max(0.0f, duration) : 0.0f;
    d.ownedDriver = std::move(driver);
    d.driver = d.ownedDriver.get();
    (m_Updating ? m_Pending : m_Active).push_back(index);
    Tween handle(index, d.id);
    if (target) handle.SetTarget(target);
    return handle;
}

TweenData* TweenSystem::Lookup(const Tween& h) {
    if (h.m_Id == 0 || h.m_Index >= m_Used) return nullptr;
    TweenData& d = Slot(h.m_Index);
    return d.id == h.m_Id ? &d : nullptr;
}

void TweenSystem::Fire(const detail::TweenCallback& fn, const char* what) {
    if (!fn) return;
    detail::TweenCallback hold = fn;  // the callback may replace itself
    try {
        (*hold)();
    } catch (...) {
        Log::Error(std::string("Exception in tween callback ") + what + ": " + CurrentExceptionText());
        if (m_Engine->IsStrict()) throw;
    }
}

// ---------------------------------------------------------------- update

void TweenSystem::Update(float deltaTime, float unscaledDeltaTime) {
    Flush();
    m_Updating = true;
    struct Done {
        TweenSystem* s;
        ~Done() {
            s->m_Updating = false;
            s->Flush();
        }
    } done{this};

    // Tweens created meanwhile wait in m_Pending, so the list does not move.
    const size_t n = m_Active.size();
    for (size_t i = 0; i < n; ++i) {
        const uint32_t index = m_Active[i];
        TweenData& d = Slot(index);
        if (d.killed || d.nested || !d.playing) continue;
        const float step = (d.realtime ? unscaledDeltaTime : deltaTime) * d.timeScale;
        if (!(step > 0.0f)) continue;
        try {
            Advance(index, d, d.position + double(step));
        } catch (...) {
            // A getter or setter threw (callbacks report their own): this
            // tween would fail every frame, so it ends here.
            if (m_Engine->IsStrict()) throw;
            Log::Error("Exception in tween update: " + CurrentExceptionText() + "; the tween is killed");
            KillNow(index);
        }
    }
}

void TweenSystem::Advance(uint32_t index, TweenData& d, double to) {
    // Most steps stay inside the running loop: apply and go on.
    if (d.startedUp && d.duration > 0.0f && !d.TargetGone()) {
        const double loopStart = double(d.delay) + double(d.duration) * d.completedLoops;
        if (to < loopStart + double(d.duration) - TIME_EPSILON) {
            d.position = to;
            ApplyAt(d, d.completedLoops, (to - loopStart) / double(d.duration));
            if (d.callbacks && d.callbacks->onUpdate) Fire(d.callbacks->onUpdate, "OnUpdate");
            return;
        }
    }
    Goto(index, to);
}

void TweenSystem::Flush() {
    if (m_Updating) return;
    if (m_ListDirty || !m_Dead.empty() || !m_Pending.empty()) {
        m_ListDirty = false;
        std::erase_if(m_Active, [this](uint32_t i) {
            const TweenData& d = Slot(i);
            return d.killed || d.nested;
        });
        for (uint32_t i : m_Pending) {
            const TweenData& d = Slot(i);
            if (!d.killed && !d.nested) m_Active.push_back(i);
        }
        m_Pending.clear();
    }
    // Releasing drivers and callbacks runs destructors of captured state,
    // which may kill more tweens: pop one at a time.
    while (!m_Dead.empty()) {
        const uint32_t i = m_Dead.back();
        m_Dead.pop_back();
        TweenData& d = Slot(i);
        d.ownedDriver.reset();
        d.driver = nullptr;
        if (d.callbacks) *d.callbacks = {};
        d.target.reset();
        d.anchor = nullptr;
        m_Free.push_back(i);
    }
}

void TweenSystem::ApplyAt(TweenData& d, int loop, double t) {
    float p = float(std::clamp(t, 0.0, 1.0));
    if (d.loopType == LoopType::Yoyo && (loop & 1)) p = 1.0f - p;
    float eased;
    switch (d.ease) {  // the two commonest kinds without a call
        case Ease::Linear: eased = p; break;
        case Ease::OutQuad: eased = 1.0f - (1.0f - p) * (1.0f - p); break;
        default: eased = Easing::Evaluate(d.ease, p, d.easeOvershoot, d.easePeriod); break;
    }
    const int increments = d.loopType == LoopType::Incremental ? loop : 0;
    d.driver->Apply(d, eased, increments);
}

void TweenSystem::Goto(uint32_t index, double to) {
    TweenData& d = Slot(index);
    if (d.killed) return;
    if (d.TargetGone()) {
        if (!d.nested) KillNow(index);
        return;
    }
    const uint64_t id = d.id;
    auto alive = [&] { return d.id == id; };
    const bool endless = d.loops < 0;
    const int total = endless ? std::numeric_limits<int>::max() : std::max(1, d.loops);
    const double loopLength = d.duration;

    const double full = d.FullDuration();
    to = std::max(0.0, to >= full - TIME_EPSILON ? full : to);
    const double from = d.position;
    d.position = to;

    if (to < d.delay) {
        // In the delay; going back into it shows the start value again.
        if (d.startedUp && from >= d.delay) {
            d.completedLoops = 0;
            d.complete = false;
            ApplyAt(d, 0, 0.0);
        }
        return;
    }
    if (!d.startedUp) {
        d.startedUp = true;
        d.driver->Startup(d);
        if (d.callbacks) Fire(d.callbacks->onStart, "OnStart");
        if (!alive()) return;
    }

    const double local = to - d.delay;
    int reached;  // loops finished at `to`
    if (loopLength <= 0.0) {
        reached = endless ? d.completedLoops + 1 : total;
    } else {
        const double loopsDone = std::floor((local + TIME_EPSILON) / loopLength);
        reached = loopsDone >= double(total) ? total : int(loopsDone);
    }

    if (to < from) {
        // Backwards (a sequence rewinding or playing a Yoyo loop): no callbacks.
        d.complete = false;
        d.completedLoops = std::min(reached, total - 1);
        const double t = loopLength > 0.0 ? (local - loopLength * d.completedLoops) / loopLength : 0.0;
        ApplyAt(d, d.completedLoops, t);
        return;
    }

    if (reached - d.completedLoops > MAX_LOOPS_PER_STEP) d.completedLoops = reached - MAX_LOOPS_PER_STEP;
    while (d.completedLoops < reached) {
        const int loop = d.completedLoops;
        ApplyAt(d, loop, 1.0);
        d.completedLoops = loop + 1;
        if (!endless && d.completedLoops >= total) {
            if (d.callbacks) {
                Fire(d.callbacks->onUpdate, "OnUpdate");
                if (!alive()) return;
                Fire(d.callbacks->onStepComplete, "OnStepComplete");
                if (!alive()) return;
            }
            d.complete = true;
            if (d.callbacks) {
                Fire(d.callbacks->onComplete, "OnComplete");
                if (!alive()) return;
            }
            if (!d.nested) KillNow(index);
            return;
        }
        if (d.callbacks) {
            Fire(d.callbacks->onStepComplete, "OnStepComplete");
            if (!alive()) return;
        }
        if (!d.nested && !d.playing) {
            // Paused itself at the end of a loop: wait at the start of the next.
            d.position = d.delay + loopLength * d.completedLoops;
            return;
        }
        if (d.loopType == LoopType::Restart) d.driver->Rewind(d);
        if (!alive()) return;
    }
    if (loopLength <= 0.0) return;  // an endless loop of no length rests at its end
    ApplyAt(d, d.completedLoops, (local - loopLength * d.completedLoops) / loopLength);
    if (d.callbacks) Fire(d.callbacks->onUpdate, "OnUpdate");
}

// ---------------------------------------------------------------- control

void TweenSystem::Complete(uint32_t index) {
    TweenData& d = Slot(index);
    if (d.killed || d.loops < 0) return;
    if (d.nested) {
        Log::Warning("Complete of a tween inside a sequence is ignored; complete the sequence");
        return;
    }
    const int total = std::max(1, d.loops);
    // Straight to the last loop: the loops in between fire nothing.
    if (d.completedLoops < total - 1) d.completedLoops = total - 1;
    Goto(index, d.FullDuration());
}

void TweenSystem::Kill(uint32_t index, bool complete) {
    TweenData& d = Slot(index);
    if (d.killed) return;
    if (d.nested) {
        Log::Warning("Kill of a tween inside a sequence is ignored; kill the sequence");
        return;
    }
    if (complete && d.loops >= 0) {
        const uint64_t id = d.id;
        Complete(index);
        if (d.id != id) return;
    }
    KillNow(index);
}

void TweenSystem::KillNow(uint32_t index) {
    TweenData& d = Slot(index);
    if (d.killed) return;
    d.killed = true;
    d.id = 0;
    d.playing = false;
    m_Dead.push_back(index);
    if (d.driver) d.driver->Killed(*this, d);
    if (d.callbacks) Fire(d.callbacks->onKill, "OnKill");
}

int TweenSystem::KillAll(bool complete) {
    // A copy: completion callbacks may create tweens (they survive).
    std::vector<uint32_t> list(m_Active);
    list.insert(list.end(), m_Pending.begin(), m_Pending.end());
    int count = 0;
    for (uint32_t i : list) {
        const TweenData& d = Slot(i);
        if (d.killed || d.nested) continue;
        Kill(i, complete);
        ++count;
    }
    return count;
}

int TweenSystem::KillTarget(const Object* target, bool complete) {
    if (!target) return 0;
    std::vector<uint32_t> list;
    for (const auto* l : {&m_Active, &m_Pending})
        for (uint32_t i : *l) {
            const TweenData& d = Slot(i);
            if (d.killed || d.nested || d.TargetGone()) continue;
            if (d.targetObject == target || d.targetOwner == target) list.push_back(i);
        }
    int count = 0;
    for (uint32_t i : list) {
        if (Slot(i).killed) continue;
        Kill(i, complete);
        ++count;
    }
    return count;
}

void TweenSystem::Adopt(uint32_t parent, uint32_t child) {
    TweenData& c = Slot(child);
    c.nested = true;
    c.parent = parent;
    c.playing = true;
    m_ListDirty = true;
}

int TweenSystem::ActiveCount() const {
    int count = 0;
    for (const auto* l : {&m_Active, &m_Pending})
        for (uint32_t i : *l) {
            const TweenData& d = Slot(i);
            if (!d.killed && !d.nested) ++count;
        }
    return count;
}

} // namespace engine
