#pragma once
// ZoneManager: restores every zone of a world from its saved record, records
// what changes, and tells the world when the zones are ready.
//
// Record "ZONEMANAGER_PAYLOAD_KEY<world>" (e.g. ZONEMANAGER_PAYLOAD_KEY3):
// zone key "<UniqueZoneId>_<world>" -> AVAILABLE or AVAILABLE_FOR_UNLOCK
// (nothing else is ever written). A zone without an entry takes its
// DefaultState; a restored state is entered directly, so a zone restored as
// available does not pass through UNLOCK and re-marks nothing.
//
// Init (once, by the level builder, after the zones exist and are chained):
// restore, collect the available zones, then OnZoneManagerInitialized on the
// event bus with the manager (std::any holding ZoneManager*). A state change
// that changes the record stores it in the payload store's copy at once, so
// the price tag that unlocked the zone commits the remainder, the zone and
// the zones chained to it together (ZoneUnlockUI.h).
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/SaveTypeTag.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "zimra/idlearcade/zones/IZone.h"

namespace Zimra::Tech {

class DBManager;
class EventManager;
class GameConfig;
class IGameController;

class ZoneManager : public engine::Component {
public:
    static constexpr std::string_view ZONEMANAGER_PAYLOAD_KEY_PREFIX = "ZONEMANAGER_PAYLOAD_KEY";

    struct Payload {
        std::map<std::string, IZone::States> ZoneStateDict;
        static constexpr std::string_view SAVE_TYPE_TAG = "ZoneManager.Payload";
        NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Payload, ZoneStateDict)
        // "\nKey - Z1_1, Value - AVAILABLE\n..."
        std::string ToString() const;
        // Only the four state values read back; anything else is a damaged record.
        void CheckLimits(engine::SaveLimits& limits) const {
            for (const auto& [key, state] : ZoneStateDict) {
                limits.AtLeast("ZoneStateDict." + key, int(state), 0);
                limits.AtMost("ZoneStateDict." + key, int(state), 3);
            }
        }
    };

    static std::string StoreKey(int worldNumber);
    static std::string ZoneKey(const std::string& zoneId, int worldNumber);

    const GameConfig* m_GameConfig = nullptr;  // set by the level builder, not read here
    std::vector<engine::Ref<IZone>> AllZones;

    void Init();
    void LoadConfiguration() {}

    const std::set<IZone*>& AvailableZones() const { return m_AvailableZones; }
    const Payload& CurrentPayload() const { return m_Payload; }
    int CurrentLevelNumber() const { return m_CurrentLevelNumber; }
    bool IsInitialized() const { return m_Initialized; }

    void OnDestroy() override;

private:
    void OnZoneStateChange(IZone& zone, std::optional<std::type_index> oldState, std::type_index newState);
    void Store();

    DBManager* m_DBManager = nullptr;
    Payload m_Payload;
    IGameController* m_GameController = nullptr;
    EventManager* m_EventManager = nullptr;
    int m_CurrentLevelNumber = 1;
    std::set<IZone*> m_AvailableZones;
    std::vector<std::pair<engine::Ref<IZone>, int>> m_Listeners;
    bool m_Initialized = false;
};

} // namespace Zimra::Tech
