#pragma once
// InteractionSystem: the scene's one interaction host (the object the zones
// wait for) and the notifications of zones starting and ending their work.
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "zimra/sdk/SingletonMB.h"

namespace Zimra::Tech {

class InteractionZone;

class InteractionSystem : public SingletonMB<InteractionSystem> {
public:
    using ZoneActivateEvent = engine::Event<InteractionZone&>;
    using ZoneDeActivateEvent = engine::Event<InteractionZone&>;

    engine::Ref<engine::GameObject> m_InteractionHost;
    ZoneActivateEvent OnZoneActivate;
    ZoneDeActivateEvent OnZoneDeactivate;

    engine::GameObject* InteractionHost() const { return m_InteractionHost.Get(); }

    void ZoneActivated(InteractionZone& zone) {
        if (OnZoneActivate.Count() > 0) OnZoneActivate.Invoke(zone);
    }
    void ZoneDeactivated(InteractionZone& zone) {
        if (OnZoneDeactivate.Count() > 0) OnZoneDeactivate.Invoke(zone);
    }
};

} // namespace Zimra::Tech
