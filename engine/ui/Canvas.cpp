/*
 * Keeps a screen-space root canvas matched to the screen. Awake publishes the canvas on its
 * RectTransform, which is how canvases further down learn that they are nested, and does a first
 * sizing; OnEnable and OnDisable register with the UI system and leave it. UpdateScreenRect does
 * the sizing and leaves world-space and nested canvases as they are.
 */
#include "engine/ui/Canvas.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

RectTransform* Canvas::GetRectTransform() const { return AsRect(GetTransform()); }

void Canvas::SetRenderMode(RenderMode mode) {
    if (mode == m_RenderMode) return;
    m_RenderMode = mode;
    // Needed here because UpdateScreenRect returns early for world canvases and would leave the
    // old screen scale in place.
    if (mode == RenderMode::WorldSpace) m_ScaleFactor = 1.0f;
    UpdateScreenRect();
}

bool Canvas::IsRootCanvas() const {
    for (const Transform* t = GetTransform()->GetParent(); t; t = t->GetParent())
        if (auto* rt = AsRect(t); rt && rt->m_Canvas) return false;
    return true;
}

void Canvas::Awake() {
    RectTransform* rt = GetRectTransform();
    if (!rt)
        throw std::logic_error("Canvas on '" + GetGameObject()->GetPath() +
                               "' needs a RectTransform: create the object with GameObject::Create<ui::RectTransform>");
    rt->m_Canvas = this;
    UpdateScreenRect();
}

void Canvas::OnEnable() {
    UiSystem::Get().RegisterCanvas(this);
    m_Registered = true;
}

void Canvas::OnDisable() {
    if (m_Registered) UiSystem::Get().UnregisterCanvas(this);
    m_Registered = false;
}

void Canvas::OnDestroy() {
    if (RectTransform* rt = GetRectTransform(); rt && rt->m_Canvas == this) rt->m_Canvas = nullptr;
}

void Canvas::UpdateScreenRect() {
    RectTransform* rt = GetRectTransform();
    if (!rt || m_RenderMode != RenderMode::ScreenSpaceOverlay || !IsRootCanvas()) return;
    float w = float(Screen::Width()), h = float(Screen::Height());
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    float scale = scaler ? scaler->ComputeScale(w, h) : 1.0f;
    // The negated test also catches NaN, which would otherwise spread through the divisions below.
    if (!(scale > 0)) scale = 1.0f;
    m_ScaleFactor = scale;

    // Screen pixels are the canvas's world space: pivot at the screen centre.
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta({w / scale, h / scale});
    // Set in world terms, so a canvas kept under a plain object (a persistent
    // root) still covers the screen.
    Vector3 centre{w * 0.5f, h * 0.5f, 0.0f};
    Vector3 parentScale = rt->GetParent() ? rt->GetParent()->LossyScale() : Vector3(1.0f);
    // Dividing by the parent's scale cancels it: under a parent of scale 2, a canvas scale of 3
    // needs a local scale of 1.5.
    Vector3 localScale{scale / parentScale.x, scale / parentScale.y, 1.0f / parentScale.z};
    if (rt->LocalScale() != localScale) rt->SetLocalScale(localScale);
    if (rt->Rotation() != Quaternion(1, 0, 0, 0)) rt->SetRotation(Quaternion(1, 0, 0, 0));
    // A tolerance, because a position derived through a parent may not come back exactly equal to
    // centre.
    if (glm::length(rt->Position() - centre) > 1e-4f) rt->SetPosition(centre);
}

} // namespace engine::ui
