#pragma once
// ZoneUnlockUI: a zone's world-space price tag. While the main player stands
// in the zone, after m_InteractionStartDelay seconds (strictly), it drains
// one step of coins a frame into the price until the remainder is 0, and
// then unlocks the zone.
//
//   step  = max(1, min(remainder at InteractionBegin / m_CoinReductionStepCount,
//                      coins at InteractionBegin)),
//   each frame: paid = min(step, coins now, remainder); the balance goes down
//   by paid (relatively: coins earned meanwhile are kept) and the remainder is
//   saved and committed after every step, before the balance changes (at zero
//   with the zone's unlock in the same commit).
//
// The remainder is saved under RemainderKey(zone id, world):
// "ZONE_UNLOCK_UI_KEY_<id>_<world>", so a zone key reused in another world
// has its own remainder (world 1's key is "<id>_1", as before worlds had
// their own). The world is the controller's current level number.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace Zimra::Tech {

class IZone;
class DBManager;
class CurrencyManager;

class ZoneUnlockUI : public engine::Component {
public:
    static constexpr const char* ZONE_UNLOCK_UI_KEY = "ZONE_UNLOCK_UI_KEY";
    static std::string RemainderKey(const std::string& zoneId, int worldNumber);

    engine::Ref<engine::ui::Text> CoinText;
    int BaseUnlockValue = 100;
    float m_InteractionStartDelay = 0.5f;
    int m_CoinReductionStepCount = 20;

    void Init(IZone& zone);
    void InteractionBegin();
    void InteractionExit();

    int RemainingCoinValue() const { return m_RemainingCoinValue; }
    int CoinReductionValue() const { return m_CoinReductionValue; }
    bool IsInteractionOngoing() const { return m_IsInteractionOngoing; }
    // The world whose remainder this tag pays (from the controller at Init).
    int WorldNumber() const { return m_WorldNumber; }

    void Update() override;

private:
    void ShowRemainder();

    DBManager* m_DBManager = nullptr;
    CurrencyManager* m_CurrencyManager = nullptr;
    int m_RemainingCoinValue = 0;
    engine::Ref<IZone> m_Zone;
    bool m_IsInteractionOngoing = false;
    float m_InteractionTime = 0;
    engine::Vector3 m_StartingScale{1};
    int m_AvailableCoins = 0;
    int m_CoinReductionValue = 1;
    int m_WorldNumber = 1;
    bool m_Initialized = false;
    engine::Tween m_ScaleTween;
};

} // namespace Zimra::Tech
