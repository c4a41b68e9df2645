#pragma once
// LevelProgressBar: drives the engine UI's percentage bar from a numerator
// that moves towards its target by at most 10 per frame (a fixed step, not
// scaled by frame time) over a denominator: value = numerator / denominator
// x 100. A denominator of 0 is refused (on the first frame, and by
// SetDenominator) with an error naming the object.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/ProgressBar.h"

namespace Zimra::Tech {

class LevelProgressBar : public engine::Component {
public:
    static constexpr float NUMERATOR_STEP_PER_FRAME = 10.0f;

    engine::Ref<engine::GameObject> progressBarObj;
    engine::Ref<engine::ui::ProgressBar> progressBar;  // fetched from progressBarObj on the first frame
    float denominator = 1.0f;
    float numerator = 0.0f;
    float numeratorTarget = 0.0f;

    void Start() override;
    void Update() override;

    void SetDenominator(float value);
    void SetNumerator(float value) { numeratorTarget = value; }
    void IncrementNumeratorBy(float value) { numeratorTarget = numerator + value; }

private:
    void CheckDenominator(float value) const;
};

} // namespace Zimra::Tech
