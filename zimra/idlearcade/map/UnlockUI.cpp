/*
 * Passes text to and from the price label; without a label, a write is simply dropped.
 */
#include "zimra/idlearcade/map/UnlockUI.h"

#include "engine/ui/Text.h"

namespace Zimra::Tech::IdleArcade {

std::string UnlockUI::Text() const { return CoinTMP ? CoinTMP->GetText() : std::string(); }

void UnlockUI::SetText(std::string text) {
    if (CoinTMP) CoinTMP->SetText(std::move(text));
}

} // namespace Zimra::Tech::IdleArcade
