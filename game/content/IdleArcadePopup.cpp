// The popcorn stand's upgrade popup: the tabbed panel of the keyed upgrades
// (UpgradeManager), opened by standing on an upgrade spot. One tab with
// levels (staff) and two plain tabs (the menu, you).
#include "engine/ui/LayoutGroup.h"
#include "game/content/Hud.h"
#include "game/content/IdleArcadeScene.h"
#include "game/content/SceneList.h"
#include "game/popcorn/SceneWiring.h"
#include "zimra/sdk/ZimraSDK.h"
#include "zimra/ui/UiTemplates.h"
#include "zimra/ui/ZimraProgressBar.h"
#include "zimra/upgrades/MultiTabUpgradePanel.h"
#include "zimra/upgrades/NoMoreCurrency.h"
#include "zimra/upgrades/UpgradeManager.h"
#include "zimra/upgrades/UpgradeMultiTabBrain.h"
#include "zimra/upgrades/UpgradePanelRegistrar.h"

using namespace engine;
using namespace Zimra::Tech;

namespace Popcorn::Content {

namespace {

constexpr Color PURPLE{0.2f, 0.12f, 0.3f, 0.92f};
constexpr Color ORANGE{0.95f, 0.45f, 0.1f, 1};

// The dark back picture carries the progress bar component and holds the fill picture as its
// child, both of the same size. The caller gets the component, which reaches the fill through
// m_FillImage.
ZimraProgressBar* Bar(Transform* parent, const char* name, Vector2 anchor, Vector2 position, Vector2 size) {
    ui::Image* back = Picture(parent, name, "sprites/panel.png", anchor, position, size, {0, 0, 0, 0.5f});
    ui::Image* fill = Picture(back->GetTransform(), "Fill", "sprites/panel.png", {0.5f, 0.5f}, {0, 0}, size,
                              {0.3f, 0.85f, 0.35f, 1});
    // The fill amount only cuts a picture of the Filled type. At 0.5, a bar 170 wide shows 85
    // units of its fill; it starts at 0, so a new bar looks empty.
    fill->SetType(ui::ImageType::Filled);
    fill->SetFillMethod(ui::FillMethod::Horizontal);
    fill->SetFillAmount(0);
    auto* bar = back->GetGameObject()->AddComponent<ZimraProgressBar>();
    bar->m_FillImage = fill;
    return bar;
}

// Registers one builder for each kind of object the popup's brain needs: tab button, tab panel and
// item row. A builder fills the root object it is handed and stores the parts in the fields of the
// UI component it adds. The roots must have a RectTransform, since the casts are unchecked, and
// the names must match those BuildUpgradePopup gives the brain.
void RegisterTabTemplates() {
    UiTemplates::Register("UpgradeTabButton", [](GameObject& root) {
        auto* rt = static_cast<ui::RectTransform*>(root.GetTransform());
        rt->SetSizeDelta({190, 84});
        auto* bg = root.AddComponent<ui::Image>();
        bg->SetSprite(SpriteAt("sprites/panel.png"));
        bg->SetColor(ORANGE);
        bg->SetRaycastTarget(true);
        root.AddComponent<ui::Button>()->SetTargetGraphic(bg);
        auto* tab = root.AddComponent<TabButtonUI>();
        // Icon and title stay blank here because the template serves every tab; the per-tab values
        // are in the configuration from Tabs.
        tab->TabIconImage = Picture(rt, "Icon", "", {0, 0.5f}, {36, 0}, {48, 48});
        tab->TabTitle = Label(rt, "Title", "", {0.5f, 0.5f}, {22, 0}, {130, 60}, 28);
    });
    UiTemplates::Register("UpgradeTabPanel", [](GameObject& root) {
        auto* rt = static_cast<ui::RectTransform*>(root.GetTransform());
        rt->Stretch();
        auto* panel = root.AddComponent<TabPanelUI>();
        // The bar spans 210 units to each side of the centre, and the level labels start at 220,
        // so 10 units stay free between them.
        panel->m_ProgressBar = Bar(rt, "PanelBar", {0.5f, 1}, {0, -40}, {420, 30});
        panel->m_MinLevelTM = Label(rt, "MinLevel", "LVL 1", {0.5f, 1}, {-270, -40}, {100, 40}, 26);
        panel->m_MaxLevelTM = Label(rt, "MaxLevel", "LVL 2", {0.5f, 1}, {270, -40}, {100, 40}, 26);
        // Centred 440 below the panel's top and 720 high, the column runs from 80 to 800, clear of
        // the level labels, which end at 60.
        ui::RectTransform* items = UiNode(rt, "Items", {0.5f, 1}, {0, -440}, {620, 720});
        auto* column = items->GetGameObject()->AddComponent<ui::VerticalLayoutGroup>();
        column->SetSpacing(16);
        column->SetChildAlignment(ui::TextAnchor::UpperCenter);
        // Rows keep the 620 by 150 size their template sets. Three of them with two gaps of 16
        // take 482 of the 720 units.
        column->SetControlChildSize(false, false);
        column->SetChildForceExpand(false, false);
        panel->m_ItemContentParent = items->GetGameObject();
    });
    UiTemplates::Register("UpgradeTabItem", [](GameObject& root) {
        auto* rt = static_cast<ui::RectTransform*>(root.GetTransform());
        rt->SetSizeDelta({620, 150});
        root.AddComponent<ui::Image>()->SetColor({1, 1, 1, 0.12f});
        auto* item = root.AddComponent<TabPanelItemUI>();
        item->IconImage = Picture(rt, "Icon", "sprites/popcorn.png", {0, 0.5f}, {70, 0}, {100, 100});
        item->TitleTM = Label(rt, "Title", "", {0, 1}, {250, -30}, {260, 44}, 30);
        item->SubTitleTM = Label(rt, "SubTitle", "", {0, 1}, {250, -66}, {260, 34}, 22, {1, 1, 1, 0.75f}, false);
        ui::RectTransform* holder = UiNode(rt, "ProgressHolder", {0, 0}, {250, 38}, {260, 50});
        item->m_ProgressBar = Bar(holder, "ItemBar", {0.5f, 0.5f}, {0, -6}, {170, 20});
        item->MinLevelTM = Label(holder, "MinLevel", "", {0, 0.5f}, {20, -6}, {70, 30}, 18);
        item->MaxLevelTM = Label(holder, "MaxLevel", "", {1, 0.5f}, {-20, -6}, {70, 30}, 18);
        item->CostTM = Label(rt, "Cost", "", {1, 1}, {-100, -34}, {180, 44}, 32, {1, 0.85f, 0.2f});
        // This button and the next two share one place and size, so they cover each other if shown
        // together. Only the third is hidden here; AvailableButton, despite its name, is the one
        // that reads MAXED.
        item->CoinButton = TextButton(rt, "CoinButton", "BUY", {1, 0}, {-100, 46}, {170, 70}, {0.2f, 0.75f, 0.3f, 1}, 32);
        item->RVButton = TextButton(rt, "RVButton", "FREE (AD)", {1, 0}, {-100, 46}, {170, 70}, {0.3f, 0.5f, 0.95f, 1}, 26);
        item->AvailableButton = TextButton(rt, "MaxButton", "MAXED", {1, 0}, {-100, 46}, {170, 70}, {0.5f, 0.5f, 0.5f, 1}, 30);
        item->AvailableButton->GetGameObject()->SetActive(false);
    });
}

// Keeps the sprites in the order of the paths. The list is shared and const, so several items can
// point to the same one.
std::shared_ptr<const SpriteListObject> Icons(std::initializer_list<const char*> paths) {
    auto list = std::make_shared<SpriteListObject>();
    for (const char* p : paths) list->Sprites.push_back(SpriteAt(p));
    return list;
}

// Describes the contents of the three tabs as plain data. The Upgradable key, not the title, ties
// a row to its upgrade, and the two can differ widely: "Salted" uses HAIRCUT_FEMALE and "Helper 1"
// uses STYLIST_1. Check the key before changing a row.
std::vector<MultiTabUpgradePanel::TabConfig> Tabs() {
    using Item = MultiTabUpgradePanel::ItemConfig;
    auto faces = Icons({"sprites/emoji_happy.png", "sprites/emoji_star.png", "sprites/emoji_wow.png"});
    // A null icon means the item shares the list of faces and leaves HasMultipleSprites at its
    // default; a path gives it one fixed sprite and clears the flag. The lambda captures by
    // reference, so it must not outlive this function.
    auto item = [&](const char* title, const char* sub, Upgradable u, const char* icon) {
        Item i;
        i.ItemTitle = title;
        i.SubTitle = sub;
        i.Upgradable = u;
        if (icon) {
            i.HasMultipleSprites = false;
            i.ItemIcon = SpriteAt(icon);
        } else {
            i.IconsForLevel = faces;
        }
        return i;
    };
    MultiTabUpgradePanel::TabConfig staff;
    staff.Title = "STAFF";
    staff.TabIcon = SpriteAt("sprites/emoji_happy.png");
    // Only this tab sets the flag; the other two leave it at its default.
    staff.ShouldSupportLevels = true;
    staff.PanelConfig.ItemConfigs = {item("Cashier", "Takes payment at the desk", Upgradable::CASHIER, nullptr),
                                     item("Helper 1", "Carries salted boxes", Upgradable::STYLIST_1, nullptr),
                                     item("Helper 2", "Carries caramel boxes", Upgradable::STYLIST_2, nullptr)};
    MultiTabUpgradePanel::TabConfig menu;
    menu.Title = "MENU";
    menu.TabIcon = SpriteAt("sprites/emoji_star.png");
    menu.PanelConfig.ItemConfigs = {item("Salted", "One bill more a bag", Upgradable::HAIRCUT_FEMALE, "sprites/popcorn.png"),
                                    item("Caramel", "One bill more a box", Upgradable::HAIRCUT_MALE, "sprites/emoji_star.png"),
                                    item("Chocolate", "One bill more a tub", Upgradable::HAIR_DYE, "sprites/emoji_wow.png")};
    MultiTabUpgradePanel::TabConfig you;
    you.Title = "YOU";
    you.TabIcon = SpriteAt("sprites/hand.png");
    you.PanelConfig.ItemConfigs = {item("Speed", "Walk faster", Upgradable::PLAYER, "sprites/hand.png"),
                                   item("Stack", "Carry one box more", Upgradable::STACK_SIZE, "sprites/coin.png")};
    return {staff, menu, you};
}

} // namespace

// Builds the popup under the canvas transform c: the tab row, the area for panels, the brain, the
// coin message, the panel component and the registrar. Templates are registered first, so their
// names exist before the brain refers to them. The returned panel belongs to an object that is
// already hidden.
MultiTabUpgradePanel* BuildUpgradePopup(Transform* c) {
    RegisterTabTemplates();
    ui::Image* popup = Picture(c, "UpgradePopup", "sprites/panel.png", {0.5f, 0.5f}, {0, -60}, {690, 1060}, PURPLE);
    ui::RectTransform* tabs = UiNode(popup->GetTransform(), "TabButtons", {0.5f, 1}, {0, -66}, {640, 100});
    auto* row = tabs->GetGameObject()->AddComponent<ui::HorizontalLayoutGroup>();
    // Three tab buttons of 190 with two gaps of 20 take 610 of the row's 640 units; a fourth would
    // need 820 and overflow it.
    row->SetSpacing(20);
    row->SetChildAlignment(ui::TextAnchor::MiddleCenter);
    row->SetControlChildSize(false, false);
    row->SetChildForceExpand(false, false);
    // In the popup, 1060 high, this area runs from 140 to 1040 below the top. A panel stretched
    // over it has its item column at 220 to 940, just above the CLOSE button, which begins at 958.
    // Moving any of these means checking the others.
    ui::RectTransform* panels = UiNode(popup->GetTransform(), "TabPanels", {0.5f, 0.5f}, {0, -60}, {640, 900});

    auto* brain = popup->GetGameObject()->AddComponent<UpgradeMultiTabBrain>();
    brain->m_TabButtonUIPrefab = "UpgradeTabButton";
    brain->m_TabPanelUIPrefab = "UpgradeTabPanel";
    brain->m_TabPanelItemUIPrefab = "UpgradeTabItem";
    brain->m_TabButtonParent = tabs;
    brain->m_TabPanelParent = panels;

    // The not-enough-coins message, over the popup.
    ui::RectTransform* noCoins = UiNode(c, "NoMoreCurrency", {0.5f, 0.5f}, {0, 0}, {600, 100});
    auto* message = noCoins->GetGameObject()->AddComponent<NoMoreCurrency>();
    message->m_Text = Label(noCoins, "Text", "NOT ENOUGH COINS", {0.5f, 0.5f}, {0, 0}, {600, 90}, 48, {1, 0.4f, 0.35f});
    // The message is a sibling of the popup, not a child, and is created after it, which puts it
    // on top. It starts hidden, and the brain is given the object itself so that it can be shown.
    noCoins->GetGameObject()->SetActive(false);
    brain->m_NoMoreCurrency = noCoins->GetGameObject();

    auto* panel = popup->GetGameObject()->AddComponent<MultiTabUpgradePanel>();
    panel->m_PopupParent = popup->GetGameObject();
    panel->m_UpgradeMultiTabBrain = brain;
    panel->m_TabConfig = Tabs();

    // CLOSE hides it; the spot opens it again the next time the player steps on.
    ui::Button* close = TextButton(popup->GetTransform(), "UpgradePopupClose", "CLOSE", {0.5f, 0}, {0, 60}, {260, 84}, ORANGE, 36);
    close->OnClick().Add([] {
        // The SDK and its manager are looked up at each click instead of being captured, and if
        // either is absent the click does nothing. Closing goes through the manager rather than
        // deactivating the popup directly.
        if (ZimraSDK* sdk = ZimraSDK::RecordedInstance())
            if (auto* upgrades = sdk->GetManager<UpgradeManager>()) upgrades->HidePopup(UpgradeManager::PanelType::STYLISTS);
    });

    // Registered from an object of its own: the popup starts hidden, until an upgrade spot opens it.
    GameObject* registrarGo = GameObject::Create<ui::RectTransform>("UpgradePanelRegistrar", c);
    auto* registrar = registrarGo->AddComponent<UpgradePanelRegistrar>();
    // The panel type is the key that the CLOSE handler passes to HidePopup, so the two must change
    // together.
    registrar->m_Panel = {UpgradeManager::PanelType::STYLISTS, panel, Bindings::Cameras::Default};
    registrar->m_OpenOnStart = false;
    popup->GetGameObject()->SetActive(false);
    return panel;
}

} // namespace Popcorn::Content
