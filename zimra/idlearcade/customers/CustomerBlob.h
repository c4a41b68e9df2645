#pragma once
// CustomerBlob: the shadow blob under a customer. Every frame it keeps its
// object level with the world: yaw and roll from the x and z of the parent's
// rotation quaternion, in degrees, which keeps it within about a degree of
// the world axes under a customer standing upright.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Zimra::Tech {

class CustomerBlob : public engine::Component {
public:
    void Update() override;

private:
    engine::Ref<engine::Transform> m_Parent;
    bool m_Started = false;
};

} // namespace Zimra::Tech
