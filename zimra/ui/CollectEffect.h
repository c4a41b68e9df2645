#pragma once
// CollectEffect: a world object that, on Collect(), jumps to a random nearby
// point and then homes in on m_Target, speeding up, until it is within
// sqrt(0.2) units (then, with m_DisableObjectAfter, its object is
// deactivated). The state never leaves MoveTowardsTarget; Collect again
// restarts the jump from where the object is.
#include <array>
#include <string_view>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace Zimra::Tech {

class CollectEffect : public engine::Component {
public:
    enum class State { None = 0, Dispurse = 1, MoveTowardsTarget = 2 };

    State m_CurrentState = State::None;
    engine::Vector3 m_RandomPosExtentsMin{-5, 0, -5};
    engine::Vector3 m_RandomPosExtentsMax{5, 5, 5};
    float m_Effect1TweenTime = 0.6f;
    float m_Acceleration = 100.0f;  // speed gained per second while homing
    float m_MoveSpeed = 20.0f;      // starting homing speed, units per second
    engine::Ref<engine::Transform> m_Target;
    bool m_DisableObjectAfter = true;
    float m_CurrentSpeed = 0.0f;

    void Collect();
    void Update() override;

private:
    engine::Tween m_Jump;
};

} // namespace Zimra::Tech
