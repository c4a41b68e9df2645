/*
 * Delivers events to code listeners and then to the calls configured by name. Init must come
 * first: it finds the delegate manager and creates the table that subscribing and triggering use.
 * The table is a vector indexed by the enumeration value, with empty slots for events that have
 * had no subscriber.
 */
#include "zimra/sdk/EventManager.h"

#include <stdexcept>

#include "engine/core/Log.h"

namespace Zimra::Tech {

void EventManager::Init() {
    engine::Log::Info("Init");
    m_EventDelegateManager = GetComponent<EventDelegateManager>();
    if (!m_EventDelegateManager)
        throw std::runtime_error("EventManager on \"" + GetGameObject()->GetPath() +
                                 "\" needs an EventDelegateManager on the same object");
    // Reached only once the delegate manager is found. A repeated Init replaces the table and so
    // drops the existing subscriptions.
    m_EventDictionary.emplace();
    m_EventDelegateManager->Init();
}

void EventManager::RequireInit(const char* operation, Bindings::Events eventName) const {
    if (!m_EventDictionary)
        throw std::logic_error(std::string("EventManager.") + operation + "(" + std::string(EnumName(eventName)) +
                               ") before Init");
}

// Dereferences the table unchecked, so callers must first make sure Init has run. An index past
// the end means there has been no subscription that high, and gives null.
ZimraEvent* EventManager::Find(Bindings::Events eventName) const {
    const auto index = static_cast<size_t>(eventName);
    return index < m_EventDictionary->size() ? (*m_EventDictionary)[index].get() : nullptr;
}

void EventManager::StartListening(Bindings::Events eventName, ZimraEvent::Listener listener) {
    RequireInit("StartListening", eventName);
    const auto index = static_cast<size_t>(eventName);
    // Grows just far enough: subscribing to value 5 in an empty table makes six slots, five of
    // them null. Growth moves only the pointers, so existing ZimraEvent objects keep their
    // addresses.
    if (index >= m_EventDictionary->size()) m_EventDictionary->resize(index + 1);
    auto& event = (*m_EventDictionary)[index];
    if (!event) event = std::make_unique<ZimraEvent>();
    event->AddListener(std::move(listener));
}

void EventManager::StopListening(Bindings::Events eventName, const ZimraEvent::Listener& listener) {
    RequireInit("StopListening", eventName);
    if (ZimraEvent* event = Find(eventName)) event->RemoveListener(listener);
}

// Code listeners run before the configured calls. An event value without a name is forwarded as an
// empty name.
void EventManager::TriggerEvent(Bindings::Events eventName, const EventData& data) {
    RequireInit("TriggerEvent", eventName);
    const std::string_view name = EnumName(eventName);
    if (ZimraEvent* event = Find(eventName)) event->Invoke(data, name);
    m_EventDelegateManager->TriggerEvent(name);
}

void EventManager::FillAllAvailableEvents() {
    // Clearing first keeps a repeated fill from listing names twice.
    AllAvailableEvents.clear();
    for (Bindings::Events e : EnumValues<Bindings::Events>()) AllAvailableEvents.emplace_back(EnumName(e));
}

const ZimraEvent* EventManager::FindEvent(Bindings::Events eventName) const {
    // Unlike subscribing and triggering, this may be asked before Init and then gives null.
    return m_EventDictionary ? Find(eventName) : nullptr;
}

} // namespace Zimra::Tech
