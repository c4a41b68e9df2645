/*
 * Keeps listeners in a list that is copied on write while a delivery runs. Both edits go through
 * Writable, and Invoke counts nested deliveries so that replaced lists are freed when the
 * outermost ends.
 */
#include "zimra/sdk/ZimraEvent.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace Zimra::Tech {

std::vector<ZimraEvent::Listener>& ZimraEvent::Writable() {
    if (m_Depth > 0) {
        auto copy = std::make_unique<std::vector<Listener>>(*m_Listeners);
        // Only the pointer moves, not the vector, so the reference held by a running Invoke stays
        // valid.
        m_Retired.push_back(std::exchange(m_Listeners, std::move(copy)));
    }
    return *m_Listeners;
}

void ZimraEvent::AddListener(Listener listener) { Writable().push_back(std::move(listener)); }

void ZimraEvent::RemoveListener(const Listener& listener) {
    // Leaves early so that removing an unknown listener during a delivery costs no copy.
    if (std::find(m_Listeners->begin(), m_Listeners->end(), listener) == m_Listeners->end()) return;
    std::erase(Writable(), listener);
}

void ZimraEvent::Invoke(const EventData& data, std::string_view eventName) const {
    const std::vector<Listener>& listeners = *m_Listeners;
    ++m_Depth;
    // Being a destructor, this restores the depth even when strict mode rethrows.
    struct Guard {
        const ZimraEvent& event;
        ~Guard() {
            if (--event.m_Depth == 0) event.m_Retired.clear();
        }
    } guard{*this};
    for (const Listener& listener : listeners) {
        // Checked just before each call, since an earlier listener may have destroyed this owner.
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
