#pragma once
// ScrollRect: a scroll view. Dragging moves the content by its anchored
// position inside the viewport; Clamped keeps the content covering the
// viewport, Elastic lets it be pulled past the edge and springs back,
// Unrestricted does neither. After a release the content glides on
// (inertia) and slows down. Content smaller than the viewport rests at the
// edge its pivot names (a top pivot: at the top).
//
// Put a RectMask2D on the viewport so rows outside it are neither drawn nor
// hit. Buttons inside the content still click; a drag that starts on one
// scrolls instead.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiTypes.h"

namespace engine::ui {

class RectTransform;

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public Component, public PointerHandler {
public:
    RectTransform* Content() const { return m_Content.Get(); }
    void SetContent(RectTransform* rt) { m_Content = rt; }
    // The visible area; this element when not set.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* rt) { m_Viewport = rt; }

    bool Horizontal() const { return m_Horizontal; }
    bool Vertical() const { return m_Vertical; }
    void SetHorizontal(bool on) { m_Horizontal = on; }
    void SetVertical(bool on) { m_Vertical = on; }
    MovementType Movement() const { return m_Movement; }
    void SetMovement(MovementType m) { m_Movement = m; }
    // Seconds the elastic spring takes to pull the content back.
    float Elasticity() const { return m_Elasticity; }
    void SetElasticity(float s) { m_Elasticity = s; }
    bool Inertia() const { return m_Inertia; }
    void SetInertia(bool on) { m_Inertia = on; }
    // Fraction of the velocity left after one second.
    float DecelerationRate() const { return m_Deceleration; }
    void SetDecelerationRate(float r) { m_Deceleration = Mathf::Clamp01(r); }

    // Viewport units per second.
    Vector2 Velocity() const { return m_Velocity; }
    void SetVelocity(Vector2 v) { m_Velocity = v; }
    void StopMovement() { m_Velocity = Vector2(0); }
    bool IsDragging() const { return m_Dragging; }

    // 0..1 per axis: 0 shows the content's left / bottom end, 1 its right /
    // top end. Content that fits the viewport reads 0 or 1.
    Vector2 NormalizedPosition();
    void SetNormalizedPosition(Vector2 v);
    void SetVerticalNormalizedPosition(float v);
    void SetHorizontalNormalizedPosition(float v);

    // The content's anchored position after any change (drag, inertia, set).
    Event<Vector2>& OnValueChanged() { return m_OnValueChanged; }

    unsigned HandledPointerEvents() const override { return PointerEventKind::Down | PointerEventKind::Drag; }
    void OnPointerDown(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Bounds {
        Vector2 min, max;
    };
    Bounds ContentBounds();   // in viewport space, grown to the viewport per the pivot
    Rect ViewRect();
    Vector2 CalculateOffset(const Bounds& content, Vector2 delta);
    // Moves the content by a delta in viewport space.
    void MoveContent(Vector2 viewportDelta);
    void SetContentPositionInViewport(Vector2 target);
    Vector2 ContentViewportPosition();

    Ref<RectTransform> m_Content, m_Viewport;
    bool m_Horizontal = false, m_Vertical = true;
    MovementType m_Movement = MovementType::Elastic;
    float m_Elasticity = 0.1f;
    bool m_Inertia = true;
    float m_Deceleration = 0.135f;
    Vector2 m_Velocity{0};
    Vector2 m_SpringVelocity{0};
    bool m_Dragging = false;
    int m_DragFinger = -1;
    Vector2 m_PointerStart{0};       // viewport space
    Vector2 m_ContentStart{0};       // viewport space
    Vector2 m_PrevPosition{0};
    Event<Vector2> m_OnValueChanged;
};

} // namespace engine::ui
