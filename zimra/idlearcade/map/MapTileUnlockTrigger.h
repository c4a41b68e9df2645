#pragma once
// MapTileUnlockTrigger: a pay spot. While the player stands on it
// (StartUnlock .. EndUnlock) it takes one coin a frame from the balance and
// counts the price down; at zero it unlocks its items. The remaining price
// is saved under "MapTileUnlockTrigger_Key_<ItemId>_<id>_<id>_..." (the ids
// of the items it unlocks, each followed by "_"), in worlds after the first
// with "W" and the world's number after it.
//
// Draining, one step a frame:
//   - nothing left to pay (a zero price, say): unlock at once, no coin taken;
//   - no coins: stop, and wait for the next StartUnlock;
//   - else one off the price; at zero, stop and unlock; then one coin off
//     the balance (a relative reduction, never a set).
// The remaining price (and, at zero, the unlocked items' states) is stored
// and committed with each step, before the coin leaves the balance, which
// is on disk at once: a crash never takes a coin the price did not get.
// Leaving stores the remainder once more.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"
#include "engine/platform/SaveTypeTag.h"
#include "zimra/idlearcade/map/IUnlockTrigger.h"

namespace Zimra::Tech {
class CurrencyManager;
class DBManager;
}

namespace Zimra::Tech::IdleArcade {

class MapTileUnlockTrigger : public IUnlockTrigger {
public:
    static constexpr std::string_view DB_KEY_PREFIX = "MapTileUnlockTrigger_Key_";

    struct Payload {
        int RemainingCost = 0;
        static constexpr std::string_view SAVE_TYPE_TAG = "MapTileUnlockTrigger.Payload";
        NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Payload, RemainingCost)
        void CheckLimits(engine::SaveLimits& limits) const { limits.AtLeast("RemainingCost", RemainingCost, 0); }
    };

    void Start() override;
    void Update() override;

    void StartUnlock() override;
    void EndUnlock() override;
    void StartCoinReduction() { StartUnlock(); }
    // Stops draining without saving.
    void StopCoinReduction() { m_ReduceCoins = false; }

    bool IsReducingCoins() const { return m_ReduceCoins; }
    int RemainingCost() const { return m_CurrentPayload.RemainingCost; }
    // The store key (built on the first frame).
    std::string DBKey() const;

private:
    void Load();
    void Step();
    void Store();
    void Show();

    engine::Ref<CurrencyManager> m_CurrencyManager;
    engine::Ref<DBManager> m_DBManager;
    Payload m_CurrentPayload;
    std::string m_ItemIdStr;
    int m_World = 0;  // the world it loaded in (0: not yet)
    bool m_Loaded = false;
    bool m_ReduceCoins = false;
    // The drain's step timer; at these values it steps every frame.
    float m_Interval = 0, m_ReductionTime = 0, m_ReductionSpeed = 0;
};

} // namespace Zimra::Tech::IdleArcade
