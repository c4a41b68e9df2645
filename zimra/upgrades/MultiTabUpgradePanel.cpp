/*
 * Leaves the tabs to the brain and itself only shows or hides the popup parent. Init throws when
 * there is no brain, while ShowPopup and HidePopup skip whichever references are missing.
 */
#include "zimra/upgrades/MultiTabUpgradePanel.h"

#include <stdexcept>

#include "zimra/sdk/CameraSwitcher.h"
#include "zimra/upgrades/UpgradeMultiTabBrain.h"

namespace Zimra::Tech {

void MultiTabUpgradePanel::Init(UpgradeManager& manager) {
    m_UpgradeManager = &manager;
    if (!m_UpgradeMultiTabBrain) throw std::runtime_error("MultiTabUpgradePanel: no m_UpgradeMultiTabBrain");
    m_UpgradeMultiTabBrain->BuildTabAndPanel(manager, m_TabConfig);
}

void MultiTabUpgradePanel::ShowPopup() {
    // Painted before the popup is activated, so that it does not appear with old contents.
    if (m_UpgradeMultiTabBrain) m_UpgradeMultiTabBrain->PaintAllTabs();
    if (m_PopupParent) m_PopupParent->SetActive(true);
}

void MultiTabUpgradePanel::HidePopup() {
    if (CameraSwitcher* cameras = CameraSwitcher::Instance()) cameras->SwitchCameraPermanent(Bindings::Cameras::Default);
    if (m_PopupParent) m_PopupParent->SetActive(false);
}

} // namespace Zimra::Tech
