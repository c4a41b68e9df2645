#pragma once
// UpgradePanelRegistrar: hands a scene's upgrade panel to the persistent
// UpgradeManager on the scene's first frame (the manager outlives scenes,
// so it cannot list their panels when it starts), and opens it if asked.
#include "engine/core/Component.h"
#include "zimra/upgrades/UpgradeManager.h"

namespace Zimra::Tech {

class UpgradePanelRegistrar : public engine::Component {
public:
    UpgradeManager::PanelConfig m_Panel;
    bool m_OpenOnStart = false;

    void Start() override;
};

} // namespace Zimra::Tech
