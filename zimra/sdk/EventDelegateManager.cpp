/*
 * Files configured calls in a table by event name and runs those that match a triggered name. The
 * table comes from Init, which OnEnable calls before filing its list, so either may come first. A
 * trigger with no table or no matching name does nothing.
 */
#include "zimra/sdk/EventDelegateManager.h"

#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace Zimra::Tech {

void EventDelegateManager::Init() {
    // An existing table is kept, since replacing it would drop calls already filed by OnEnable.
    if (!m_EventDictionary) m_EventDictionary.emplace();
}

void EventDelegateManager::OnEnable() {
    Init();
    for (const ConfiguredCall& call : events) (*m_EventDictionary)[call.eventName].push_back(call);
}

void EventDelegateManager::TriggerEvent(std::string_view eventName) {
    if (!m_EventDictionary || m_EventDictionary->empty()) return;
    auto it = m_EventDictionary->find(eventName);
    if (it == m_EventDictionary->end()) return;
    // A copy: a call may change the table.
    const std::vector<ConfiguredCall> calls = it->second;
    for (const ConfiguredCall& configured : calls) {
        if (!configured.call) continue;
        try {
            configured.call();
        } catch (...) {
            std::string what = "unknown error";
            try {
                // Rethrows the current exception only to learn its type; anything not derived from
                // std::exception keeps the text "unknown error".
                throw;
            } catch (const std::exception& error) {
                what = error.what();
            } catch (...) {
            }
            engine::Log::Error("EventDelegateManager: a call configured for " + std::string(eventName) +
                               " failed: " + what);
            // The inner handlers have finished, so this passes on the call's original exception,
            // and the remaining calls do not run.
            if (engine::Engine::Get().IsStrict()) throw;
        }
    }
}

size_t EventDelegateManager::CallCount(std::string_view eventName) const {
    if (!m_EventDictionary) return 0;
    auto it = m_EventDictionary->find(eventName);
    return it == m_EventDictionary->end() ? 0 : it->second.size();
}

} // namespace Zimra::Tech
