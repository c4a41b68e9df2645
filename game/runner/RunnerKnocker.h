#pragma once
// A sweeping obstacle's touch: it knocks the runner sideways off the track,
// out of the spline ride and into the air, where it falls.
#include "zimra/runner/IRunnerObject.h"

namespace Popcorn::Runner {

class RunnerKnocker : public Zimra::Tech::IRunnerObject {
public:
    float m_SidewaysSpeed = 9.0f;  // metres per second, away from the obstacle's side
    float m_UpSpeed = 3.0f;
    bool Knocked() const { return m_Knocked; }
    void HandleInteraction(Zimra::Tech::RunnerPlayerController& player) override;

private:
    bool m_Knocked = false;
};

} // namespace Popcorn::Runner
