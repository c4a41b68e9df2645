#pragma once
// Pointer presses on colliders. A component that also derives from
// MouseHandler hears about presses on the colliders of its object:
//   OnMouseDown         primary pointer pressed over the collider
//   OnMouseUp           released, wherever it is now
//   OnMouseUpAsButton   released over the same collider it was pressed on
// The pick is a ray cast from the main camera (see CameraView.h) against
// every layer but "Ignore Raycast", triggers included, at the frame start;
// a press that starts over a UI control picks nothing.
namespace engine {

class MouseHandler {
public:
    virtual ~MouseHandler() = default;
    virtual void OnMouseDown() {}
    virtual void OnMouseUp() {}
    virtual void OnMouseUpAsButton() {}
};

} // namespace engine
