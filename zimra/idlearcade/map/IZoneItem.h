#pragma once
// Zone items: purchasable things standing on a tile (a machine, a counter),
// offered when their tile unlocks unless they are unlocked by hand. Their
// collider (ZoneCollider) is what a player touches to use them; it is on
// while the item is available and off while it is for sale.
#include <stdexcept>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "zimra/idlearcade/map/IUnlockItem.h"

namespace Zimra::Tech::IdleArcade {

class ZoneCollider;

class IZoneItem : public IUnlockItem {
public:
    engine::Ref<ZoneCollider> m_ZoneCollider;

    virtual void BeginZoneInteraction() = 0;
    virtual void EndZoneInteraction() = 0;

protected:
    void OnAvailable() override;
    void OnUnlock() override;
    void OnAvailableForUnlock() override;

private:
    void SetColliderActive(bool active);
};

// On the collider of a zone item, so whatever touches it finds the item.
class ZoneCollider : public engine::Component {
public:
    engine::Ref<IZoneItem> m_ZoneItem;
    IZoneItem* ZoneItem() const { return m_ZoneItem.Get(); }
};

} // namespace Zimra::Tech::IdleArcade

// A placeholder zone item for maps in the making: it can be bought and shown,
// but using it is not built yet.
class DemoZoneItem : public Zimra::Tech::IdleArcade::IZoneItem {
public:
    void BeginZoneInteraction() override { throw std::logic_error("DemoZoneItem::BeginZoneInteraction is not implemented"); }
    void EndZoneInteraction() override { throw std::logic_error("DemoZoneItem::EndZoneInteraction is not implemented"); }
};
