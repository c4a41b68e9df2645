/*
 * Runs one shop tab button: a click hands the tab and its panel to the InventoryBuilder, and
 * selection shows as a change of width. Setup stores the tab's size at that moment and both tweens
 * aim at values derived from it, so it has to run first, while the tab is at its resting size.
 */
#include "zimra/shop/InventoryTabUI.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

#include "zimra/shop/InventoryBuilder.h"

namespace Zimra::Tech {

void InventoryTabUI::Setup(std::string text, engine::GameObject* panel, const engine::Sprite& sprite) {
    if (m_ButtonText) m_ButtonText->SetText(std::move(text));
    m_Panel = panel;
    if (m_BG && !sprite.image.empty()) m_BG->SetSprite(sprite);
    if (m_ThisTransform) m_OriginalSizeDelta = m_ThisTransform->SizeDelta();
}

void InventoryTabUI::OnClickHandler() {
    if (InventoryBuilder* builder = InventoryBuilder::Instance()) builder->ActivatePanel(*this, m_Panel.Get());
}

void InventoryTabUI::OnSelected() {
    // Only a tab at exactly its set-up size grows. One set up 200 wide goes to 240; a second call
    // then finds 240 instead of 200 and returns.
    if (!m_ThisTransform || m_ThisTransform->SizeDelta() != m_OriginalSizeDelta) return;
    engine::Vector2 grown{m_OriginalSizeDelta.x * 1.2f, m_OriginalSizeDelta.y};
    engine::Tween::To(m_ThisTransform.Get(), &engine::ui::RectTransform::SizeDelta,
                      &engine::ui::RectTransform::SetSizeDelta, grown, 0.3f)
        .SetEase(engine::Ease::OutBack);
}

void InventoryTabUI::OnDeSelected() {
    if (!m_ThisTransform) return;
    engine::Tween::To(m_ThisTransform.Get(), &engine::ui::RectTransform::SizeDelta,
                      &engine::ui::RectTransform::SetSizeDelta, m_OriginalSizeDelta, 0.1f)
        .SetEase(engine::Ease::Linear);
}

} // namespace Zimra::Tech
