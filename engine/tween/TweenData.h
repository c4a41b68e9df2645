#pragma once
// Internal record of one tween, and the driver interface that applies its
// value. Users go through Tween / Sequence handles; engine systems that add a
// tween kind (a UI toolkit, physics) derive a driver and call
// TweenSystem::Create.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType : uint8_t {
    Restart,      // each loop runs from the start value again
    Yoyo,         // every second loop runs backwards
    Incremental,  // each loop continues from where the last one ended (sequences: as Restart)
};

class TweenSystem;

namespace detail {

struct TweenData;

class TweenDriver {
public:
    virtual ~TweenDriver() = default;
    // Reads start values from the target; called once, when the tween starts
    // (after its delay). self.relative is set when the end value is an offset.
    virtual void Startup(TweenData& self) {}
    // Applies the value at eased progress (0..1, may overshoot). increments
    // counts finished loops for LoopType::Incremental, else 0.
    virtual void Apply(TweenData& self, float eased, int increments) = 0;
    // Before each new loop of a Restart loop.
    virtual void Rewind(TweenData& self) {}
    // Once, when the tween is killed.
    virtual void Killed(TweenSystem& system, TweenData& self) {}
    virtual bool IsSequence() const { return false; }
};

using TweenCallback = std::shared_ptr<const std::function<void()>>;

struct TweenCallbacks {
    TweenCallback onStart, onUpdate, onStepComplete, onComplete, onKill;
};

inline constexpr uint32_t NO_PARENT = 0xFFFFFFFFu;

// Hot fields first: the per-frame update reads the first cache line only.
struct alignas(64) TweenData {
    uint64_t id = 0;          // 0: free or killed; handles compare it
    double position = 0;      // seconds on the tween's own timeline, delay included
    TweenDriver* driver = nullptr;          // owned, see ownedDriver
    const detail::Anchor* anchor = nullptr;  // of the target, see target
    float delay = 0;
    float duration = 0;       // of one loop
    float timeScale = 1;
    int loops = 1;            // -1: endless
    int completedLoops = 0;
    Ease ease = DEFAULT_EASE;
    LoopType loopType = LoopType::Restart;
    bool playing = true;
    bool startedUp = false;
    bool complete = false;
    bool killed = false;
    bool nested = false;      // inside a sequence, which drives it
    bool realtime = false;
    bool relative = false;
    float easeOvershoot = DEFAULT_OVERSHOOT;
    float easePeriod = DEFAULT_PERIOD;
    uint32_t parent = NO_PARENT;
    // Link: the tween ends quietly once this object is destroyed.
    std::shared_ptr<detail::Anchor> target;
    const Object* targetObject = nullptr;
    const Object* targetOwner = nullptr;  // the GameObject of a component target
    std::unique_ptr<TweenDriver> ownedDriver;
    std::unique_ptr<TweenCallbacks> callbacks;

    bool TargetGone() const { return anchor && !anchor->object; }
    // Length of the whole timeline (delay and every loop); infinite when endless.
    double FullDuration() const;
};

} // namespace detail
} // namespace engine
