#pragma once
// EventManager: the synchronous event bus, keyed by Bindings::Events, one
// std::any argument per trigger (see ZimraEvent for the delivery rules).
// Every trigger is then forwarded by the event's name to the
// EventDelegateManager on the same object, also when no code listens.
//
//     m_EventManager->StartListening(Bindings::Events::OnLoaded, this, &CornMaster::OnLoaded);
//     m_EventManager->TriggerEvent(Bindings::Events::OnLoaded, levelConfig);
//
// Subscribing or triggering before Init is a usage error (std::logic_error):
// Init would otherwise drop the early subscriptions.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include "zimra/sdk/Bindings.h"
#include "zimra/sdk/EventDelegateManager.h"
#include "zimra/sdk/IZimraManager.h"
#include "zimra/sdk/ZimraEvent.h"

namespace Zimra::Tech {

class EventManager : public engine::Component, public IZimraManager {
public:
    // Its configured calls live on the same object.
    static void AddRequiredComponents(engine::GameObject& go) {
        if (!go.GetComponent<EventDelegateManager>()) go.AddComponent<EventDelegateManager>();
    }

    std::vector<std::string> AllAvailableEvents;

    void Init() override;

    void StartListening(Bindings::Events eventName, ZimraEvent::Listener listener);
    void StopListening(Bindings::Events eventName, const ZimraEvent::Listener& listener);
    template <class Owner>
    void StartListening(Bindings::Events eventName, Owner* owner, void (Owner::*handler)(const EventData&)) {
        StartListening(eventName, ZimraEvent::Listener::Of(owner, handler));
    }
    template <class Owner>
    void StopListening(Bindings::Events eventName, Owner* owner, void (Owner::*handler)(const EventData&)) {
        StopListening(eventName, ZimraEvent::Listener::Of(owner, handler));
    }

    void TriggerEvent(Bindings::Events eventName, const EventData& data = {});

    void FillAllAvailableEvents();

    bool IsInitialized() const { return m_EventDictionary.has_value(); }
    // The event's entry, or null before its first subscription.
    const ZimraEvent* FindEvent(Bindings::Events eventName) const;

private:
    void RequireInit(const char* operation, Bindings::Events eventName) const;

    ZimraEvent* Find(Bindings::Events eventName) const;

    EventDelegateManager* m_EventDelegateManager = nullptr;
    // Indexed by the event's value; an entry is made on the first subscription.
    std::optional<std::vector<std::unique_ptr<ZimraEvent>>> m_EventDictionary;
};

} // namespace Zimra::Tech
