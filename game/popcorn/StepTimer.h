#pragma once
// A countdown in physics-step time, for gameplay that must not depend on the
// frame rate: start it, tick it from FixedUpdate with the step length, and
// Tick answers true in the step in which it runs out.
namespace Popcorn {

struct StepTimer {
    double left = -1;

    void Start(double seconds) { left = seconds; }
    void Cancel() { left = -1; }
    bool Running() const { return left >= 0; }
    bool Tick(float dt) {
        if (left < 0) return false;
        left -= dt;
        if (left > 1e-5) return false;  // step lengths add up in float
        left = -1;
        return true;
    }
};

} // namespace Popcorn
