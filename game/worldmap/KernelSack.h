#pragma once
// A sack of kernels at the loading bay: when the delivery van is at the bay
// the sack comes off the van's cargo door, m_Delay seconds after the van
// stopped, and lands on its spot over m_Travel seconds; then it reports. It
// stays on the bay until the next van (Clear hides it).
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "zimra/idlearcade/interaction/IInteractable.h"

namespace Popcorn::WorldMap {

class KernelSack : public Zimra::Tech::IInteractable {
public:
    engine::Vector3 m_Spot{0};
    float m_Delay = 0.3f;
    float m_Travel = 0.6f;

    void HostEnterZone() override;
    void HostExitZone() override {}

    void Clear();
    bool OnBay() const { return m_OnBay; }

private:
    engine::Routine Unload(engine::Vector3 from);
    void Show(bool visible);
    bool m_OnBay = false;
};

} // namespace Popcorn::WorldMap
