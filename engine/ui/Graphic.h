#pragma once
// Graphic: base of everything a canvas draws (Image, Text). It has a colour,
// takes part in hit-testing when it is a raycast target, and fills the draw
// layer with its geometry. One graphic per object.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UiTypes.h"

namespace engine::ui {

class Canvas;
class RectTransform;
class UiMeshBuilder;

class Graphic : public Component {
public:
    // Plain get/set pairs so tweens can bind them.
    const Color& GetColor() const { return m_Color; }
    void SetColor(const Color& c) { m_Color = c; }
    float GetAlpha() const { return m_Color.a; }
    void SetAlpha(float a) { m_Color.a = a; }

    bool RaycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool on) { m_RaycastTarget = on; }

    // Multiplied into the colour by the Selectable that uses this graphic
    // (pressed and disabled looks), so it never overwrites the designer's colour.
    const Color& TintColor() const { return m_Tint; }
    void SetTintColor(const Color& c) { m_Tint = c; }
    Color DrawColor() const { return MultiplyColor(m_Color, m_Tint); }

    RectTransform* GetRectTransform() const;

    // Geometry in local space (the RectTransform's rectangle).
    virtual void PopulateMesh(UiMeshBuilder& builder, const Canvas& canvas) = 0;
    // Whether a local point hits this graphic; default: inside the rectangle.
    virtual bool RaycastLocal(Vector2 local) const;

    void Awake() override;
    void OnDestroy() override;

private:
    Color m_Color = Color::White();
    Color m_Tint = Color::White();
    bool m_RaycastTarget = true;
};

} // namespace engine::ui
