#pragma once
// IInteractable: something at an interaction zone that does its part while
// the host is there (loads a sack, changes colour) and reports it.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Zimra::Tech {

class IInteractable : public engine::Component {
public:
    // (the interactable, whether its interaction succeeded)
    using InteractEvent = engine::Event<IInteractable&, bool>;
    InteractEvent OnInteraction;

    virtual void HostEnterZone() = 0;
    virtual void HostExitZone() = 0;
};

} // namespace Zimra::Tech
