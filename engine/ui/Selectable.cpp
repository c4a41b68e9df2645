/*
 * Turns the interactable and pressed flags into a tint on the target graphic: the setters and
 * pointer handlers change state, then call UpdateLook, which picks the tint afresh.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

void Selectable::SetInteractable(bool on) {
    if (on == m_Interactable) return;
    m_Interactable = on;
    if (!on) m_Pressed = false;
    UpdateLook();
}

void Selectable::SetTargetGraphic(Graphic* g) {
    // The graphic being let go returns to a white tint; otherwise it would keep the last pressed
    // or disabled colour.
    if (Graphic* old = m_Target.Get()) old->SetTintColor(Color::White());
    m_Target = g;
    UpdateLook();
}

void Selectable::SetColors(const ColorBlock& c) {
    m_Colors = c;
    UpdateLook();
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    m_Pressed = true;
    UpdateLook();
}

void Selectable::OnPointerUp(PointerEventData&) {
    m_Pressed = false;
    UpdateLook();
}

void Selectable::Awake() {
    if (!m_Target) m_Target = GetComponent<Graphic>();
}

void Selectable::OnEnable() { UpdateLook(); }

void Selectable::OnDisable() {
    m_Pressed = false;
    // Another widget's selection is left alone. The tint is not refreshed here, as OnEnable does
    // that.
    if (UiSystem* ui = UiSystem::Find(); ui && ui->Selected() == this) ui->SetSelected(nullptr);
}

void Selectable::UpdateLook() {
    Graphic* g = m_Target.Get();
    if (!g) return;
    const Color& tint = !m_Interactable ? m_Colors.disabled : m_Pressed ? m_Colors.pressed : m_Colors.normal;
    g->SetTintColor(tint);
}

} // namespace engine::ui
