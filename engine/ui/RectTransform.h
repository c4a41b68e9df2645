#pragma once
// RectTransform: the transform of UI elements. It places a rectangle inside
// its parent's rectangle by anchors (fractions of the parent), a pivot
// (fraction of itself), an anchored position (pivot offset from the anchor
// reference point) and a size delta (size beyond the anchors' span).
//
//     auto* go = GameObject::Create<ui::RectTransform>("Coin", parent);
//
// The local position of the Transform is the truth: the anchored position is
// read from it, and a new parent rectangle moves the element so that its
// anchored position stays (a resized parent keeps a bottom-right-anchored
// element in its corner). Setting the local or world position directly moves
// the anchored position with it, so position tweens and UI tweens agree.
// After a reparent, the local position the core chose is kept and the
// anchored position is derived from the new parent.
//
// Layout is lazy and cached: the rectangle is recomputed when this element's
// values, its parent or its parent's rectangle changed. Setters also bring
// descendants up to date at once, so their world positions are right straight
// after the call.
//
// In a screen-space canvas the world space is the screen: pixels, origin at
// the bottom left, like the core's pointer positions.
#include <array>
#include <cstdint>
#include <typeinfo>

#include "engine/core/Transform.h"
#include "engine/ui/UiTypes.h"

namespace engine::ui {

class Canvas;
class Graphic;
class LayoutGroup;
class ContentSizeFitter;
class RectMask2D;
class LayoutElement;

class RectTransform final : public Transform {
public:
    RectTransform() = default;

    Vector2 AnchorMin() const { return m_AnchorMin; }
    Vector2 AnchorMax() const { return m_AnchorMax; }
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return m_Pivot; }
    void SetPivot(Vector2 v);

    // Plain get/set pairs so tweens can bind them.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 v);
    Vector2 SizeDelta() const { return m_SizeDelta; }
    void SetSizeDelta(Vector2 v);

    // Edges relative to the anchors: lower-left and upper-right corners.
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    // Size along one axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors, pivot and offsets for "fill the parent".
    void Stretch();

    // Rectangle in local space (the pivot at the origin).
    Rect GetRect() const;
    Vector2 Size() const { return GetRect().Size(); }
    // Corners in local / world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    // Point on this element's plane under a screen position, in its local
    // space; false when it cannot be found (a world canvas without a camera
    // ray, or a plane seen edge-on).
    bool ScreenPointToLocalPoint(Vector2 screen, Vector2& local) const;
    bool ContainsScreenPoint(Vector2 screen) const;

    // The canvas this element draws on (the root canvas above it), or null.
    Canvas* GetCanvas() const;

    // The rectangle as last laid out, without bringing it up to date (for
    // passes that walk a tree from the top, where parents are fresh).
    const Rect& LaidOutRect() const { return m_Rect; }

    // Whether a layout group or fitter lives in this subtree (as of the last
    // layout pass, or set when one wakes).
    bool LayoutBelow() const { return m_LayoutBelow; }
    void MarkLayoutBelow();

    // Bumped whenever the rectangle changes (children and layout compare it).
    uint64_t RectVersion() const { return m_RectVersion; }
    // Brings the rectangle and the local position up to date.
    void EnsureLayout();

    // Components that draw, drive or mark this element (set by those
    // components when they wake, cleared when they are destroyed).
    Graphic* AttachedGraphic() const { return m_Graphic; }
    LayoutGroup* AttachedLayoutGroup() const { return m_LayoutGroup; }
    ContentSizeFitter* AttachedFitter() const { return m_Fitter; }
    LayoutElement* AttachedLayoutElement() const { return m_LayoutElement; }
    RectMask2D* AttachedMask() const { return m_Mask; }
    Canvas* AttachedCanvas() const { return m_Canvas; }

private:
    friend class Canvas;
    friend class Graphic;
    friend class LayoutGroup;
    friend class ContentSizeFitter;
    friend class RectMask2D;
    friend class LayoutElement;
    friend class UiSystem;

    RectTransform* ParentRect() const;
    void Changed();  // own values changed: relayout self and descendants
    void Relayout(bool propagate);

    Vector2 m_AnchorMin{0.5f, 0.5f};
    Vector2 m_AnchorMax{0.5f, 0.5f};
    Vector2 m_Pivot{0.5f, 0.5f};
    Vector2 m_SizeDelta{100.0f, 100.0f};  // a new element is 100 x 100 at its parent's centre

    Rect m_Rect{};
    Vector2 m_RefPoint{0, 0};  // anchor reference point the local position is measured from
    uint64_t m_RectVersion = 1;
    const Transform* m_SeenParent = nullptr;
    uint64_t m_SeenParentVersion = 0;
    bool m_LayoutDirty = true;
    bool m_EverLaidOut = false;
    bool m_LayoutBelow = false;

    Graphic* m_Graphic = nullptr;
    LayoutGroup* m_LayoutGroup = nullptr;
    ContentSizeFitter* m_Fitter = nullptr;
    RectMask2D* m_Mask = nullptr;
    Canvas* m_Canvas = nullptr;
    LayoutElement* m_LayoutElement = nullptr;
};

// The transform as a RectTransform, or null (cheaper than dynamic_cast; the
// class is final).
inline RectTransform* AsRect(Transform* t) {
    return t && typeid(*t) == typeid(RectTransform) ? static_cast<RectTransform*>(t) : nullptr;
}
inline const RectTransform* AsRect(const Transform* t) {
    return t && typeid(*t) == typeid(RectTransform) ? static_cast<const RectTransform*>(t) : nullptr;
}

} // namespace engine::ui
