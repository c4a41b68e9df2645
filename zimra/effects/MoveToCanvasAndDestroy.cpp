#include "zimra/effects/MoveToCanvasAndDestroy.h"

#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace Zimra::Tech {

namespace {
// Screen position of a screen-space UI element's centre (its canvas lays
// elements out in pixels).
Vector2 ScreenCentre(Transform* target) {
    if (auto* rt = dynamic_cast<ui::RectTransform*>(target)) {
        auto c = rt->GetWorldCorners();
        return {(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f};
    }
    Vector3 p = target->Position();
    return {p.x, p.y};
}
} // namespace

void MoveToCanvasAndDestroy::HandleDestroy(GameObject* object) {
    if (auto* body = object->GetComponent<Rigidbody>()) body->SetKinematic(true);
    Camera* camera = Camera::Main();
    if (!m_Target || !camera) {
        Destroy(object);
        return;
    }
    const Vector2 screen = ScreenCentre(m_Target.Get());
    const Vector3 end = camera->ScreenToWorldPoint({screen.x, screen.y, m_ArrivalDistance});
    const int64_t id = object->GetInstanceID();
    m_ItemsToDestroy.insert(id);
    Ref<GameObject> target = object;
    Ref<MoveToCanvasAndDestroy> self = this;
    Transform* t = object->GetTransform();
    Tween::Move(t, end, m_MoveTime)
        .SetEase(m_MoveEase)
        .OnKill([target, self, id] {
            // Arrived, or the object went first: either way it is done.
            if (self) self->m_ItemsToDestroy.erase(id);
            if (target) Destroy(target.Get());
        });
}

} // namespace Zimra::Tech
