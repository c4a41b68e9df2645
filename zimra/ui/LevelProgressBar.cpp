/*
 * Eases a progress bar towards a target. Setters change only the target or the denominator; Update
 * moves the numerator and writes the percentage, so a change shows from the next Update on.
 */
#include "zimra/ui/LevelProgressBar.h"

#include <stdexcept>
#include <string>

#include "engine/core/Math.h"
#include "zimra/levels/Required.h"

namespace Zimra::Tech {

void LevelProgressBar::CheckDenominator(float value) const {
    if (value == 0.0f)
        throw std::invalid_argument("LevelProgressBar on \"" + GetGameObject()->GetPath() +
                                    "\": denominator must not be 0 (the bar shows numerator / denominator)");
}

void LevelProgressBar::Start() {
    CheckDenominator(denominator);
    engine::GameObject& bar = Required(progressBarObj, *this, "progressBarObj");
    progressBar = bar.GetComponent<engine::ui::ProgressBar>();
    Required(progressBar, *this, "the progress bar of progressBarObj").SetValue(0.0f);
}

void LevelProgressBar::Update() {
    // Stops exactly at the target: for 25 it goes 10, 20, 25, which over a denominator of 50 shows
    // 20, 40 and 50 percent.
    numerator = engine::Mathf::MoveTowards(numerator, numeratorTarget, NUMERATOR_STEP_PER_FRAME);
    // A denominator zeroed after the first frame leaves the bar as it is.
    if (denominator == 0.0f) return;
    if (engine::ui::ProgressBar* bar = progressBar.Get()) bar->SetValue(numerator / denominator * 100.0f);
}

void LevelProgressBar::SetDenominator(float value) {
    // Checked before the assignment, so a refused value leaves the old denominator in use.
    CheckDenominator(value);
    denominator = value;
}

} // namespace Zimra::Tech
