/*
 * Switches the carrier between its two walking states as its stack gains a first item or runs
 * empty. The first update that finds states subscribes to the stack's events and picks the opening
 * state. From then on the events change the state, and the active state calls back into Steer with
 * its own speed factor.
 */
#include "game/sandbox/SandboxCarrier.h"

#include "engine/assets/AssetArchive.h"

namespace Popcorn::Sandbox {

using namespace Zimra::Tech;

const StateClassList& SandboxCarrier::StateClasses() {
    static const StateClassList list =
        Zimra::Tech::StateClasses<SandboxCarrier>().Add<SandboxMovingWithoutItems>().Add<SandboxMovingWithItems>();
    return list;
}

void SandboxMoving::Describe(engine::AssetArchive& a) { a.Optional("m_SpeedFactor", m_SpeedFactor, {.min = 0}); }

void SandboxCarrier::Steer(float speedFactor) {
    if (!m_Movement) return;
    // Written on each call because both states share one handler: 6.0 at a factor of 0.85 gives
    // 5.1.
    m_Movement->m_MoveSpeed = m_MoveSpeed * speedFactor;
    m_Movement->Move();
    m_Movement->Rotate();
}

void SandboxCarrier::Listen() {
    m_Listening = true;
    if (!m_Stack) return;
    m_FirstItemListener = m_Stack->OnFirstItemAddedToStack.Add([this] { ChangeState<SandboxMovingWithItems>(); });
    m_EmptyListener = m_Stack->OnStackEmpty.Add([this] { ChangeState<SandboxMovingWithoutItems>(); });
}

void SandboxCarrier::OnUpdate() {
    // The first state waits for the first frame, when the scene's wiring is done.
    if (m_Listening || !HasStates()) return;
    Listen();
    // Events raised before Listen went unheard, so the stack's present content decides the opening
    // state.
    if (m_Stack && !m_Stack->IsStackEmpty()) ChangeState<SandboxMovingWithItems>();
    else ChangeState<SandboxMovingWithoutItems>();
}

void SandboxCarrier::OnDestroy() {
    if (m_Stack) {
        // The listeners capture this, so they must not outlive the carrier.
        m_Stack->OnFirstItemAddedToStack.Remove(m_FirstItemListener);
        m_Stack->OnStackEmpty.Remove(m_EmptyListener);
    }
}

} // namespace Popcorn::Sandbox
