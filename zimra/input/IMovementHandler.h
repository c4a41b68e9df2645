#pragma once
// IMovementHandler: turns an input handler's steering vector into motion of
// a character. The idle-arcade player calls Move and Rotate every frame of
// its moving states and reads CurrentSpeed for its run animation; other
// characters walk by path finding (MoveToDestination).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "zimra/input/IInputHandler.h"

namespace Zimra::Tech {

class IMovementHandler : public engine::Component {
public:
    engine::Ref<IInputHandler> m_InputHandler;
    IInputHandler* InputHander() const { return m_InputHandler.Get(); }

    virtual float CurrentSpeed() const = 0;
    virtual void Move() = 0;
    virtual void Rotate() = 0;
    virtual void MoveToDestination(const engine::Vector3& destination) = 0;
};

} // namespace Zimra::Tech
