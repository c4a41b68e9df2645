/*
 * Passes a picture and texts on to the button's widgets; each setter skips a widget that is not
 * set.
 */
#include "zimra/upgrades/UpgradeButton.h"

#include <cmath>

#include "zimra/sdk/Constants.h"

namespace Zimra::Tech {

void UpgradeButton::btnImage(const engine::Sprite& sprite) {
    if (m_btnImage) m_btnImage->SetSprite(sprite);
}

void UpgradeButton::btnName(const std::string& name) {
    if (m_btnName) m_btnName->SetText(name);
}

// trunc drops the fraction, so 99.9 is formatted as 99.
void UpgradeButton::cost(float price) { Cost(Constants::GetCointCountAsString(std::trunc(price))); }

void UpgradeButton::Cost(const std::string& text) {
    if (m_cost) m_cost->SetText(text);
}

void UpgradeButton::level(int current, int limit) {
    if (m_level) m_level->SetText("LV " + std::to_string(current) + "/" + std::to_string(limit));
}

} // namespace Zimra::Tech
