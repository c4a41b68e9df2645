#pragma once
// Selectable: base of the interactive widgets (Button, Toggle, Dropdown,
// InputField). It owns the interactable flag and the pressed / disabled look:
// a tint multiplied into its target graphic (the graphic on the same object
// unless set), so the graphic's own colour stays the designer's.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerEvents.h"

namespace engine::ui {

class Graphic;

struct ColorBlock {
    Color normal{1, 1, 1, 1};
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public Component, public PointerHandler {
public:
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool on);
    // Interactable, and active and enabled in the scene.
    bool IsInteractable() const { return m_Interactable && IsActiveAndEnabled(); }
    bool IsPressed() const { return m_Pressed; }

    Graphic* TargetGraphic() const { return m_Target.Get(); }
    void SetTargetGraphic(Graphic* g);
    const ColorBlock& Colors() const { return m_Colors; }
    void SetColors(const ColorBlock& c);

    unsigned HandledPointerEvents() const override {
        return PointerEventKind::Down | PointerEventKind::Up | PointerEventKind::Click;
    }
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

    // Selection (the UI system keeps one selected widget).
    virtual void OnSelect() {}
    virtual void OnDeselect() {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    void UpdateLook();

private:
    Ref<Graphic> m_Target;
    ColorBlock m_Colors;
    bool m_Interactable = true;
    bool m_Pressed = false;
};

} // namespace engine::ui
