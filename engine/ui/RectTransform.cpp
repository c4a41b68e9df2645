/*
 * Turns anchors, pivot and size delta into a rectangle and a local position, and maps screen
 * points into the element's space. Setters go through Changed, which refreshes the ancestors and
 * then pushes the new layout down the subtree; getters catch up on demand through EnsureLayout.
 * Relayout finds out whether work is due from the dirty flag, the parent pointer and the parent's
 * rectangle version. m_RefPoint ties the local position to the anchored one, so it must be current
 * before converting between them.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

RectTransform* RectTransform::ParentRect() const { return AsRect(GetParent()); }

void RectTransform::SetAnchorMin(Vector2 v) {
    if (v == m_AnchorMin) return;
    m_AnchorMin = v;
    Changed();
}
void RectTransform::SetAnchorMax(Vector2 v) {
    if (v == m_AnchorMax) return;
    m_AnchorMax = v;
    Changed();
}
// Stores both anchors before the single relayout, so descendants never see a rectangle with only
// one of them moved.
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (min == m_AnchorMin && max == m_AnchorMax) return;
    m_AnchorMin = min;
    m_AnchorMax = max;
    Changed();
}
void RectTransform::SetPivot(Vector2 v) {
    if (v == m_Pivot) return;
    m_Pivot = v;
    Changed();
}
void RectTransform::SetSizeDelta(Vector2 v) {
    if (v == m_SizeDelta) return;
    m_SizeDelta = v;
    Changed();
}

Vector2 RectTransform::AnchoredPosition() const {
    // Reading may have to refresh the cached layout, which can even move the local position, hence
    // the cast.
    const_cast<RectTransform*>(this)->EnsureLayout();
    return Vector2(LocalPosition()) - m_RefPoint;
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    EnsureLayout();
    Vector3 p = LocalPosition();
    Vector2 target = v + m_RefPoint;
    if (p.x == target.x && p.y == target.y) return;
    SetLocalPosition({target.x, target.y, p.z});
}

Vector2 RectTransform::OffsetMin() const {
    return AnchoredPosition() - m_SizeDelta * m_Pivot;
}
Vector2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + m_SizeDelta * (Vector2(1.0f) - m_Pivot);
}
void RectTransform::SetOffsetMin(Vector2 v) {
    // Moves the lower-left corner and leaves the upper-right one in place. With a centred pivot at
    // 0 and size 100, moving the minimum from -50 to -30 gives size 80 and position 10, so the
    // maximum stays at 50.
    Vector2 offset = v - OffsetMin();
    Vector2 size = m_SizeDelta - offset;
    Vector2 pos = AnchoredPosition() + offset * (Vector2(1.0f) - m_Pivot);
    SetSizeDelta(size);
    SetAnchoredPosition(pos);
}
void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 offset = v - OffsetMax();
    Vector2 size = m_SizeDelta + offset;
    // Only the pivot's share of the growth moves the position, which keeps the lower-left corner
    // still.
    Vector2 pos = AnchoredPosition() + offset * m_Pivot;
    SetSizeDelta(size);
    SetAnchoredPosition(pos);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = int(axis);
    RectTransform* parent = ParentRect();
    float parentSize = 0;
    if (parent) parentSize = parent->GetRect().Size()[i];
    Vector2 sd = m_SizeDelta;
    // Takes off what the anchors already span: for 300 in a parent of 400 with anchors 0.25 and
    // 0.75, the delta is 100. Without a parent rectangle the delta is the whole size.
    sd[i] = size - parentSize * (m_AnchorMax[i] - m_AnchorMin[i]);
    SetSizeDelta(sd);
}

void RectTransform::Stretch() {
    SetAnchors({0, 0}, {1, 1});
    SetSizeDelta({0, 0});
    SetAnchoredPosition({0, 0});
}

Rect RectTransform::GetRect() const {
    const_cast<RectTransform*>(this)->EnsureLayout();
    return m_Rect;
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = GetRect();
    return {Vector3(r.x, r.y, 0), Vector3(r.x, r.y + r.height, 0), Vector3(r.x + r.width, r.y + r.height, 0),
            Vector3(r.x + r.width, r.y, 0)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    auto c = GetLocalCorners();
    const Matrix4& m = LocalToWorldMatrix();
    for (auto& p : c) p = Vector3(m * Vector4(p, 1.0f));
    return c;
}

Canvas* RectTransform::GetCanvas() const {
    Canvas* found = nullptr;
    // Walks to the root without stopping, so the outermost canvas replaces those found before it.
    for (const Transform* t = this; t; t = t->GetParent())
        if (auto* rt = AsRect(t); rt && rt->m_Canvas) found = rt->m_Canvas;
    return found;
}

bool RectTransform::ScreenPointToLocalPoint(Vector2 screen, Vector2& local) const {
    Canvas* canvas = GetCanvas();
    if (!canvas) return false;
    Vector3 origin, dir;
    if (!UiSystem::Get().ScreenRay(*canvas, screen, origin, dir)) return false;
    Matrix4 inv = WorldToLocalMatrix();
    // The origin is a point (w = 1) and takes the translation; the direction (w = 0) must not. The
    // hit is where the ray meets local z = 0.
    Vector3 o = Vector3(inv * Vector4(origin, 1.0f));
    Vector3 d = Vector3(inv * Vector4(dir, 0.0f));
    if (std::fabs(d.z) < 1e-8f) return false;
    float t = -o.z / d.z;
    // In a world canvas, a plane behind the ray's origin is no hit.
    if (canvas->GetRenderMode() == RenderMode::WorldSpace && t < 0) return false;
    local = Vector2(o) + Vector2(d) * t;
    return true;
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
    Vector2 local;
    return ScreenPointToLocalPoint(screen, local) && GetRect().Contains(local);
}

void RectTransform::MarkLayoutBelow() {
    // Stopping at the first marked element relies on its ancestors being marked as well.
    for (RectTransform* rt = this; rt && !rt->m_LayoutBelow; rt = rt->ParentRect()) rt->m_LayoutBelow = true;
}

void RectTransform::EnsureLayout() {
    // Root first, because Relayout reads the parent's rectangle and version as they stand.
    if (RectTransform* parent = ParentRect()) parent->EnsureLayout();
    Relayout(false);
}

void RectTransform::Changed() {
    m_LayoutDirty = true;
    if (RectTransform* parent = ParentRect()) parent->EnsureLayout();
    Relayout(true);
}

// Recomputes from the parent, which must be up to date. With propagate,
// descendants whose parent rectangle changed follow at once.
void RectTransform::Relayout(bool propagate) {
    const Transform* parentT = GetParent();
    RectTransform* parent = ParentRect();
    uint64_t parentVersion = parent ? parent->m_RectVersion : 0;
    bool parentChanged = parentT != m_SeenParent;
    if (!m_LayoutDirty && !parentChanged && parentVersion == m_SeenParentVersion) return;

    Rect pr = parent ? parent->m_Rect : Rect{};
    // For example, a parent from -100 to 100, anchors 0 and 1, delta -20 and a centred pivot give
    // size 180, reference point 0 and a rectangle starting at -90.
    Vector2 aMin = pr.Min() + pr.Size() * m_AnchorMin;
    Vector2 aMax = pr.Min() + pr.Size() * m_AnchorMax;
    Vector2 size = (aMax - aMin) + m_SizeDelta;
    Vector2 ref = aMin + (aMax - aMin) * m_Pivot;
    Rect rect{-m_Pivot.x * size.x, -m_Pivot.y * size.y, size.x, size.y};

    // Keep the anchored position: move with the reference point, except
    // after a reparent, where the core already placed the element.
    if (ref != m_RefPoint) {
        // A first layout under a parent also looks like a reparent, as m_SeenParent starts null.
        // m_EverLaidOut tells them apart, so a position set before it counts as relative to the
        // anchors.
        if (!parentChanged || !m_EverLaidOut) {
            Vector3 p = LocalPosition();
            SetLocalPosition({p.x + ref.x - m_RefPoint.x, p.y + ref.y - m_RefPoint.y, p.z});
        }
        m_RefPoint = ref;
    }
    bool rectChanged = rect != m_Rect;
    if (rectChanged) {
        m_Rect = rect;
        // Children not visited now see the new version at their next EnsureLayout.
        ++m_RectVersion;
    }
    m_SeenParent = parentT;
    m_SeenParentVersion = parentVersion;
    m_LayoutDirty = false;
    m_EverLaidOut = true;

    if (propagate && rectChanged)
        for (Transform* c : Children())
            if (auto* rc = AsRect(c)) rc->Relayout(true);
}

} // namespace engine::ui
