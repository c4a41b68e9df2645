#pragma once
// LoadingBay: the stand's kernel delivery. A van drives along the road from
// m_RoadStart to m_RoadEnd; the bay's interaction zone (an overlap brain on
// the van's layer, around m_BayPoint) stops it, the sacks come off, and when
// every sack has landed the zone ends and the van drives on. At the end of
// the road the van and the spent zone go, and after m_NextVanAfter seconds
// the next van sets out with a fresh zone (a zone serves one visit).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Zimra::Tech {
class InteractionZone;
}

namespace Popcorn::WorldMap {

class KernelSack;

class LoadingBay : public engine::Component {
public:
    engine::Vector3 m_RoadStart{0};
    engine::Vector3 m_RoadEnd{0, 0, 40};
    engine::Vector3 m_BayPoint{0, 0, 20};
    float m_ZoneRadius = 2.5f;
    float m_NextVanAfter = 2;
    std::vector<engine::Vector3> m_SackSpots;

    void Start() override;

    int Deliveries() const { return m_Deliveries; }
    engine::GameObject* Van() const { return m_Van.Get(); }
    Zimra::Tech::InteractionZone* Zone() const { return m_Zone.Get(); }
    const std::vector<engine::Ref<KernelSack>>& Sacks() const { return m_Sacks; }

private:
    engine::Routine Deliver();
    void NewZone();
    void SendVan();

    std::vector<engine::Ref<KernelSack>> m_Sacks;
    engine::Ref<engine::GameObject> m_Van;
    engine::Ref<Zimra::Tech::InteractionZone> m_Zone;
    int m_Deliveries = 0;
};

} // namespace Popcorn::WorldMap
