#pragma once
// Brains notice the host at an interaction zone. InitZoneBrain(zone) keeps
// the zone and runs Init, which takes the host from the scene's
// InteractionSystem and puts the zone in the brain's idle state.
#include <typeindex>

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Zimra::Tech {

class InteractionZone;

class IInteractionZoneBrain : public engine::Component {
public:
    engine::Ref<InteractionZone> m_InteractionZone;
    InteractionZone* GetInteractionZone() const { return m_InteractionZone.Get(); }

    void InitZoneBrain(InteractionZone& interactionZone);
    virtual void Init() {}

    // The brain's concrete idle state, the one a zone returns to.
    virtual std::type_index IdleState() const = 0;
    virtual engine::Transform* HostTransform() const = 0;
    // True when the host the brain knew has been destroyed.
    virtual bool HostWasDestroyed() const = 0;
    // Takes the interaction system's host when the one known is gone.
    virtual void RefreshHost() = 0;
};

namespace detail {
// The host transform of a brain, re-taken from the InteractionSystem.
void TakeHost(engine::Ref<engine::Transform>& host, bool onlyWhenGone);
}

// Notices any collider on the host layers inside a sphere around the brain.
class OverlapBasedInteractionZoneBrain : public IInteractionZoneBrain {
public:
    uint32_t m_HostOverlapLayerMask = engine::LayerMask::EVERYTHING;
    float m_ZoneRadius = 10;
    engine::Ref<engine::Transform> m_HostTransform;

    float ZoneRadius() const { return m_ZoneRadius; }
    uint32_t HostOverlapLayerMask() const { return m_HostOverlapLayerMask; }

    void Init() override;
    std::type_index IdleState() const override;
    engine::Transform* HostTransform() const override { return m_HostTransform.Get(); }
    bool HostWasDestroyed() const override { return m_HostTransform.WasDestroyed(); }
    void RefreshHost() override { detail::TakeHost(m_HostTransform, true); }
    // Whether a host collider is inside the sphere now.
    bool HostInside() const;
};

// Casts a ray from the zone towards the host; the host has arrived when the
// first thing hit on the host layers is at most m_InteractionBeginDistance away.
class RaycastBasedInteractionZoneBrain : public IInteractionZoneBrain {
public:
    uint32_t m_HostRaycastLayerMask = engine::LayerMask::EVERYTHING;
    float m_InteractionBeginDistance = 10;
    engine::Ref<engine::Transform> m_HostTransform;

    float InteractionBeginDistance() const { return m_InteractionBeginDistance; }
    uint32_t HostRaycastLayerMask() const { return m_HostRaycastLayerMask; }

    void Init() override;
    std::type_index IdleState() const override;
    engine::Transform* HostTransform() const override { return m_HostTransform.Get(); }
    bool HostWasDestroyed() const override { return m_HostTransform.WasDestroyed(); }
    void RefreshHost() override { detail::TakeHost(m_HostTransform, true); }
    bool HostInReach() const;
};

} // namespace Zimra::Tech
