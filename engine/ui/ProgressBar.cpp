/*
 * Holds a clamped percentage and pushes it, with the title, to a fill image and a label; the
 * setters store their value and call Refresh, which skips whichever target is not set.
 */
#include "engine/ui/ProgressBar.h"

#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine::ui {

void ProgressBar::SetValue(float percent) {
    // Positive infinity also becomes 0, not 100.
    if (!std::isfinite(percent)) percent = 0;
    m_Value = Mathf::Clamp(percent, 0.0f, 100.0f);
    Refresh();
}

void ProgressBar::SetFillImage(Image* fill) {
    m_Fill = fill;
    Refresh();
}
void ProgressBar::SetTitleLabel(Text* label) {
    m_Label = label;
    Refresh();
}
void ProgressBar::SetTitle(std::string title) {
    m_Title = std::move(title);
    Refresh();
}
void ProgressBar::SetShowValue(bool on) {
    m_ShowValue = on;
    Refresh();
}

void ProgressBar::Refresh() {
    if (Image* fill = m_Fill.Get()) fill->SetFillAmount(m_Value / 100.0f);
    if (Text* label = m_Label.Get()) {
        std::string s = m_Title;
        if (m_ShowValue) {
            if (!s.empty()) s += ' ';
            // The small addition lets 44.99999 show as 45%, while 44.9 still shows as 44%.
            s += std::to_string(int(std::floor(m_Value + 1e-4f))) + "%";
        }
        label->SetText(std::move(s));
    }
}

} // namespace engine::ui
