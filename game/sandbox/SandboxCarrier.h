#pragma once
// SandboxCarrier: the sandbox's character, a state host with two states,
// walking without items and walking with them (a little slower). The stack's
// first-item and empty events switch between them; each state steers through
// the movement handler every frame.
#include "engine/core/Object.h"
#include "zimra/idlearcade/StackingSystem.h"
#include "zimra/idlearcade/states/IStateBehaviour.h"
#include "zimra/input/NavmeshBasedMovementHandler.h"

namespace engine {
class AssetArchive;
}

namespace Popcorn::Sandbox {

class SandboxCarrier : public Zimra::Tech::IStateBehaviour<SandboxCarrier> {
public:
    static const Zimra::Tech::StateClassList& StateClasses();

    engine::Ref<Zimra::Tech::NavmeshBasedMovementHandler> m_Movement;
    engine::Ref<Zimra::Tech::StackingSystem> m_Stack;
    float m_MoveSpeed = 6.0f;  // at a speed factor of 1

    // Moves and turns by the steering, at this share of m_MoveSpeed.
    void Steer(float speedFactor);

    void OnDestroy() override;

protected:
    void OnUpdate() override;

private:
    void Listen();
    bool m_Listening = false;
    int m_FirstItemListener = 0;
    int m_EmptyListener = 0;
};

// Both moving states: steer every frame at their own share of the speed.
class SandboxMoving : public Zimra::Tech::IState {
public:
    float m_SpeedFactor;
    void OnStateEnter() override { carrier = SO<SandboxCarrier>(); }
    void OnUpdate() override { carrier->Steer(m_SpeedFactor); }
    void Describe(engine::AssetArchive& a) override;

protected:
    explicit SandboxMoving(float speedFactor) : m_SpeedFactor(speedFactor) {}

private:
    SandboxCarrier* carrier = nullptr;
};

class SandboxMovingWithoutItems : public SandboxMoving {
public:
    using StateFor = Zimra::Tech::StateFor<SandboxCarrier>;
    SandboxMovingWithoutItems() : SandboxMoving(1.0f) {}
};

class SandboxMovingWithItems : public SandboxMoving {
public:
    using StateFor = Zimra::Tech::StateFor<SandboxCarrier>;
    SandboxMovingWithItems() : SandboxMoving(0.85f) {}
};

} // namespace Popcorn::Sandbox
