#pragma once
// IInputHandler: what steering components ask instead of reading touches:
// whether a finger is down and one movement vector. Two handlers implement
// it (TouchBasedInputHandler, JoystickBasedInputHandler), so a movement
// handler can be wired to either.
//
// Both listen to the engine's finger events while active:
//   down   -> the flag is set and the finger is remembered;
//   update -> the finger is remembered (with several fingers down, the one
//             reported last in the frame wins);
//   up     -> the flag is cleared; the remembered finger stays.
// The flag is one bool, not a count: lifting any finger clears it. Neither
// handler adds a dead zone, curve or clamp of its own, nor skips fingers
// that start over UI.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Zimra::Tech {

class IInputHandler : public engine::Component {
public:
    virtual bool IsFingerDown() const = 0;
    // The steering vector most callers use.
    virtual engine::Vector3 SwipeScaledDelta() const = 0;
    // A per-frame movement vector.
    virtual engine::Vector3 ScaledDelta() const = 0;
};

} // namespace Zimra::Tech
