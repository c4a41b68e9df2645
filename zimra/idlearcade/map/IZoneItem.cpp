/*
 * Switches a zone item's collider object along with its state, through the hooks its base calls.
 */
#include "zimra/idlearcade/map/IZoneItem.h"

#include "engine/core/GameObject.h"

namespace Zimra::Tech::IdleArcade {

void IZoneItem::SetColliderActive(bool active) {
    if (ZoneCollider* c = m_ZoneCollider.Get())
        if (c->GetGameObject()->ActiveSelf() != active) c->GetGameObject()->SetActive(active);
}

void IZoneItem::OnAvailable() {
    IUnlockItem::OnAvailable();
    SetColliderActive(true);
}

void IZoneItem::OnUnlock() {
    IUnlockItem::OnUnlock();
    // Needed besides OnAvailable, which does not run when the item was already AVAILABLE at its
    // unlock.
    SetColliderActive(true);
}

void IZoneItem::OnAvailableForUnlock() {
    IUnlockItem::OnAvailableForUnlock();
    SetColliderActive(false);
}

} // namespace Zimra::Tech::IdleArcade
