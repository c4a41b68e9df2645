/*
 * Fills in an end screen according to the canvas type, each detail behind its own m_Show flag;
 * other types ignore both arguments.
 */
#include "zimra/levels/CanvasEntity.h"

#include "zimra/levels/Required.h"
#include "zimra/ui/SuccessMessageUI.h"

namespace Zimra::Tech {

void CanvasEntity::Paint(const std::string& customMessage, int cointCount) {
    switch (m_CanvasType) {
    case CanvasType::GameOverFailScreen:
        // The reference goes through Required only when its flag is on, so a canvas with the flag
        // off can leave it unset.
        if (m_ShowCustomMessage) Required(m_CustomText, *this, "m_CustomText").SetText(customMessage);
        break;
    case CanvasType::GameOverSuccessScreen:
        if (m_ShowAppreciation) Required(m_Appreciation, *this, "m_Appreciation").GetGameObject()->SetActive(true);
        if (m_ShowCoinEffect) {
            Required(m_CoinValueText, *this, "m_CoinValueText").SetText(std::to_string(cointCount));
            Required(m_CoinEffect, *this, "m_CoinEffect").SetActive(true);
        }
        break;
    default:
        break;
    }
}

} // namespace Zimra::Tech
