#pragma once
// Joystick: an on-screen stick. Its value is the knob's offset from the
// background's centre divided by the background's half size, so each axis is
// in -1..1 and the vector's length at most 1. The knob shows at that offset
// times the handle range, and returns to the centre on release.
//
// Fixed: the background stays where it is. Floating: the background jumps to
// where the finger lands (inside the joystick's own rectangle, the touch
// area) and shows only while pressed. Dynamic: like floating, and the
// background follows a finger pulled past the move threshold.
//
// Layout: the Joystick sits on the touch area (with a raycast-target graphic,
// transparent if need be); the background is a child, the handle a child of
// the background.
#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

namespace engine::ui {

class RectTransform;

enum class JoystickType { Fixed, Floating, Dynamic };
enum class AxisOptions { Both, Horizontal, Vertical };

class Joystick : public Component, public PointerHandler {
public:
    // The value; zero while released.
    Vector2 Direction() const { return m_Input; }
    float Horizontal() const { return m_Input.x; }
    float Vertical() const { return m_Input.y; }
    bool IsPressed() const { return m_Finger >= 0; }

    JoystickType Type() const { return m_Type; }
    void SetType(JoystickType t);
    AxisOptions Axes() const { return m_Axes; }
    void SetAxes(AxisOptions a) { m_Axes = a; }
    // How far the knob travels, in background half sizes.
    float HandleRange() const { return m_HandleRange; }
    void SetHandleRange(float r) { m_HandleRange = std::max(0.0f, r); }
    // Values shorter than this read as zero.
    float DeadZone() const { return m_DeadZone; }
    void SetDeadZone(float d) { m_DeadZone = std::max(0.0f, d); }
    // Dynamic: how far (in half sizes) the finger may go before the background follows.
    float MoveThreshold() const { return m_MoveThreshold; }
    void SetMoveThreshold(float t) { m_MoveThreshold = std::max(0.0f, t); }

    RectTransform* Background() const { return m_Background.Get(); }
    RectTransform* Handle() const { return m_Handle.Get(); }
    void SetBackground(RectTransform* rt);
    void SetHandle(RectTransform* rt);

    unsigned HandledPointerEvents() const override {
        return PointerEventKind::Down | PointerEventKind::Up | PointerEventKind::Drag;
    }
    bool UseDragThreshold() const override { return false; }
    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

    void OnDisable() override;

private:
    void Track(Vector2 screen);
    void Release(bool hideBackground);
    void ShowBackground(bool show);

    JoystickType m_Type = JoystickType::Fixed;
    AxisOptions m_Axes = AxisOptions::Both;
    float m_HandleRange = 1.0f;
    float m_DeadZone = 0.0f;
    float m_MoveThreshold = 1.0f;
    Ref<RectTransform> m_Background, m_Handle;
    Vector2 m_Input{0};
    Vector2 m_FixedPosition{0};
    int m_Finger = -1;
};

} // namespace engine::ui
