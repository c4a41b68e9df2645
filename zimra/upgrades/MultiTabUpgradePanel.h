#pragma once
// MultiTabUpgradePanel: the tabbed upgrade popup. It hands its tab
// configuration to its UpgradeMultiTabBrain once (Init) and asks it to
// repaint whenever it opens; closing switches back to the default camera.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "zimra/upgrades/IUpgradePanel.h"
#include "zimra/upgrades/SpriteListObject.h"

namespace Zimra::Tech {

class UpgradeMultiTabBrain;

class MultiTabUpgradePanel : public IUpgradePanel {
public:
    struct ItemConfig {
        bool HasMultipleSprites = true;  // the icon changes with the level
        std::string ItemTitle;
        std::string SubTitle;
        std::shared_ptr<const SpriteListObject> IconsForLevel;
        engine::Sprite ItemIcon;  // when the icon does not change
        Zimra::Tech::Upgradable Upgradable = Zimra::Tech::Upgradable::CASHIER;
    };
    struct PanelConfig {
        std::vector<ItemConfig> ItemConfigs;
    };
    struct TabConfig {
        engine::Sprite TabIcon;
        std::string Title;
        bool ShouldSupportLevels = false;
        MultiTabUpgradePanel::PanelConfig PanelConfig;
    };

    // Authored.
    engine::Ref<engine::GameObject> m_PopupParent;
    engine::Ref<UpgradeMultiTabBrain> m_UpgradeMultiTabBrain;
    std::vector<TabConfig> m_TabConfig;

    void Init(UpgradeManager& manager) override;
    void ShowPopup() override;
    void HidePopup() override;

private:
    UpgradeManager* m_UpgradeManager = nullptr;
};

} // namespace Zimra::Tech
