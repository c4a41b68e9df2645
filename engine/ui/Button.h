#pragma once
// Button: raises OnClick (at once, in listener order) when a press and a
// release land on it while it is interactable, then the UI system's
// ButtonClicks.
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Button : public Selectable {
public:
    Event<>& OnClick() { return m_OnClick; }
    void OnPointerClick(PointerEventData& e) override;

private:
    Event<> m_OnClick;
};

} // namespace engine::ui
