#pragma once
// All kernels of the running game as one system: a level holds thousands, so
// their heat timers, pops, kill height and debuff collider switches run in one
// pass per physics step over the system's array, and one subscription to the
// debuff event reaches every kernel in that array. A kernel joins when it is
// enabled and leaves when it is disabled; the system's object is made with the
// first kernel and lives with the engine (it has no scene of its own).
//
// The step pass is bound by memory (the physics step between passes evicts
// the kernels): what it needs of every kernel every step, the transform, the
// kill height and a state byte, lies in the system's own arrays, so a kernel
// that neither heats nor waits on a collider switch costs the pass its
// transform's pose line only. The kernel keeps those copies current through
// Sync (its own methods do; see Corn::Sync for writers from outside).
//
// HOT OIL works through the kernels' heating-time fields: SetHeatingTimes
// gives them to every kernel now and to every kernel that joins later.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Core.h"
#include "zimra/sdk/EventManager.h"

namespace Popcorn {

class Corn;

class CornSystem : public engine::Component {
public:
    // The engine's system, made on first use; Find does not make one.
    static CornSystem& Get();
    static CornSystem* Find();

    void Add(Corn* corn);
    void Remove(Corn* corn);
    size_t Count() const { return m_Live; }
    // Every enabled kernel, in the order they joined.
    template <class F>
    void ForEach(F&& f) const {
        for (Corn* c : m_Corns)
            if (c) f(*c);
    }

    // Heating-time range of every kernel (seconds in oil before a pop). A
    // kernel that already drew its time keeps its place in the range.
    void SetHeatingTimes(float minTime, float maxTime);

    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

    // The debuff event: every kernel inside the ladle reacts, in the order the
    // kernels joined.
    void OnDebuff(const Zimra::Tech::EventData& v);

    void OnDestroy() override;

private:
    friend class Corn;
    // A kernel's state byte.
    enum : uint8_t {
        READY = 1,      // started and not dying: stepped
        HEATING = 2,    // activated and not popped
        SWITCHING = 4,  // a debuff's collider switch is running
    };
    struct PassScope;

    void Sync(const Corn& c);
    void ApplyHeatingTimes(Corn& corn) const;
    void Compact();
    void Step(size_t i, float dt);

    // Parallel arrays, one entry per kernel in join order.
    std::vector<Corn*> m_Corns;  // null where a kernel left; Corn::m_SystemIndex points back
    std::vector<engine::Transform*> m_Transforms;
    std::vector<float> m_KillY;
    std::vector<uint8_t> m_States;  // 0 where a kernel left
    size_t m_Live = 0;
    int m_Passing = 0;  // passes under way (a callback of one may start another)
    bool m_Holes = false;
    std::optional<std::pair<float, float>> m_HeatingTimes;
    Zimra::Tech::EventManager* m_Events = nullptr;
};

} // namespace Popcorn
