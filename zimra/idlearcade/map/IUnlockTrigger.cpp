/*
 * Turns a paid price into unlocked items; the navigation mesh is rebuilt once after the loop, not
 * per item, if a map manager exists.
 */
#include "zimra/idlearcade/map/IUnlockTrigger.h"

#include "zimra/idlearcade/map/IUnlockItem.h"
#include "zimra/idlearcade/map/MapManager.h"

namespace Zimra::Tech::IdleArcade {

void IUnlockTrigger::TriggerUnlock() {
    m_HasTrigerredUnlock = true;
    for (const auto& item : ItemsToUnlock)
        if (IUnlockItem* i = item.Get()) i->HandleUnlock();
    if (MapManager* map = MapManager::Instance()) map->RebuildNavMesh();
}

} // namespace Zimra::Tech::IdleArcade
