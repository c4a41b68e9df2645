/*
 * Registers the panel before the optional opening, because ShowPopup is given only the panel's
 * type; a missing UpgradeManager throws before either step.
 */
#include "zimra/upgrades/UpgradePanelRegistrar.h"

#include <stdexcept>

#include "zimra/sdk/ZimraSDK.h"

namespace Zimra::Tech {

void UpgradePanelRegistrar::Start() {
    auto* upgrades = ZimraSDK::Instance()->GetManager<UpgradeManager>();
    if (!upgrades) throw std::logic_error("UpgradePanelRegistrar: the SDK root has no UpgradeManager");
    upgrades->AddPanel(m_Panel);
    if (m_OpenOnStart) upgrades->ShowPopup(m_Panel.PanelType);
}

} // namespace Zimra::Tech
