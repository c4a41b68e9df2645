/*
 * Each hook runs the base version first, then switches the collider's whole GameObject, so
 * anything else on that object goes on or off with it. A missing collider is ignored.
 */
#include "zimra/idlearcade/map/MapTile.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace Zimra::Tech::IdleArcade {

void MapTile::SetColliderActive(bool active) {
    if (engine::Collider* c = ItemCollider.Get())
        if (c->GetGameObject()->ActiveSelf() != active) c->GetGameObject()->SetActive(active);
}

void MapTile::OnUnlock() {
    IUnlockItem::OnUnlock();
    SetColliderActive(true);
}

void MapTile::OnAvailable() {
    IUnlockItem::OnAvailable();
    SetColliderActive(true);
}

void MapTile::OnHidden() {
    IUnlockItem::OnHidden();
    SetColliderActive(false);
}

} // namespace Zimra::Tech::IdleArcade
