#pragma once
// InventoryBuilder: the shop screen. On its first frame it builds one tab
// button and one panel per collection of m_Inventory and one row per item,
// selects the first tab, and shows the free-coins button when a rewarded
// video is ready. Selecting a row shows the item's two models on the display
// holder and the matching button: buy (with the price) for a coin item not
// yet owned, equip for an owned item that is not the equipped one, nothing
// for the equipped one; a video item not yet owned starts its video at once.
// A scene-local single instance.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

#include "zimra/sdk/SingletonMB.h"
#include "zimra/shop/Inventory.h"

namespace Zimra::Tech {

class InventoryItemUI;
class InventoryTabUI;

class InventoryBuilder : public SingletonMB<InventoryBuilder> {
public:
    static constexpr std::string_view GAME_SCENE_NAME = "ArtScene2";
    static constexpr std::string_view SHOP_MONEY_PLACEMENT = "Shop_Money";
    static constexpr std::string_view GET_COINS_EVENT = "Inventory_GetCoins";

    // Authored.
    std::shared_ptr<Inventory> m_Inventory;
    engine::Ref<engine::Transform> m_TabButtonParent;
    engine::Ref<engine::Transform> m_TabPanelParent;
    std::string m_TabButtonPrefab;
    std::string m_ItemButtonPrefab;
    std::string m_TabPanelPrefab;
    engine::Ref<engine::ui::Text> m_BuyText;
    engine::Ref<engine::GameObject> m_BuyButton;
    engine::Ref<engine::GameObject> m_FreeButton;
    engine::Ref<engine::GameObject> m_EquipButton;
    engine::Ref<engine::Transform> m_3DObjectPlaceholderTransform;
    // The game scene ExitShop loads; a game maps the name to its own scene.
    std::string m_GameScene{GAME_SCENE_NAME};

    const std::string& TabButtonPrefab() const { return m_TabButtonPrefab; }
    const std::string& ItemPrefab() const { return m_ItemButtonPrefab; }
    const std::string& TabPanelPrefab() const { return m_TabPanelPrefab; }
    engine::Transform* TabButtonParent() const { return m_TabButtonParent.Get(); }
    engine::Transform* TabPanelParent() const { return m_TabPanelParent.Get(); }

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    // Button handlers.
    void HandleBuy();
    void HandleEquip();
    void HandleGetCoinsRV(int value);
    void ExitShop();

    void ActivateItem(InventoryItem& item, InventoryItemUI& row);
    void CurrentItem(InventoryItem& item, InventoryItemUI& row);
    void ActivatePanel(InventoryTabUI& tab, engine::GameObject* panel);
    void DeleteButtonsAndPannel();
    // Called by the controller after every purchase.
    void OnItemBought(InventoryItem& item);

    // What the screen shows (tests, tools).
    InventoryItemUI* SelectedItemUI() const { return m_SelectedItemUI.Get(); }
    InventoryItemUI* CurrentEquipedItemUI() const { return m_CurrentEquipedItem.Get(); }
    InventoryTabUI* ActiveTab() const { return m_ActiveTabPanel.Get(); }
    engine::GameObject* BowDisplay() const { return m_CurrentBowDisplayPrefab.Get(); }
    engine::GameObject* ArrowDisplay() const { return m_CurrentArrowDisplayPrefab.Get(); }
    std::vector<InventoryItemUI*> Rows() const;

private:
    std::vector<engine::Ref<InventoryTabUI>> m_TabButtons;
    std::vector<engine::Ref<engine::GameObject>> m_TabItemPanels;
    engine::Ref<engine::GameObject> m_CurrentBowDisplayPrefab;
    engine::Ref<engine::GameObject> m_CurrentArrowDisplayPrefab;
    engine::Ref<InventoryItemUI> m_SelectedItemUI;
    engine::Ref<InventoryItemUI> m_CurrentEquipedItem;
    engine::Ref<InventoryTabUI> m_ActiveTabPanel;
    bool m_ConvertedOnceOnShop = false;
    int m_BoughtHandler = 0;
};

} // namespace Zimra::Tech
