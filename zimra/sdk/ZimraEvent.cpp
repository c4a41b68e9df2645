#include "zimra/sdk/ZimraEvent.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace Zimra::Tech {

std::vector<ZimraEvent::Listener>& ZimraEvent::Writable() {
    if (m_Listeners.use_count() > 1) m_Listeners = std::make_shared<std::vector<Listener>>(*m_Listeners);
    return *m_Listeners;
}

void ZimraEvent::AddListener(Listener listener) { Writable().push_back(std::move(listener)); }

void ZimraEvent::RemoveListener(const Listener& listener) {
    if (std::find(m_Listeners->begin(), m_Listeners->end(), listener) == m_Listeners->end()) return;
    std::erase(Writable(), listener);
}

void ZimraEvent::Invoke(const EventData& data, std::string_view eventName) const {
    // Holding the list keeps it as it is while listeners change the event.
    const std::shared_ptr<const std::vector<Listener>> listeners = m_Listeners;
    for (const Listener& listener : *listeners) {
        if (!listener.IsAlive()) continue;
        try {
            listener(data);
        } catch (const std::exception& error) {
            engine::Log::Error("EventManager: a listener of " + std::string(eventName) + " failed: " + error.what());
            if (auto* e = engine::Engine::TryGet(); e && e->IsStrict()) throw;
        } catch (...) {
            engine::Log::Error("EventManager: a listener of " + std::string(eventName) + " failed");
            if (auto* e = engine::Engine::TryGet(); e && e->IsStrict()) throw;
        }
    }
}

} // namespace Zimra::Tech
