#pragma once
// ProgressBar: a bar that takes a value in percent (0..100, clamped) and
// shows it as the fill amount of its fill image, with an optional title
// label (the title, then the value as "45%" when ShowValue is on).
#include <string>

#include "engine/core/Component.h"

namespace engine::ui {

class Image;
class Text;

class ProgressBar : public Component {
public:
    float Value() const { return m_Value; }
    void SetValue(float percent);

    Image* FillImage() const { return m_Fill.Get(); }
    void SetFillImage(Image* fill);
    Text* TitleLabel() const { return m_Label.Get(); }
    void SetTitleLabel(Text* label);
    const std::string& Title() const { return m_Title; }
    void SetTitle(std::string title);
    bool ShowValue() const { return m_ShowValue; }
    void SetShowValue(bool on);

private:
    void Refresh();

    float m_Value = 0;
    Ref<Image> m_Fill;
    Ref<Text> m_Label;
    std::string m_Title;
    bool m_ShowValue = false;
};

} // namespace engine::ui
