#pragma once
// Canvas: the root of a tree of UI elements, drawn as one layer.
//
// Screen space: the canvas covers the screen; its rectangle is the screen
// size divided by the scale factor (from a CanvasScaler on the same object,
// else 1), and its world space is the screen in pixels (origin bottom-left).
// Screen-space canvases are drawn over the 3D scene, in ascending sorting
// order (ties: the order they were enabled).
// World space: the canvas is an ordinary object of the 3D scene; its
// RectTransform (size, position, rotation, scale) is the designer's, and its
// elements are drawn with the scene's camera after the 3D objects.
//
// The object must carry a RectTransform (GameObject::Create<RectTransform>).
// A canvas that wakes in screen space has been sized and placed on the
// screen; switched to world space later it keeps that placement until the
// designer's values are set (CreateCanvas sets the mode before it wakes).
// A Canvas below another canvas is not a layer of its own: its elements draw
// with the canvas above.
#include "engine/core/Component.h"

namespace engine::ui {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

class Canvas : public Component {
public:
    RenderMode GetRenderMode() const { return m_RenderMode; }
    void SetRenderMode(RenderMode mode);
    int SortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }
    // Canvas units to screen pixels (screen space); 1 on world canvases.
    float ScaleFactor() const { return m_ScaleFactor; }
    // Pixels per canvas unit for text atlases on world canvases.
    float DynamicPixelsPerUnit() const { return m_DynamicPixelsPerUnit; }
    void SetDynamicPixelsPerUnit(float ppu) { m_DynamicPixelsPerUnit = ppu > 0 ? ppu : 1.0f; }
    // Pixel density text is rasterised at.
    float TextPixelsPerUnit() const {
        return m_RenderMode == RenderMode::WorldSpace ? m_DynamicPixelsPerUnit : m_ScaleFactor;
    }

    bool IsRootCanvas() const;
    RectTransform* GetRectTransform() const;

    // Drives a screen-space root canvas from the screen size (the UI system
    // calls it every frame; cheap when nothing changed).
    void UpdateScreenRect();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    RenderMode m_RenderMode = RenderMode::ScreenSpaceOverlay;
    int m_SortingOrder = 0;
    float m_ScaleFactor = 1.0f;
    float m_DynamicPixelsPerUnit = 1.0f;
    bool m_Registered = false;
};

} // namespace engine::ui
