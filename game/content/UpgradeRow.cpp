/*
 * Sets up the upgrade UI in two steps. AddUpgradeManagers works on the SDK root: it registers the
 * button template, fills the row manager with upgrade assets and gives it an inactive canvas, then
 * hands the keyed manager its data. BuildUpgradeRow works on the level scene, where it creates the
 * binder and effects components and ties the start button to the binder. The template is
 * registered before the manager receives its name, and the two are linked only by that string.
 */
#include "game/content/UpgradeRow.h"

#include "engine/assets/Assets.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "game/content/Hud.h"
#include "game/popcorn/MultiplierMeter.h"
#include "game/popcorn/SceneWiring.h"
#include "game/popcorn/UpgradeEffects.h"
#include "game/popcorn/UpgradeRowBinder.h"
#include "zimra/sdk/ZimraSDK.h"
#include "zimra/ui/UiTemplates.h"
#include "zimra/upgrades/UpgradeManager.h"
#include "zimra/upgrades/UpgradeSystemManager.h"

using namespace engine;
using namespace Zimra::Tech;

namespace Popcorn::Content {

namespace {

constexpr Vector2 BUTTON_SIZE{210, 130};

void RegisterUpgradeButton() {
    UiTemplates::Register("UpgradeButton", [](GameObject& root) {
        // The cast is unchecked, so the template must be applied to an object whose transform is a
        // RectTransform.
        auto* rt = static_cast<ui::RectTransform*>(root.GetTransform());
        rt->SetSizeDelta(BUTTON_SIZE);
        auto* bg = root.AddComponent<ui::Image>();
        bg->SetSprite(SpriteAt("sprites/panel.png"));
        bg->SetColor({0.2f, 0.12f, 0.3f, 0.85f});
        bg->SetRaycastTarget(true);
        auto* button = root.AddComponent<ui::Button>();
        button->SetTargetGraphic(bg);
        auto* upgrade = root.AddComponent<UpgradeButton>();
        // The pictures and labels built here are handed to the UpgradeButton's fields. The coin
        // picture is the exception: it is pure decoration and no field keeps it.
        upgrade->m_btnImage = Picture(rt, "Icon", "sprites/popcorn.png", {0.5f, 1}, {-76, -28}, {40, 40});
        upgrade->m_btnName = Label(rt, "Name", "UPGRADE", {0.5f, 1}, {20, -28}, {150, 40}, 19);
        upgrade->m_level = Label(rt, "UpgradeLevel", "", {0.5f, 0.5f}, {0, -2}, {190, 30}, 20, {1, 1, 1, 0.8f}, false);
        Picture(rt, "CoinIcon", "sprites/coin.png", {0.5f, 0}, {-50, 26}, {36, 36});
        upgrade->m_cost = Label(rt, "Cost", "0", {0.5f, 0}, {20, 26}, {110, 44}, 30, {1, 0.85f, 0.2f});
    });
}

// The row's canvas under the manager's object: above the HUD, below ads.
void BuildRowCanvas(UpgradeSystemManager& manager) {
    GameObject* canvas = ScreenCanvas("UpgradeCanvas", 5);
    canvas->GetTransform()->SetParent(manager.GetTransform(), false);
    // The width fits three buttons and the two gaps between them: 3 * 210 + 2 * 30 = 690. Change
    // it together with BUTTON_SIZE or the spacing.
    ui::RectTransform* row = UiNode(canvas->GetTransform(), "UpgradeRow", {0.5f, 0.5f}, {0, -375}, {690, BUTTON_SIZE.y});
    auto* layout = row->GetGameObject()->AddComponent<ui::HorizontalLayoutGroup>();
    layout->SetSpacing(30);
    layout->SetChildAlignment(ui::TextAnchor::MiddleCenter);
    // The layout only positions the buttons; with size control and expansion off they keep the
    // BUTTON_SIZE set by the template.
    layout->SetControlChildSize(false, false);
    layout->SetChildForceExpand(false, false);
    manager.m_ContentParent = row;
    // Hidden until the level scene's start screen shows it.
    canvas->SetActive(false);
}

} // namespace

void AddUpgradeManagers(ZimraSDK& sdk) {
    RegisterUpgradeButton();
    auto* row = sdk.AddManagerOfType<UpgradeSystemManager>();
    // A manager that already holds upgrades is left as it is, so the list is not appended twice
    // and no second canvas is built.
    if (row->upgradesReference.empty()) {
        auto list = Assets::Load<UpgradeList>(UPGRADE_ROW_ASSET);
        for (const std::string& path : list->upgrades) row->upgradesReference.push_back(Assets::Load<Upgrade>(path));
        // The count is derived from the filled list, so this must come after the loop.
        row->m_noOfButtons = UpgradeSystemManager::NoOfButtons(int(row->upgradesReference.size()));
        row->m_buttonPrefab = "UpgradeButton";
        BuildRowCanvas(*row);
    }
    auto* keyed = sdk.AddManagerOfType<UpgradeManager>();
    if (!keyed->m_UpgradeData) keyed->m_UpgradeData = Assets::Load<UpgradeData>(IDLE_ARCADE_UPGRADES_ASSET);
}

void BuildUpgradeRow(ui::Button* startButton) {
    GameObject* go = GameObject::Create("Upgrades");
    go->AddComponent<UpgradeRowBinder>();
    go->AddComponent<UpgradeEffects>();
    // A null start button is accepted: the row's objects are still created, but nothing here calls
    // GameStarted.
    if (startButton) startButton->OnClick().Add([] { UpgradeRowBinder::GameStarted(); });
    // The coin bonus goes after the success panel's base coins.
    if (LevelCoins* coins = FindObjectOfType<LevelCoins>(true)) {
        auto* bonus = coins->GetGameObject()->AddComponent<UpgradeCoinBonus>();
        // The bonus reads the same meter as the base coins, so both work from one multiplier.
        bonus->m_Meter = coins->m_Meter;
    }
}

} // namespace Popcorn::Content
