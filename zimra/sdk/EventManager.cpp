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
    m_EventDictionary.emplace();
    m_EventDelegateManager->Init();
}

void EventManager::RequireInit(const char* operation, Bindings::Events eventName) const {
    if (!m_EventDictionary)
        throw std::logic_error(std::string("EventManager.") + operation + "(" + std::string(EnumName(eventName)) +
                               ") before Init");
}

void EventManager::StartListening(Bindings::Events eventName, ZimraEvent::Listener listener) {
    RequireInit("StartListening", eventName);
    (*m_EventDictionary)[eventName].AddListener(std::move(listener));
}

void EventManager::StopListening(Bindings::Events eventName, const ZimraEvent::Listener& listener) {
    RequireInit("StopListening", eventName);
    auto it = m_EventDictionary->find(eventName);
    if (it != m_EventDictionary->end()) it->second.RemoveListener(listener);
}

void EventManager::TriggerEvent(Bindings::Events eventName, const EventData& data) {
    RequireInit("TriggerEvent", eventName);
    const std::string_view name = EnumName(eventName);
    auto it = m_EventDictionary->find(eventName);
    if (it != m_EventDictionary->end()) it->second.Invoke(data, name);
    m_EventDelegateManager->TriggerEvent(name);
}

void EventManager::FillAllAvailableEvents() {
    AllAvailableEvents.clear();
    for (Bindings::Events e : EnumValues<Bindings::Events>()) AllAvailableEvents.emplace_back(EnumName(e));
}

const ZimraEvent* EventManager::FindEvent(Bindings::Events eventName) const {
    if (!m_EventDictionary) return nullptr;
    auto it = m_EventDictionary->find(eventName);
    return it == m_EventDictionary->end() ? nullptr : &it->second;
}

} // namespace Zimra::Tech
