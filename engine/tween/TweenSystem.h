#pragma once
// TweenSystem: the tweens of one engine, a per-engine service
// (Engine::Service<TweenSystem>()), updated once a frame in the AfterUpdate
// hook. Tween and Sequence are its handles; use those.
//
// Storage: records live in fixed chunks that never move, so callbacks may
// create tweens while the update walks them. Killed records are recycled
// after the update; a frame in steady state allocates nothing.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenData.h"

namespace engine {

class Engine;

class TweenSystem {
public:
    TweenSystem();
    ~TweenSystem();
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    // The running engine's system, created on first use (throws without an engine).
    static TweenSystem& Get();
    // The running engine's system, or null when there is none yet.
    static TweenSystem* Find();

    // A new playing tween over driver; target (may be null) links its lifetime.
    Tween Create(std::unique_ptr<detail::TweenDriver> driver, float duration, const Object* target);
    detail::TweenData* Lookup(const Tween& handle);
    detail::TweenData* At(uint32_t index) { return &Slot(index); }

    // Advances every playing top-level tween; the hook calls it with the frame's times.
    void Update(float deltaTime, float unscaledDeltaTime);

    // Moves a tween to a time on its own timeline (delay included), firing
    // callbacks when it moves forwards. Used by sequences for their children.
    void Goto(uint32_t index, double position);
    void Complete(uint32_t index);
    void Kill(uint32_t index, bool complete);
    // Ends a tween where it stands (OnKill only), a child of a sequence too.
    void KillNow(uint32_t index);
    int KillAll(bool complete);
    int KillTarget(const Object* target, bool complete);
    int ActiveCount() const;
    // Hands a fresh top-level tween to a sequence, which drives it from now on.
    void Adopt(uint32_t parent, uint32_t child);

    // For shakes: its own stream, so tweens do not disturb gameplay's random sequence.
    RandomSource& Random() { return m_Random; }

    // Calls a callback, reporting an exception ("Exception in tween callback <what>: ...").
    void Fire(const detail::TweenCallback& fn, const char* what);

private:
    static constexpr uint32_t CHUNK = 256;

    detail::TweenData& Slot(uint32_t index) { return m_Chunks[index / CHUNK][index % CHUNK]; }
    const detail::TweenData& Slot(uint32_t index) const { return m_Chunks[index / CHUNK][index % CHUNK]; }
    void ApplyAt(detail::TweenData& d, int loop, double t);
    void Advance(uint32_t index, detail::TweenData& d, double to);
    void Flush();

    Engine* m_Engine = nullptr;
    int m_Hook = 0;
    std::vector<std::unique_ptr<detail::TweenData[]>> m_Chunks;
    uint32_t m_Used = 0;                // slots handed out so far
    std::vector<uint32_t> m_Free;       // reusable slots
    std::vector<uint32_t> m_Active;     // top-level tweens, in creation order
    std::vector<uint32_t> m_Pending;    // created during the update
    std::vector<uint32_t> m_Dead;       // killed, recycled at the next flush
    bool m_Updating = false;
    bool m_ListDirty = false;           // m_Active holds adopted tweens
    RandomSource m_Random{0x7EE75EED};
};

} // namespace engine
