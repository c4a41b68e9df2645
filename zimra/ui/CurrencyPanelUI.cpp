/*
 * Keeps a label in step with the coin balance and punches it on a change. OnEnable subscribes to
 * the manager's update event and prepares one paused tween; OnCurrencyUpdated then rewrites the
 * text and plays that tween. ShowBalance reads the amount from the manager, so OnEnable must have
 * run first.
 */
#include "zimra/ui/CurrencyPanelUI.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "zimra/levels/Required.h"
#include "zimra/sdk/Constants.h"
#include "zimra/sdk/ZimraSDK.h"

namespace Zimra::Tech {

void CurrencyPanelUI::OnEnable() {
    CurrencyManager* manager = ZimraSDK::Instance()->GetManager<CurrencyManager>();
    if (!manager) throw std::logic_error("CurrencyPanelUI: the SDK root has no CurrencyManager");
    // One subscription for the panel's life: it keeps following while hidden.
    if (m_CurrencyManager.Get() != manager) {
        // The handler id belongs to the earlier manager, so it is removed there before
        // m_CurrencyManager is replaced.
        if (m_Handler && m_CurrencyManager) m_CurrencyManager->OnCurrencyUpdated.Remove(m_Handler);
        m_CurrencyManager = manager;
        m_Handler = manager->OnCurrencyUpdated.Add([this](Bindings::Currency currency) { OnCurrencyUpdated(currency); });
    }

    engine::Transform* label = Required(CurrencyText, *this, "CurrencyText").GetTransform();
    const engine::Vector3 resting = label->LocalScale();
    // Enabling again builds a new tween, so the earlier one must not go on driving the same scale.
    m_PunchTween.Kill();
    engine::Ref<engine::Transform> labelRef(label);
    // Endless loops let one tween serve all punches: the callback pauses it at the end of each
    // loop, and the next Play runs one more.
    m_PunchTween = engine::Tween::PunchScale(label, 0.5f * resting, PUNCH_DURATION, 2, 1.0f).SetLoops(-1);
    engine::Tween punch = m_PunchTween;
    m_PunchTween.OnStepComplete([punch, labelRef, resting]() mutable {
        punch.Pause();
        if (engine::Transform* t = labelRef.Get()) t->SetLocalScale(resting);
    });
    m_PunchTween.Pause();

    ShowBalance();
}

void CurrencyPanelUI::OnDestroy() {
    m_PunchTween.Kill();
    if (m_Handler && m_CurrencyManager) m_CurrencyManager->OnCurrencyUpdated.Remove(m_Handler);
    m_Handler = 0;
}

void CurrencyPanelUI::SetCurrencyText(std::string_view text) {
    Required(CurrencyText, *this, "CurrencyText").SetText(std::string(text));
}

engine::Transform* CurrencyPanelUI::CurrencyImageTransform() const {
    engine::ui::Image* image = CurrencyImage.Get();
    return image ? image->GetTransform() : nullptr;
}

void CurrencyPanelUI::ShowBalance() {
    int coins = m_CurrencyManager->GetCurrencyCount(Bindings::Currency::Coin);
    SetCurrencyText(Constants::GetCointCountAsString(float(coins)));
}

void CurrencyPanelUI::OnCurrencyUpdated(Bindings::Currency currency) {
    if (currency != Bindings::Currency::Coin) return;
    ShowBalance();
    if (!m_PunchTween.IsPlaying()) m_PunchTween.Play();
}

} // namespace Zimra::Tech
