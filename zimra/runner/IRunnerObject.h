#pragma once
// IRunnerObject: a track object that acts on the runner when it touches it
// (the runner calls HandleInteraction). RunnerObjectJumper makes it jump.
#include "engine/core/Component.h"

namespace Zimra::Tech {

class RunnerPlayerController;

class IRunnerObject : public engine::Component {
public:
    virtual void HandleInteraction(RunnerPlayerController& runnerPlayerController) = 0;
};

class RunnerObjectJumper : public IRunnerObject {
public:
    void HandleInteraction(RunnerPlayerController& runnerPlayerController) override;
};

} // namespace Zimra::Tech
