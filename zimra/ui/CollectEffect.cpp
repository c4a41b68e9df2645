/*
 * Moves an object in two phases that share m_CurrentState. Collect starts a tweened jump, and the
 * end of that jump switches the state and sets the starting speed. Until then Update returns at
 * once; afterwards it steps towards the target each frame.
 */
#include "zimra/ui/CollectEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "zimra/levels/Required.h"

namespace Zimra::Tech {

namespace {
constexpr float ARRIVAL_SQR_DISTANCE = 0.2f;
} // namespace

void CollectEffect::Collect() {
    m_CurrentState = State::Dispurse;
    engine::Vector3 offset{engine::Random::Range(m_RandomPosExtentsMin.x, m_RandomPosExtentsMax.x),
                           engine::Random::Range(m_RandomPosExtentsMin.y, m_RandomPosExtentsMax.y),
                           engine::Random::Range(m_RandomPosExtentsMin.z, m_RandomPosExtentsMax.z)};
    // An unfinished earlier jump has to be stopped, or its completion would start the homing in
    // the middle of the new jump.
    m_Jump.Kill();
    engine::Ref<CollectEffect> self(this);
    m_Jump = engine::Tween::Move(GetTransform(), GetTransform()->Position() + offset, m_Effect1TweenTime).OnComplete([self] {
        if (CollectEffect* effect = self.Get()) {
            effect->m_CurrentState = State::MoveTowardsTarget;
            effect->m_CurrentSpeed = effect->m_MoveSpeed;
        }
    });
}

void CollectEffect::Update() {
    if (m_CurrentState != State::MoveTowardsTarget) return;
    float dt = engine::Time::deltaTime();
    // Speed is raised before the step: with the defaults and a 0.02 s frame, 20 becomes 22 and the
    // object moves up to 0.44 units.
    m_CurrentSpeed += m_Acceleration * dt;
    engine::Vector3 target = Required(m_Target, *this, "m_Target").Position();
    engine::Transform* self = GetTransform();
    self->SetPosition(engine::MoveTowards(self->Position(), target, m_CurrentSpeed * dt));
    engine::Vector3 delta = target - self->Position();
    if (glm::dot(delta, delta) < ARRIVAL_SQR_DISTANCE && m_DisableObjectAfter) GetGameObject()->SetActive(false);
}

} // namespace Zimra::Tech
