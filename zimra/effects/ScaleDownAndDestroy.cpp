/*
 * Shrinks an object with a tween and destroys it from the completion callback, which holds a Ref
 * because the object may go before the tween ends.
 */
#include "zimra/effects/ScaleDownAndDestroy.h"

#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"

using namespace engine;

namespace Zimra::Tech {

void ScaleDownAndDestroy::HandleDestroy(GameObject* object) {
    if (auto* body = object->GetComponent<Rigidbody>()) body->SetKinematic(true);
    Transform* t = object->GetTransform();
    Ref<GameObject> target = object;
    Tween::Scale(t, t->LocalScale() * 0.1f, m_ScaleTime).SetEase(m_ScaleEase).OnComplete([target] {
        if (target) Destroy(target.Get());
    });
}

} // namespace Zimra::Tech
