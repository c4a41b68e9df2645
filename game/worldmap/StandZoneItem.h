#pragma once
// StandZoneItem: a zone item of the stand (a popcorn cart), bought at its
// own pay spot once its tile is open. Using it is the idle-arcade mode's
// business; here it counts who is using it.
#include "zimra/idlearcade/map/IZoneItem.h"

namespace Popcorn::WorldMap {

class StandZoneItem : public Zimra::Tech::IdleArcade::IZoneItem {
public:
    void BeginZoneInteraction() override { ++m_Users; }
    void EndZoneInteraction() override {
        if (m_Users > 0) --m_Users;
    }
    int Users() const { return m_Users; }

private:
    int m_Users = 0;
};

} // namespace Popcorn::WorldMap

namespace Popcorn::WorldMap {

// On a zone item's collider: the player stepping in begins using the item,
// stepping out ends it.
class ZoneUseSensor : public engine::Component {
public:
    engine::Ref<Zimra::Tech::IdleArcade::ZoneCollider> m_ZoneCollider;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

} // namespace Popcorn::WorldMap
