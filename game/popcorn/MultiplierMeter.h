#pragma once
// The end-of-level winnings meter: a needle swings over zones with coin
// multipliers; the multiplier button stops it and offers base x multiplier
// for a rewarded video; a declined or failed video pays the base once.
//
// One number places everything: the sweep angle a = 360 - (the needle's Euler
// Z). It picks the zone that lights and pays, and DialDirection(a) is where the
// needle points on screen, so the scene lays the needle's picture and the zone
// labels out from it (a = 0 points left, a grows clockwise over the top, the
// sweep runs from 1 to 179 degrees). The zone is read after the tweens of the
// frame have moved the needle, so what lights is what is drawn.
//
// It pays exactly once per level, whatever order the ad network reports in
// (reward then close, close then reward, duplicated notifications): the first
// outcome that pays decides, later ones are ignored.
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Zimra::Tech {
class AdsManager;
class CurrencyManager;
class CoinCollectEffect;
} // namespace Zimra::Tech

namespace Popcorn {

struct Zone {
    int multiplier = 1;
    engine::Ref<engine::ui::Text> text;
    int angleToZone = 0;  // upper bound in degrees of the zone, see Update
};

class MultiplierMeter : public engine::Component {
public:
    static constexpr const char* PLACEMENT = "End_Level_Winnings";

    engine::Ref<engine::Transform> transform_Pointer;
    float m_ForwardTime = 1.0f;
    float m_BackwardTime = 1.0f;
    engine::Ease m_ForwardEase = engine::Ease::InOutSine;
    engine::Ease m_BackwardEase = engine::Ease::InOutSine;
    std::vector<Zone> zones;
    engine::Ref<engine::ui::Text> m_CoinValue;
    engine::Ref<engine::ui::Text> m_ActualCoinsValue;
    engine::Ref<Zimra::Tech::CoinCollectEffect> m_CoinCollectEffect;
    engine::Ref<engine::ui::Button> m_MultiplierButton;
    engine::Ref<engine::ui::Button> m_NoThanksButton;

    int activeZone = 0;
    engine::Tween pointerTween;
    int coinsEarnedInLevel = 0;
    int pickedMultiplier = 2;
    bool m_Stop = false;
    bool m_WasUserRewarded = false;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void LateUpdate() override;

    // The sweep angle of a needle turned to Euler Z `eulerZ` (degrees, 0..360).
    static float SweepAngle(float eulerZ);
    // The zone index for a sweep angle, by the zones' upper bounds.
    int ZoneAt(float sweepAngle) const;
    // The middle of zone i's span of sweep angles (its label goes there).
    float ZoneMiddle(int zone) const;
    // Unit vector, in the dial's plane (x right, y up), that sweep angle a points along.
    static engine::Vector2 DialDirection(float sweepAngle);
    // Places each zone label `radius` from the dial centre (the labels' anchor), in its zone's middle.
    void LayOutLabels(float radius);

    void CollectMultiplier();
    // The no-thanks button: pays the base once and disables the buttons.
    void NoThanks();
    void DisableButtons();
    void Stop();
    int GetActiveMultipier() const;
    void SetActiveZoneTextColorToGreen(int zone);
    bool HasPaid() const { return m_Paid; }

private:
    void SwingForward();
    void SwingBackward();
    void Pay(int coins, int sprites);

    Zimra::Tech::CurrencyManager* m_CurrencyManager = nullptr;
    Zimra::Tech::AdsManager* m_AdsManager = nullptr;
    bool m_Paid = false;
};

} // namespace Popcorn
