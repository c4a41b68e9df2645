#pragma once
// UpgradePanelManager: a stand-alone list of keyed upgrades opened with its
// own zoom camera: the camera object comes on at once, the popup 1 s later.
// Rows are built on the first frame and point their purchases here; a row at
// its maximum level (cost -1) never has a live coin button.
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "zimra/upgrades/UpgradeItemUI.h"

namespace Zimra::Tech {

class CurrencyManager;
class DBManager;
class UpgradeManager;

class UpgradePanelManager : public engine::Component {
public:
    static constexpr float OPEN_DELAY = 1.0f;
    static constexpr float REFRESH_DELAY = 0.1f;

    struct IconConfig {
        std::vector<engine::Sprite> IconList;  // one per level
    };
    struct Config {
        bool HasMultipleIcons = false;
        engine::Sprite Icon;
        IconConfig Icons;
        std::string Title;
        Zimra::Tech::Upgradable Upgradable = Zimra::Tech::Upgradable::CASHIER;
    };

    // Authored.
    engine::Ref<engine::GameObject> m_PopupParent;
    engine::Ref<engine::Transform> m_ItemContentParent;
    std::string m_UpgradeItemPrefab;
    std::vector<Config> m_UpgradablesToDisplay;

    void Awake() override;
    void Start() override;

    void ShowPopup(engine::GameObject* cam);
    void HidePopup();
    void HandleCloseBtnClick() { HidePopup(); }
    void HandleUpgrade(Zimra::Tech::Upgradable u);
    void CheckInteractableStatusOnOpen();
    const std::vector<engine::Ref<UpgradeItemUI>>& Items() const { return m_ItemsInPanel; }

private:
    engine::Routine OpenPanelAfterTime();
    engine::Routine RefreshAfter(float seconds);

    UpgradeManager* m_UpgradeManager = nullptr;
    CurrencyManager* m_CurrencyManager = nullptr;
    DBManager* m_DBManager = nullptr;
    std::vector<engine::Ref<UpgradeItemUI>> m_ItemsInPanel;
    engine::Ref<engine::GameObject> m_ZoomCamera;
};

} // namespace Zimra::Tech
