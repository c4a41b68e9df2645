/*
 * Builds the HUD shared by the scenes and carries out the scene change behind its BACK button.
 * BuildModeHud hangs a stretched top bar on a canvas, fills it, and returns the pieces so that a
 * scene can add its own widgets beside them. The coin panel is built before the HudBinder, which
 * is given both it and the canvas. The ad placeholder has its own canvas at order 100, above the
 * HUD's 0.
 */
#include "game/content/ModeHud.h"

#include "game/content/Hud.h"
#include "game/content/Scenes.h"
#include "game/content/SettingsPopOut.h"
#include "game/content/UiExtras.h"
#include "game/popcorn/SceneWiring.h"
#include "zimra/sdk/ScreenManager.h"
#include "zimra/sdk/ZimraSDK.h"
#include "zimra/ui/CurrencyPanelUI.h"

using namespace engine;
using namespace Zimra::Tech;

namespace Popcorn::Content {

// Loading by name is the fallback in three cases: no SDK root, no ScreenManager on it, or a name
// outside the build list, for which the index is negative.
void SwitchToScene(std::string_view name) {
    auto* sdk = ZimraSDK::RecordedInstance();
    auto* screens = sdk ? sdk->GetManager<ScreenManager>() : nullptr;
    const int index = SceneManager::BuildIndexOf(name);
    if (screens && index >= 0) screens->SwitchScene(index);
    else SceneManager::LoadScene(name);
}

// The simulated ad network's placeholder, above everything.
void BuildSimulatedAdCanvas() {
    GameObject* adCanvas = ScreenCanvas("AdCanvas", 100);
    auto* overlay = adCanvas->AddComponent<SimulatedAdOverlay>();
    ui::Image* adPanel = Picture(adCanvas->GetTransform(), "AdPanel", "sprites/panel.png", {0.5f, 0.5f}, {0, 0},
                                 {720, 1280}, {0.05f, 0.05f, 0.08f, 0.95f});
    static_cast<ui::RectTransform*>(adPanel->GetTransform())->Stretch();
    // The stretched panel takes the touches itself, so they do not reach the HUD beneath while an
    // ad is up.
    adPanel->SetRaycastTarget(true);
    overlay->m_Panel = adPanel->GetGameObject();
    overlay->m_Label = Label(adPanel->GetTransform(), "AdText", "AD", {0.5f, 0.5f}, {0, 100}, {700, 300}, 56);
    overlay->m_Close = TextButton(adPanel->GetTransform(), "AdClose", "CLOSE", {0.5f, 0.5f}, {0, -300}, {300, 100},
                                  {0.4f, 0.4f, 0.45f, 1}, 40);
    // The panel is hidden, not the canvas: the overlay component sits on the canvas and has to
    // stay active to show the panel later.
    adPanel->GetGameObject()->SetActive(false);
}

Component* BuildCoinPanel(Transform* parent) {
    ui::Image* coinBack = Panel(parent, "CoinPanel", {1, 1}, {-130, -70}, {220, 76}, {0, 0, 0, 0.35f});
    auto* panel = coinBack->GetGameObject()->AddComponent<CurrencyPanelUI>();
    panel->CurrencyImage = Picture(coinBack->GetTransform(), "CoinIcon", "sprites/coin.png", {0, 0.5f}, {38, 0}, {60, 60});
    panel->CurrencyText = Label(coinBack->GetTransform(), "CoinText", "0", {0.5f, 0.5f}, {28, 0}, {140, 70}, 40);
    return panel;
}

ModeHud BuildModeHud(std::string title) {
    ModeHud hud;
    hud.canvas = ScreenCanvas("HUD", 0);
    Transform* c = hud.canvas->GetTransform();
    ui::RectTransform* top = UiNode(c, "TopBar", {0.5f, 0.5f}, {0, 0}, {720, 1280});
    top->Stretch();
    hud.topBar = top;
    hud.currencyPanel = BuildCoinPanel(top);
    hud.title = Label(top, "Title", std::move(title), {0.5f, 1}, {0, -70}, {360, 80}, 46);
    hud.back = TextButton(top, "BackButton", "BACK", {0, 1}, {110, -70}, {180, 76}, {0.95f, 0.45f, 0.1f, 1}, 36);
    hud.back->OnClick().Add([] { SwitchToScene(GAME_SCENE); });
    BuildSettingsPopOut(top, {70, -170});
    auto* binder = hud.canvas->AddComponent<HudBinder>();
    binder->m_CanvasParent = c;
    binder->m_CurrencyPanel = hud.currencyPanel;
    AddDeveloperMenu(c);
    return hud;
}

} // namespace Popcorn::Content
