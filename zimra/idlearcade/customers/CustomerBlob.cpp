/*
 * Looks up the parent once, on the first Update, and follows that one from then on even if the
 * object is re-parented; without a parent the rotation is left alone.
 */
#include "zimra/idlearcade/customers/CustomerBlob.h"

namespace Zimra::Tech {

void CustomerBlob::Update() {
    if (!m_Started) {
        m_Started = true;
        m_Parent = GetTransform()->GetParent();
    }
    if (!m_Parent) return;
    const engine::Quaternion q = m_Parent->Rotation();
    GetTransform()->SetEulerAngles({0, q.x, q.z});
}

} // namespace Zimra::Tech
