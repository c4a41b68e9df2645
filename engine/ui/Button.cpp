/*
 * A click on a button that is not interactable raises neither event; without a UI system only the
 * button's own fires.
 */
#include "engine/ui/Button.h"

#include "engine/ui/UiSystem.h"

namespace engine::ui {

void Button::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    m_OnClick.Invoke();
    if (UiSystem* ui = UiSystem::Find()) ui->ButtonClicks().Invoke(*this);
}

} // namespace engine::ui
