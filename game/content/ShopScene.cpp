// The shop scene ("ShopScene") and the level scene's way into it.
#include "game/content/ShopScene.h"

#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/LayoutGroup.h"
#include "game/content/Build.h"
#include "game/content/Hud.h"
#include "game/content/ModeHud.h"
#include "game/content/SceneList.h"
#include "game/content/Scenes.h"
#include "game/content/SettingsPopOut.h"
#include "game/content/ShopLooks.h"
#include "game/popcorn/GameSounds.h"
#include "zimra/sdk/ScreenManager.h"
#include "zimra/sdk/ZimraSDK.h"
#include "zimra/shop/InventoryBuilder.h"
#include "zimra/shop/InventoryController.h"
#include "zimra/ui/SimpleUI.h"

using namespace engine;
using namespace Zimra::Tech;

namespace Popcorn::Content {

namespace {

constexpr Vector3 DISPLAY_AT{0, 0, 0};
constexpr int FREE_COINS = 100;
constexpr Color ORANGE{0.95f, 0.45f, 0.1f, 1};
constexpr Color GREEN{0.2f, 0.75f, 0.3f, 1};

// Once per run: a duplicate placed by a later scene removes itself.
void PlaceInventoryController() {
    // Both scene builders call this, so whichever scene is built first places the controller and a
    // later call returns here while an instance is still recorded.
    if (InventoryController::RecordedInstance()) return;
    GameObject* go = GameObject::Create("InventoryController");
    go->SetActive(false);  // configured before it wakes
    auto* controller = go->AddComponent<InventoryController>();
    // This copy and the one BuildShop gives its builder are separate objects, because
    // LoadShopInventory copies on each call.
    controller->m_Inventory = LoadShopInventory();
    controller->m_InitOnAwake = true;
    // Activating the object is what wakes the controller, so the inventory and m_InitOnAwake must
    // both be set above this line.
    go->SetActive(true);
}

void LoadScene(const char* name) {
    SwitchToScene(name);
}

// The models stand on the display tilted as the shop tilts them; the camera
// shares the tilt, so they are seen upright.
Transform* BuildDisplay() {
    // The returned root stays untilted. The tilt sits on Stand, and CameraPivot must repeat the
    // same -75 degrees, or the pedestal would appear to lean in the picture.
    GameObject* display = GameObject::Create("Display");
    display->GetTransform()->SetPosition(DISPLAY_AT);
    GameObject* stand = Child(display->GetTransform(), "Stand");
    stand->GetTransform()->SetLocalEulerAngles({-75, 0, 0});
    VisualCylinder(stand->GetTransform(), "Pedestal", 2.6f, 0.25f, {0, -1.05f, 0.3f}, "Belt");

    GameObject* pivot = GameObject::Create("CameraPivot");
    pivot->GetTransform()->SetPosition(DISPLAY_AT);
    pivot->GetTransform()->SetLocalEulerAngles({-75, 0, 0});
    // From above and in front, aimed below the models: they stand in the top
    // half, above the tabs. The light shares the tilt too.
    GameObject* camGo = Child(pivot->GetTransform(), "Main Camera", {0, 4.3f, -12.0f});
    camGo->SetTag("MainCamera");
    // In the pivot's tilted frame the camera looks down 30 degrees from 12 units away, so its
    // centre ray drops 12 * tan(30), about 6.9. It crosses the display's axis at 4.3 - 6.9 = -2.6,
    // under the pedestal at -1.05.
    camGo->GetTransform()->SetLocalEulerAngles({30, 0, 0});
    GameObject* sun = Child(pivot->GetTransform(), "Directional Light");
    sun->GetTransform()->SetLocalEulerAngles({35, -30, 0});
    sun->AddComponent<Light>();
    auto* cam = camGo->AddComponent<Camera>();
    cam->fieldOfView = 50.0f;
    cam->backgroundColor = {0.55f, 0.42f, 0.62f};
    return display->GetTransform();
}

} // namespace

std::shared_ptr<Inventory> LoadShopInventory() {
    RegisterShopTemplates();  // the configuration names the look templates
    return Assets::Load<Inventory>(SHOP_INVENTORY)->Copy();
}

void BuildShop(Scene&) {
    BuildSdkRoot();
    // LoadShopInventory registers the same templates again further down, so registration has to
    // tolerate being repeated.
    RegisterShopTemplates();
    RenderSettings::SetFog(false);
    RenderSettings::SetAmbientLight({0.5f, 0.48f, 0.55f});
    Transform* display = BuildDisplay();
    PlaceInventoryController();

    ModeHud hud = BuildModeHud("SHOP");
    Transform* c = hud.canvas->GetTransform();
    // Heights are measured from the screen's centre: the buy and equip buttons cover 12 to 108,
    // the tabs -105 to -15, the panels -465 to -135 and the free-coins button -605 to -515. Moving
    // one band means checking its neighbours.
    ui::RectTransform* tabs = UiNode(c, "Tabs", {0.5f, 0.5f}, {0, -60}, {600, 90});
    auto* tabRow = tabs->GetGameObject()->AddComponent<ui::HorizontalLayoutGroup>();
    tabRow->SetSpacing(30);
    tabRow->SetChildAlignment(ui::TextAnchor::MiddleCenter);
    ui::RectTransform* panels = UiNode(c, "Panels", {0.5f, 0.5f}, {0, -300}, {680, 330});

    ui::Button* buy = TextButton(c, "BuyButton", "", {0.5f, 0.5f}, {0, 60}, {300, 96}, ORANGE, 44);
    Picture(buy->GetTransform(), "Coin", "sprites/coin.png", {0, 0.5f}, {50, 0}, {56, 56});
    // Child 0 is taken to be the label TextButton made, which holds because the Coin picture is
    // added after it. A child placed ahead of the label would break this lookup.
    ui::Text* price = buy->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<ui::Text>();
    ui::Button* equip = TextButton(c, "EquipButton", "EQUIP", {0.5f, 0.5f}, {0, 60}, {300, 96}, GREEN, 44);
    ui::Button* free = TextButton(c, "FreeCoinsButton", "FREE +" + std::to_string(FREE_COINS), {0.5f, 0.5f},
                                  {0, -560}, {320, 90}, {0.55f, 0.3f, 0.85f, 1}, 40);
    // Buy and equip occupy the same rectangle, so they must not be visible together. They start
    // hidden, and the builder receives their game objects below.
    buy->GetGameObject()->SetActive(false);
    equip->GetGameObject()->SetActive(false);
    free->GetGameObject()->SetActive(false);

    GameObject* go = GameObject::Create("InventoryBuilder");
    auto* builder = go->AddComponent<InventoryBuilder>();
    builder->m_Inventory = LoadShopInventory();
    builder->m_TabButtonParent = tabs;
    builder->m_TabPanelParent = panels;
    builder->m_TabButtonPrefab = "ShopTabButton";
    builder->m_TabPanelPrefab = "ShopTabPanel";
    builder->m_ItemButtonPrefab = "ShopItemRow";
    builder->m_BuyText = price;
    builder->m_BuyButton = buy->GetGameObject();
    builder->m_EquipButton = equip->GetGameObject();
    builder->m_FreeButton = free->GetGameObject();
    builder->m_3DObjectPlaceholderTransform = display;
    builder->m_GameScene = GAME_SCENE;
    // The handlers hold a Ref and test it, so a click that arrives after the builder is gone does
    // nothing.
    Ref<InventoryBuilder> b = builder;
    buy->OnClick().Add([b] { if (b) b->HandleBuy(); });
    equip->OnClick().Add([b] { if (b) b->HandleEquip(); });
    free->OnClick().Add([b] { if (b) b->HandleGetCoinsRV(FREE_COINS); });
    // Clearing first makes ExitShop the sole response to the back button, in place of whatever
    // BuildModeHud attached.
    hud.back->OnClick().Clear();
    hud.back->OnClick().Add([b] { if (b) b->ExitShop(); });
}

void BuildLevelShopAndSettings(Transform* hudCanvas) {
    PlaceInventoryController();
    // The lookup uses the exact spelling "Laddle" and runs once, so the ladle must already exist.
    // Without a match no look is added.
    if (GameObject* ladle = GameObject::Find("Laddle")) ladle->AddComponent<LadleLook>();
    auto* sounds = GameObject::Create("GameSounds")->AddComponent<Popcorn::GameSounds>();
    if (GameObject* oil = GameObject::Find("Laddle/OilSplash")) sounds->m_OilParticles = oil->GetComponent<ParticleSystem>();

    ui::RectTransform* start = UiNode(hudCanvas, "ShopAndSettings", {0.5f, 0.5f}, {0, 0}, {720, 1280});
    start->Stretch();
    // The button and the settings pop-out both hang under this node, so its screen list covers the
    // two of them together.
    start->GetGameObject()->AddComponent<SimpleUI>()->m_ApplicableCanvasScreens = {
        Bindings::GameCanvasScreenTypes::StartScreen};
    ui::Button* shop = TextButton(start, "ShopButton", "SHOP", {0.5f, 0.5f}, {-250, 470}, {200, 80},
                                  {0.55f, 0.3f, 0.85f, 1}, 40);
    shop->OnClick().Add([] { LoadScene(SHOP_SCENE); });
    BuildSettingsPopOut(start, {70, -70});
}

} // namespace Popcorn::Content
