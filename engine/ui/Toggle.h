#pragma once
// Toggle: an on/off switch flipped by a click. Its graphic (a checkmark) is
// shown while on. OnValueChanged carries the new state.
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Toggle : public Selectable {
public:
    bool IsOn() const { return m_IsOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    Event<bool>& OnValueChanged() { return m_OnValueChanged; }

    // Shown while on (enabled / disabled).
    Graphic* GetGraphic() const { return m_Graphic.Get(); }
    void SetGraphic(Graphic* g);

    void OnPointerClick(PointerEventData& e) override;
    void OnEnable() override;

private:
    void UpdateGraphic();

    bool m_IsOn = true;
    Ref<Graphic> m_Graphic;
    Event<bool> m_OnValueChanged;
};

} // namespace engine::ui
