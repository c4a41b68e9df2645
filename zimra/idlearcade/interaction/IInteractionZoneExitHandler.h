#pragma once
// Exit handlers decide when an interaction zone lets its host go.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Zimra::Tech {

class InteractionZone;

class IInteractionZoneExitHandler : public engine::Component {
public:
    virtual void InitializeWithZone(InteractionZone& zone) = 0;
    virtual bool ShouldExitZone() = 0;
};

// Lets the host go once every interactable of the zone has reported (at
// once for a zone without interactables).
class AllInteractableInteractionChecker : public IInteractionZoneExitHandler {
public:
    engine::Ref<InteractionZone> m_InteractionZone;

    void InitializeWithZone(InteractionZone& zone) override;
    bool ShouldExitZone() override;
};

} // namespace Zimra::Tech
