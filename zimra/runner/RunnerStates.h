#pragma once
// The runner player's three states: ride the spline, push off once, and wait
// in the air for ground. Each takes its host in OnStateEnter.
#include "zimra/idlearcade/states/IState.h"

namespace Zimra::Tech {

class RunnerPlayerController;

// Rides the level spline at |MoveSpeed| metres per second; entering it snaps
// the body onto the spline's nearest point. At the end the player stands still.
class RunnerPlayerMove : public IState {
public:
    using StateFor = Zimra::Tech::StateFor<RunnerPlayerController>;
    void OnStateEnter() override;
    void OnUpdate() override;
    double CurrentPercent() const { return m_CurrentPercent; }

private:
    double m_CurrentPercent = 0;
    RunnerPlayerController* m_RunnerPlayerController = nullptr;
};

// One push forward and up on its first frame, then straight on to the scan.
class RunnerPlayerJumpForward : public IState {
public:
    using StateFor = Zimra::Tech::StateFor<RunnerPlayerController>;
    void OnStateEnter() override;
    void OnUpdate() override;

private:
    RunnerPlayerController* m_RunnerPlayerController = nullptr;
};

// Airborne: after IdleScanGroundAfter seconds, the first ground under the
// probe returns the player to the spline.
class RunnerPlayerIdleScan : public IState {
public:
    using StateFor = Zimra::Tech::StateFor<RunnerPlayerController>;
    void OnStateEnter() override;
    void OnUpdate() override;

private:
    RunnerPlayerController* m_RunnerPlayerController = nullptr;
};

} // namespace Zimra::Tech
