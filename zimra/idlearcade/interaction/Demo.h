#pragma once
// The demo set of interaction zones: a host that drives forward, one that
// stops while a zone works, and two example interactables.
#include <memory>

#include "engine/core/Component.h"
#include "zimra/idlearcade/interaction/IInteractable.h"

namespace engine {
class Material;
}

namespace Zimra::Tech::IS::Demo {

// Takes m_HandleEventAfter seconds once the host is there, then wears
// m_ChangeMaterialTo and reports a successful interaction.
class TimerBasedInteractable : public IInteractable {
public:
    std::shared_ptr<engine::Material> m_ChangeMaterialTo;
    float m_HandleEventAfter = 1;

    void HostEnterZone() override;
    void HostExitZone() override {}
};

// Wears m_ChangeMaterialTo as soon as the host is there; never reports.
class ColorChangingInteractable : public IInteractable {
public:
    std::shared_ptr<engine::Material> m_ChangeMaterialTo;

    void HostEnterZone() override;
    void HostExitZone() override {}
};

// Drives along its own forward axis at 10 units a second.
class Host : public engine::Component {
public:
    static constexpr float SPEED = 10;
    void Update() override;
};

// Drives like Host, but stands still while an interaction zone works: it
// stops on the interaction system's OnZoneActivate and drives on at
// OnZoneDeactivate. It keeps listening while disabled (so it knows whether
// to drive when enabled again) and stops listening when destroyed.
class HostTrackingInteractionExit : public engine::Component {
public:
    bool m_ShouldMove = true;

    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    int m_ActivateHandler = 0;
    int m_DeactivateHandler = 0;
    engine::Ref<engine::Component> m_System;
};

} // namespace Zimra::Tech::IS::Demo
