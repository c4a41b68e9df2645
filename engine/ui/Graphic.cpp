/*
 * Ties each graphic to its RectTransform: Awake registers it there and OnDestroy takes it off
 * again, so a rectangle refers to one graphic at most. The default hit test relies on that
 * rectangle existing, which Awake enforces by throwing.
 */
#include "engine/ui/Graphic.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

RectTransform* Graphic::GetRectTransform() const { return AsRect(GetTransform()); }

bool Graphic::RaycastLocal(Vector2 local) const { return GetRectTransform()->GetRect().Contains(local); }

void Graphic::Awake() {
    RectTransform* rt = GetRectTransform();
    if (!rt)
        throw std::logic_error(ClassName() + " on '" + GetGameObject()->GetPath() +
                               "' needs a RectTransform: create the object with GameObject::Create<ui::RectTransform>");
    if (rt->m_Graphic && rt->m_Graphic != this)
        throw std::logic_error("'" + GetGameObject()->GetPath() + "' already has a graphic (" +
                               rt->m_Graphic->ClassName() + "); one graphic per object");
    rt->m_Graphic = this;
}

void Graphic::OnDestroy() {
    // A second graphic that Awake rejected must not clear the entry of the one registered first.
    if (RectTransform* rt = GetRectTransform(); rt && rt->m_Graphic == this) rt->m_Graphic = nullptr;
}

} // namespace engine::ui
