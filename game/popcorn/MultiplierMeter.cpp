/*
 * Swings the needle with two tweens that start each other on completion, and each frame turns its
 * angle into an active zone whose multiplier is displayed. CollectMultiplier freezes that choice
 * and asks for a rewarded ad; the ad's callbacks and NoThanks all end in Pay, which lets a single
 * payment through. Awake finds the managers that these later steps use, and a meter stopped before
 * Start does not begin to swing.
 */
#include "game/popcorn/MultiplierMeter.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

#include "zimra/sdk/AdsManager.h"
#include "zimra/sdk/CurrencyManager.h"
#include "zimra/sdk/ZimraSDK.h"
#include "zimra/ui/CoinCollectEffect.h"

using namespace engine;
using namespace Zimra::Tech;

namespace Popcorn {

void MultiplierMeter::Awake() {
    ZimraSDK* sdk = ZimraSDK::Instance();
    m_AdsManager = sdk->GetManager<AdsManager>();
    m_CurrencyManager = sdk->GetManager<CurrencyManager>();
}

void MultiplierMeter::OnEnable() {
    if (m_ActualCoinsValue) m_ActualCoinsValue->SetText(std::to_string(coinsEarnedInLevel));
}

void MultiplierMeter::Start() {
    if (m_Stop) return;
    SwingForward();
    for (auto& z : zones)
        if (z.text) z.text->SetText("X" + std::to_string(z.multiplier));
}

// fmod keeps the sign, so negative turns are first lifted into 0..360: -1 becomes 359 and gives 1,
// -179 becomes 181 and gives 179. Exactly 0 gives 360, which ZoneAt puts in the last zone.
float MultiplierMeter::SweepAngle(float eulerZ) {
    float z = std::fmod(eulerZ, 360.0f);
    if (z < 0) z += 360.0f;
    return 360.0f - z;
}

// Bounds are inclusive, so an angle equal to a bound belongs to the lower zone. The bounds must
// rise from zone to zone, and the last zone takes whatever is left, without reading its own bound.
int MultiplierMeter::ZoneAt(float a) const {
    if (a <= float(zones[0].angleToZone)) return 0;
    if (a <= float(zones[1].angleToZone)) return 1;
    if (a <= float(zones[2].angleToZone)) return 2;
    return 3;
}

float MultiplierMeter::ZoneMiddle(int zone) const {
    // The first span starts at 0 and the last ends at 180. If the first two bounds were 40 and 90,
    // zone 1 would have its middle at 65.
    const float lower = zone == 0 ? 0.0f : float(zones.at(size_t(zone - 1)).angleToZone);
    const float upper = zone == 3 ? 180.0f : float(zones.at(size_t(zone)).angleToZone);
    return 0.5f * (lower + upper);
}

Vector2 MultiplierMeter::DialDirection(float a) {
    const float r = a * Mathf::DEG2RAD;
    // An angle of 90 gives (0, 1), straight up; the minus on x puts angle 0 on the left.
    return {-std::cos(r), std::sin(r)};
}

void MultiplierMeter::LayOutLabels(float radius) {
    for (size_t i = 0; i < zones.size() && i < 4; ++i) {
        auto* rt = zones[i].text ? dynamic_cast<ui::RectTransform*>(zones[i].text->GetTransform()) : nullptr;
        if (rt) rt->SetAnchoredPosition(DialDirection(ZoneMiddle(int(i))) * radius);
    }
}

// After the tweens (AfterUpdate) have turned the needle for this frame.
void MultiplierMeter::LateUpdate() {
    // ZoneAt can return 3, so with fewer than four zones the lookups that follow would go out of
    // range.
    if (!transform_Pointer || zones.size() < 4) return;
    activeZone = ZoneAt(SweepAngle(transform_Pointer->EulerAngles().z));
    SetActiveZoneTextColorToGreen(activeZone);
}

void MultiplierMeter::SetActiveZoneTextColorToGreen(int zone) {
    for (auto& z : zones)
        if (z.text) z.text->SetColor(Color::White());
    Zone& active = zones.at(size_t(zone));
    if (active.text) active.text->SetColor(Color::Green());
    if (m_CoinValue) m_CoinValue->SetText(std::to_string(active.multiplier * coinsEarnedInLevel));
}

int MultiplierMeter::GetActiveMultipier() const { return zones.at(size_t(activeZone)).multiplier; }

void MultiplierMeter::SwingForward() {
    if (!transform_Pointer) return;
    pointerTween = Tween::Rotate(transform_Pointer.Get(), {0, 0, -179}, m_ForwardTime)
                       .SetEase(m_ForwardEase)
                       .SetTarget(this)
                       .OnComplete([this] { SwingBackward(); });
}

void MultiplierMeter::SwingBackward() {
    if (!transform_Pointer) return;
    pointerTween = Tween::Rotate(transform_Pointer.Get(), {0, 0, -1}, m_BackwardTime)
                       .SetEase(m_BackwardEase)
                       .SetTarget(this)
                       .OnComplete([this] { SwingForward(); });
}

void MultiplierMeter::Pay(int coins, int sprites) {
    if (m_Paid) return;
    // Set before the currency changes, so a listener reacting to the payment cannot cause a second
    // one.
    m_Paid = true;
    if (m_CurrencyManager) m_CurrencyManager->IncrementCurrencyCountBy(Bindings::Currency::Coin, coins);
    if (m_CoinCollectEffect) m_CoinCollectEffect->PickCoins(sprites);
}

void MultiplierMeter::CollectMultiplier() {
    if (m_Stop) return;
    m_Stop = true;
    pointerTween.Kill();
    // Stored once the needle has stopped, so a reward that arrives much later still uses the zone
    // picked here.
    pickedMultiplier = zones.at(size_t(activeZone)).multiplier;
    // The ad may outlast this object, so the callbacks hold a reference they can check instead of
    // a plain this.
    Ref<MultiplierMeter> self = this;
    auto reward = [self] {
        if (!self) return;
        self->m_WasUserRewarded = true;
        self->Pay(self->coinsEarnedInLevel * self->pickedMultiplier, 60);
    };
    auto close = [self] {
        if (!self) return;
        self->DisableButtons();
        if (!self->m_WasUserRewarded) self->Pay(self->coinsEarnedInLevel, 40);
    };
    if (m_AdsManager) m_AdsManager->ShowRewardedAdIfAvailable(reward, close, PLACEMENT);
}

void MultiplierMeter::NoThanks() {
    DisableButtons();
    Pay(coinsEarnedInLevel, 40);
}

void MultiplierMeter::DisableButtons() {
    Stop();
    if (m_MultiplierButton) m_MultiplierButton->SetInteractable(false);
    if (m_NoThanksButton) m_NoThanksButton->SetInteractable(false);
}

void MultiplierMeter::Stop() {
    m_Stop = true;
    pointerTween.Kill();
}

} // namespace Popcorn
