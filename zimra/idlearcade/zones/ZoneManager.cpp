/*
 * Restores the zones of the current level from a saved record and keeps that record in step with
 * them. Init loads the payload, subscribes to the zones, then puts each into its saved or default
 * state and announces that the manager is ready. State changes arrive in OnZoneStateChange, during
 * the restore as well as later; it updates the payload and hands it to Store. OnDestroy ends the
 * subscriptions.
 */
#include "zimra/idlearcade/zones/ZoneManager.h"

#include "engine/core/Log.h"
#include "zimra/sdk/DBManager.h"
#include "zimra/sdk/EnumText.h"
#include "zimra/sdk/EventManager.h"
#include "zimra/sdk/ZimraSDK.h"

namespace Zimra::Tech {

std::string ZoneManager::Payload::ToString() const {
    std::string text = "\n";
    for (const auto& [key, state] : ZoneStateDict)
        text += "Key - " + key + ", Value - " + std::string(EnumName(state)) + "\n";
    return text;
}

std::string ZoneManager::StoreKey(int worldNumber) {
    return std::string(ZONEMANAGER_PAYLOAD_KEY_PREFIX) + std::to_string(worldNumber);
}

std::string ZoneManager::ZoneKey(const std::string& zoneId, int worldNumber) {
    return zoneId + "_" + std::to_string(worldNumber);
}

void ZoneManager::Init() {
    ZimraSDK* sdk = ZimraSDK::Instance();
    m_DBManager = sdk->GetManager<DBManager>();
    m_EventManager = sdk->GetManager<EventManager>();
    m_GameController = sdk->Controller();
    if (m_GameController) m_CurrentLevelNumber = m_GameController->CurrentLevelNumber();
    m_AvailableZones.clear();
    m_Payload = m_DBManager ? m_DBManager->GetPayload(StoreKey(m_CurrentLevelNumber), Payload{}) : Payload{};

    // Listeners go on before any state is set, so an unlock reached through SetDefaultState would
    // be recorded too.
    for (const engine::Ref<IZone>& zone : AllZones) {
        if (!zone) continue;
        engine::Ref<IZone> ref = zone;
        int id = zone->OnStateChange.Add([this](IZone& z, std::optional<std::type_index> oldState, std::type_index newState) {
            OnZoneStateChange(z, oldState, newState);
        });
        m_Listeners.emplace_back(ref, id);
    }
    m_Initialized = true;
    for (const engine::Ref<IZone>& zone : AllZones) {
        if (!zone) continue;
        auto saved = m_Payload.ZoneStateDict.find(ZoneKey(zone->UniqueZoneId, m_CurrentLevelNumber));
        if (saved != m_Payload.ZoneStateDict.end()) zone->SetState(saved->second);
        else zone->SetDefaultState();
        if (zone->IsInState<IZoneAvailable>()) m_AvailableZones.insert(zone.Get());
    }
    if (m_EventManager) m_EventManager->TriggerEvent(Bindings::Events::OnZoneManagerInitialized, this);
}

void ZoneManager::OnZoneStateChange(IZone& zone, std::optional<std::type_index> oldState, std::type_index newState) {
    const std::string key = ZoneKey(zone.UniqueZoneId, m_CurrentLevelNumber);
    std::optional<IZone::States> entry;
    // An unlock is written as AVAILABLE, so the next load enters that state directly instead of
    // unlocking again.
    if (newState == std::type_index(typeid(IZoneUnlock))) {
        entry = IZone::States::AVAILABLE;
        m_AvailableZones.insert(&zone);
    } else if (newState == std::type_index(typeid(IZoneAvailableForUnlock)) && oldState &&
               *oldState == std::type_index(typeid(IZoneHidden))) {
        // Only the step from hidden counts; a zone that enters this state with no earlier one
        // leaves no entry.
        entry = IZone::States::AVAILABLE_FOR_UNLOCK;
    }
    if (!entry) return;
    // A new key is stored; an existing one only if its value differs. Z1 in world 3, saved as
    // AVAILABLE_FOR_UNLOCK and now unlocked, has Z1_3 rewritten to AVAILABLE.
    auto [at, added] = m_Payload.ZoneStateDict.try_emplace(key, *entry);
    if (!added && at->second == *entry) return;
    at->second = *entry;
    Store();
}

void ZoneManager::Store() {
    if (m_DBManager) m_DBManager->SetPayload(StoreKey(m_CurrentLevelNumber), m_Payload);
}

void ZoneManager::OnDestroy() {
    // The callbacks hold a bare this, so they must be off the living zones before the manager
    // goes.
    for (auto& [zone, id] : m_Listeners)
        if (zone) zone->OnStateChange.Remove(id);
    m_Listeners.clear();
}

} // namespace Zimra::Tech
