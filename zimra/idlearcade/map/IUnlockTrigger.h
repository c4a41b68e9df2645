#pragma once
// IUnlockTrigger: what unlocks a group of items once its price is paid (the
// pay spot of a tile group, or of a zone item). TriggerUnlock unlocks every
// item in list order and then rebuilds the map's navigation mesh, so the new
// floor is walkable at once.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Zimra::Tech::IdleArcade {

class IUnlockItem;
class UnlockUI;

class IUnlockTrigger : public engine::Component {
public:
    std::vector<engine::Ref<IUnlockItem>> ItemsToUnlock;
    int ItemId = 0;
    engine::Ref<IdleArcade::UnlockUI> UnlockUI;
    int BaseUnlockCost = 0;

    bool HasTrigerredUnlock() const { return m_HasTrigerredUnlock; }

    // The player arrived at / left the pay spot.
    virtual void StartUnlock() = 0;
    virtual void EndUnlock() = 0;

    void TriggerUnlock();

protected:
    bool m_HasTrigerredUnlock = false;
};

} // namespace Zimra::Tech::IdleArcade
