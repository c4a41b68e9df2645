#pragma once
// MoveToCanvasAndDestroy: freezes the object's body, flies it to the point
// in front of the camera under a UI element (m_Target, e.g. the HUD's coin
// icon) over m_MoveTime and destroys it there. Without a target or a camera
// the object is destroyed where it is, so nothing is left behind.
#include <cstdint>
#include <unordered_set>

#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "zimra/effects/IStylishDestroyer.h"

namespace Zimra::Tech {

class MoveToCanvasAndDestroy : public IStylishDestroyer {
public:
    engine::Ref<engine::Transform> m_Target;  // a screen-space UI element
    float m_MoveTime = 0.6f;
    float m_ArrivalDistance = 4.0f;  // in front of the camera, where the flight ends
    engine::Ease m_MoveEase = engine::Ease::InQuad;

    // Objects on their way.
    size_t InFlight() const { return m_ItemsToDestroy.size(); }

protected:
    void HandleDestroy(engine::GameObject* object) override;

private:
    std::unordered_set<int64_t> m_ItemsToDestroy;  // instance ids
};

} // namespace Zimra::Tech
