#pragma once
// Pointer events of the UI. The UI system takes the core's finger events and
// delivers them in its FrameStart hook (after input is applied), at once
// ("trigger" mode) and in this order: down, drag (begin, move), up, click,
// end drag. Finger indices are the core's (0 = mouse or first touch).
//
// A press goes to the nearest object, from the topmost raycast target under
// the finger up through its ancestors, that handles down (or, failing that,
// click). A click is a press and a release on the same handler. Drags go to
// the nearest drag handler; once a drag starts on another object than the
// pressed one (a button inside a scroll view), the press is released
// without a click.
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

enum class PointerEventKind : unsigned { Down = 1, Up = 2, Click = 4, Drag = 8 };
inline constexpr unsigned operator|(PointerEventKind a, PointerEventKind b) { return unsigned(a) | unsigned(b); }
inline constexpr unsigned operator|(unsigned a, PointerEventKind b) { return a | unsigned(b); }

struct PointerEventData {
    int fingerIndex = 0;
    Vector2 position{0};       // screen pixels, origin bottom-left
    Vector2 pressPosition{0};
    Vector2 delta{0};          // screen pixels since the last event of this finger
    bool dragging = false;
    Ref<GameObject> pressed;   // object that took the press
    Ref<GameObject> hit;       // object of the topmost raycast target under the pointer
};

// Mixin for components that take pointer events: derive from Component and
// from PointerHandler, and say which kinds you handle.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    // Bit set of PointerEventKind.
    virtual unsigned HandledPointerEvents() const = 0;
    // False: dragging starts with the first movement (joysticks), not after
    // the drag threshold.
    virtual bool UseDragThreshold() const { return true; }

    virtual void OnPointerDown(PointerEventData& e) {}
    virtual void OnPointerUp(PointerEventData& e) {}
    virtual void OnPointerClick(PointerEventData& e) {}
    virtual void OnBeginDrag(PointerEventData& e) {}
    virtual void OnDrag(PointerEventData& e) {}
    virtual void OnEndDrag(PointerEventData& e) {}
};

} // namespace engine::ui
