#include "zimra/ui/ZimraProgressBar.h"

#include "zimra/levels/Required.h"

namespace Zimra::Tech {

void ZimraProgressBar::SetProgressTo(float percent) { Required(m_FillImage, *this, "m_FillImage").SetFillAmount(percent); }

void ZimraProgressBar::ProgressTo(float percent, std::function<void()> callback) {
    engine::ui::Image& fill = Required(m_FillImage, *this, "m_FillImage");
    // A new target replaces the one on its way (which ends at once, its callback
    // run), so two tweens never fight over the fill.
    m_Progress.Kill(true);
    m_Progress = engine::Tween::To(&fill, &engine::ui::Image::FillAmount, &engine::ui::Image::SetFillAmount, percent,
                                   PROGRESS_DURATION)
                     .OnComplete([callback = std::move(callback)] {
                         if (callback) callback();
                     });
}

} // namespace Zimra::Tech
