#include "engine/ui/Button.h"

namespace engine::ui {

void Button::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) m_OnClick.Invoke();
}

} // namespace engine::ui
