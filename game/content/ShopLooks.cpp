/*
 * Turns the colour rows of LOOKS into shared materials, rotating display models and the shop's UI
 * templates. RegisterShopTemplates stores builder functions under names; when one runs for a look,
 * it assembles the model and asks LookMaterial for its colours. LookMaterial finds the row through
 * FindLook and keeps each material in a per-engine table, so the shop's models and the level's
 * ladle share them. In the level, LadleLook swaps the ladle's standard materials for those of the
 * equipped item.
 */
#include "game/content/ShopLooks.h"

#include <map>
#include <stdexcept>
#include <string>

#include "engine/core/Prefabs.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/LayoutGroup.h"
#include "game/content/Build.h"
#include "game/content/Hud.h"
#include "zimra/shop/InventoryController.h"
#include "zimra/shop/InventoryItemUI.h"
#include "zimra/shop/InventoryPanelUI.h"
#include "zimra/shop/InventoryTabUI.h"
#include "zimra/ui/UiTemplates.h"

using namespace engine;
using namespace Zimra::Tech;

namespace Popcorn::Content {

namespace {

// Keep in step with LOOKS in scripts/make_pictures.py (the row icons).
constexpr Look LOOKS[] = {
    {"Item1", {0.62f, 0.66f, 0.72f}, {0.35f, 0.22f, 0.14f}, {0.9f, 0.2f, 0.2f}},
    {"Item2", {0.85f, 0.45f, 0.25f}, {0.3f, 0.18f, 0.1f}, {0.95f, 0.55f, 0.2f}},
    {"Item3", {0.35f, 0.82f, 0.62f}, {0.95f, 0.95f, 0.95f}, {0.2f, 0.7f, 0.5f}},
    {"Item4", {0.78f, 0.28f, 0.58f}, {0.3f, 0.1f, 0.25f}, {0.85f, 0.3f, 0.65f}},
    {"Item5", {1.0f, 0.8f, 0.2f}, {0.55f, 0.35f, 0.05f}, {1.0f, 0.75f, 0.1f}},
    {"Item6", {0.88f, 0.1f, 0.2f}, {0.15f, 0.15f, 0.15f}, {0.8f, 0.05f, 0.15f}},
    {"Item7", {0.15f, 0.45f, 0.92f}, {0.9f, 0.9f, 1.0f}, {0.1f, 0.4f, 0.9f}},
    {"Item8", {0.25f, 0.18f, 0.42f}, {0.9f, 0.75f, 0.2f}, {0.35f, 0.25f, 0.6f}},
};

// Kept as an engine service, so the materials belong to one engine and are not shared with the
// next. The keys are the material names that LookMaterial puts together.
struct LookMaterials {
    std::map<std::string, std::shared_ptr<Material>, std::less<>> byName;
};

// The result becomes part of the material's name and table key, so it has to differ for each part.
// The last return covers a value outside the enum.
const char* PartName(LookPart part) {
    switch (part) {
    case LookPart::Ladle: return "Ladle";
    case LookPart::Handle: return "Handle";
    case LookPart::Bucket: return "Bucket";
    }
    return "";
}

// Builds an open tray with its floor at the origin, a handle at the +z side and five puffs inside.
// The walls are centred 0.8 out and 0.06 thick, so they end at 0.83, just within the floor's edge
// at 0.85.
void Basin(Transform* t, std::string_view id) {
    const float w = 1.6f, h = 0.7f;
    const std::string ladle = "Look" + std::string(id);
    auto mat = [&](LookPart p) { return LookMaterial(id, p); };
    auto box = [&](const char* name, Vector3 size, Vector3 at) {
        GameObject* go = VisualBox(t, name, size, at, "Ladle");
        // The box is made with the level's ladle material and then repainted, since the look's
        // material is not one of the names VisualBox is given.
        go->GetComponent<MeshRenderer>()->SetSharedMaterial(mat(LookPart::Ladle));
    };
    box("Floor", {w + 0.1f, 0.08f, w + 0.1f}, {0, 0, 0});
    box("WallL", {0.06f, h, w}, {-w / 2, h / 2, 0});
    box("WallR", {0.06f, h, w}, {w / 2, h / 2, 0});
    box("WallB", {w, h, 0.06f}, {0, h / 2, w / 2});
    box("WallF", {w, h, 0.06f}, {0, h / 2, -w / 2});
    GameObject* handle = VisualCylinder(t, "Handle", 0.08f, 1.9f, {0, h + 0.45f, w / 2 + 0.7f}, "LadleHandle");
    // The tilt leans the handle outwards, away from the tray. Its lower end comes to about y 0.68,
    // z 0.68, by the rim of the back wall (y 0.7, z 0.8).
    handle->GetTransform()->SetLocalEulerAngles({60, 0, 0});
    handle->GetComponent<MeshRenderer>()->SetSharedMaterial(mat(LookPart::Handle));
    for (int i = 0; i < 5; ++i) {
        // The puffs run from x -0.45 to 0.43 in steps of 0.22, and z alternates between -0.15 and
        // 0.15, so they form a zigzag instead of a line.
        GameObject* puff = Child(t, "Popcorn" + std::to_string(i), {-0.45f + 0.22f * i, 0.25f, (i % 2) * 0.3f - 0.15f});
        puff->GetTransform()->SetLocalScale(Vector3(0.9f));
        AddVisualMesh(puff, PopcornMesh(), "Popcorn");
    }
}

void Bucket(Transform* t, std::string_view id) {
    GameObject* body = VisualCylinder(t, "Body", 0.6f, 1.5f, {0, 0.75f, 0}, "GatePost");
    (void)body;
    for (int i = 0; i < 3; ++i) {
        GameObject* stripe = VisualCylinder(t, "Stripe" + std::to_string(i), 0.61f, 1.52f, {0, 0.75f, 0}, "GatePost");
        // This replaces the round scale with a flat oval, 0.35 wide and 1.24 deep. It sticks out
        // 0.02 beyond the body (radius 0.6) at two opposite sides, so three ovals turned by 0, 60
        // and 120 degrees show as six evenly spaced stripes.
        stripe->GetTransform()->SetLocalScale({0.35f, 1.52f, 1.24f});
        stripe->GetTransform()->SetLocalEulerAngles({0, 60.0f * i, 0});
        stripe->GetComponent<MeshRenderer>()->SetSharedMaterial(LookMaterial(id, LookPart::Bucket));
    }
    // The body ends at y 1.5, so these heights heap the popcorn over the rim.
    const Vector3 puffs[] = {{0, 1.65f, 0}, {0.3f, 1.55f, 0.2f}, {-0.3f, 1.58f, -0.1f}, {0.1f, 1.6f, -0.3f}, {-0.2f, 1.7f, 0.25f}};
    int n = 0;
    for (Vector3 p : puffs) {
        GameObject* puff = Child(t, "Popcorn" + std::to_string(n++), p);
        puff->GetTransform()->SetLocalScale(Vector3(1.1f));
        AddVisualMesh(puff, PopcornMesh(), "Popcorn");
    }
}

// Display models stand on the display's floor, one on each side: the ladle
// template is turned half round by the shop, so its offset is mirrored.
void LadleTemplate(GameObject& root, std::string_view id) {
    // The rotation goes on a child, which leaves the root's own transform free for the shop to
    // place and turn.
    GameObject* spin = Child(root.GetTransform(), "Spin", {1.15f, -0.6f, 0});
    spin->GetTransform()->SetLocalEulerAngles({0, 30, 0});
    spin->AddComponent<DisplaySpin>();
    Basin(spin->GetTransform(), id);
}

void BucketTemplate(GameObject& root, std::string_view id) {
    GameObject* spin = Child(root.GetTransform(), "Spin", {1.25f, -0.9f, 0});
    // Turns against the ladle's direction and more slowly: a full turn takes 12 seconds, against 9
    // at the default 40 degrees per second.
    spin->AddComponent<DisplaySpin>()->degreesPerSecond = -30.0f;
    Bucket(spin->GetTransform(), id);
}

// The cast is unchecked, so root must be a UI object whose transform really is a RectTransform.
ui::RectTransform* Rect(GameObject& root) { return static_cast<ui::RectTransform*>(root.GetTransform()); }

void TabTemplate(GameObject& root) {
    Rect(root)->SetSizeDelta({220, 80});
    auto* bg = root.AddComponent<ui::Image>();
    bg->SetSprite(SpriteAt("sprites/panel.png"));
    bg->SetColor({0.3f, 0.2f, 0.45f, 1});
    auto* button = root.AddComponent<ui::Button>();
    button->SetTargetGraphic(bg);
    auto* tab = root.AddComponent<InventoryTabUI>();
    tab->m_ThisTransform = Rect(root);
    tab->m_BG = bg;
    ui::Text* label = Label(root.GetTransform(), "Label", "", {0.5f, 0.5f}, {0, 0}, {220, 80}, 38);
    // Stretching ties the label to the tab's size, so the size passed above no longer decides it.
    static_cast<ui::RectTransform*>(label->GetTransform())->Stretch();
    tab->m_ButtonText = label;
    Ref<InventoryTabUI> t = tab;
    button->OnClick().Add([t] { if (t) t->OnClickHandler(); });
}

void PanelTemplate(GameObject& root) {
    Rect(root)->SetSizeDelta({680, 330});
    auto* bg = root.AddComponent<ui::Image>();
    bg->SetColor({0.22f, 0.14f, 0.32f, 0.92f});
    bg->SetRaycastTarget(true);
    auto* panel = root.AddComponent<InventoryPanelUI>();
    panel->m_PanelBG = bg;
    ui::RectTransform* content = UiNode(root.GetTransform(), "Content", {0.5f, 0.5f}, {0, 0}, {640, 250});
    auto* row = content->GetGameObject()->AddComponent<ui::HorizontalLayoutGroup>();
    row->SetSpacing(14);
    row->SetChildAlignment(ui::TextAnchor::MiddleCenter);
    // The fitter sizes the content to its row of tiles in both directions, so 640 x 250 is just a
    // starting size. Four tiles of 150 with gaps of 14 span 642, still inside the panel's 680.
    auto* fit = content->GetGameObject()->AddComponent<ui::ContentSizeFitter>();
    fit->SetHorizontalFit(ui::FitMode::PreferredSize);
    fit->SetVerticalFit(ui::FitMode::PreferredSize);
}

void RowTemplate(GameObject& root) {
    Rect(root)->SetSizeDelta({150, 240});
    Transform* t = root.GetTransform();
    // Drawn in child order: the highlight shows as a frame round the tile.
    ui::Image* highlight = Picture(t, "Highlight", "sprites/panel.png", {0.5f, 0.5f}, {0, 0}, {166, 256}, {1, 0.85f, 0.2f, 1});
    ui::Image* bg = Picture(t, "Tile", "sprites/panel.png", {0.5f, 0.5f}, {0, 0}, {150, 240}, {0.45f, 0.32f, 0.58f, 1});
    bg->SetRaycastTarget(true);
    auto* button = root.AddComponent<ui::Button>();
    button->SetTargetGraphic(bg);
    auto* item = root.AddComponent<InventoryItemUI>();
    item->m_HighlightImage = highlight->GetGameObject();
    // The highlight and the equipped marker start hidden, so a fresh row looks neither selected
    // nor equipped until the item component says so.
    highlight->GetGameObject()->SetActive(false);
    item->m_ItemIconPlaceholder = Picture(t, "Icon", "", {0.5f, 1}, {0, -75}, {128, 128});
    // Coin and price, the video icon and the equipped marker share the strip 50 units above the
    // bottom edge. They are alternatives, and would overlap if shown together.
    item->m_CurrencyIconPlaceholder = Picture(t, "Coin", "sprites/coin.png", {0.5f, 0}, {-46, 50}, {40, 40});
    item->m_CoinText = Label(t, "Price", "", {0.5f, 0}, {16, 50}, {100, 50}, 32, {1, 0.9f, 0.35f});
    ui::Image* rv = Picture(t, "Video", "sprites/video.png", {0.5f, 0}, {-46, 50}, {44, 44});
    item->m_RVIcon = rv->GetGameObject();
    ui::Image* marker = Picture(t, "Equipped", "sprites/panel.png", {0.5f, 0}, {0, 50}, {136, 46}, {0.2f, 0.75f, 0.3f, 1});
    Label(marker->GetTransform(), "Text", "EQUIPPED", {0.5f, 0.5f}, {0, 0}, {136, 46}, 24);
    item->m_CurrentMarker = marker->GetGameObject();
    marker->GetGameObject()->SetActive(false);
    Ref<InventoryItemUI> row = item;
    button->OnClick().Add([row] { if (row) row->OnClickHandler(); });
}

} // namespace

std::span<const Look> Looks() { return LOOKS; }

// Matches the whole id, case included. The pointer leads into the constant table, so it stays
// valid and must not be freed.
const Look* FindLook(std::string_view itemId) {
    for (const Look& look : LOOKS)
        if (itemId == look.itemId) return &look;
    return nullptr;
}

// For "Item3" and Handle the key is "LookItem3Handle": the first call creates that material, and
// later calls return the same one, so changing it recolours everything that wears it. The id is
// checked before the table is touched, so an unknown one adds no entry.
std::shared_ptr<Material> LookMaterial(std::string_view itemId, LookPart part) {
    const Look* look = FindLook(itemId);
    if (!look) throw std::out_of_range("No ladle look for the shop item \"" + std::string(itemId) + "\"");
    const std::string name = "Look" + std::string(itemId) + PartName(part);
    auto& table = Engine::Get().Service<LookMaterials>().byName;
    if (auto it = table.find(name); it != table.end()) return it->second;
    auto material = Material::Create("Standard", name);
    material->SetMainColor(part == LookPart::Ladle ? look->ladle : part == LookPart::Handle ? look->handle : look->bucket);
    table.emplace(name, material);
    return material;
}

void RegisterShopTemplates() {
    // One template's name stands for the whole set, so LOOKS must keep a row with the id "Item1"
    // for repeat calls to stop here.
    if (Prefabs::Has("LookLadle_Item1")) return;
    for (const Look& look : LOOKS) {
        const std::string id = look.itemId;
        // The id is captured by value because the builder runs after this loop's string is gone.
        Prefabs::Register("LookLadle_" + id, [id](GameObject& g) { LadleTemplate(g, id); });
        Prefabs::Register("LookBucket_" + id, [id](GameObject& g) { BucketTemplate(g, id); });
    }
    UiTemplates::Register("ShopTabButton", TabTemplate);
    UiTemplates::Register("ShopTabPanel", PanelTemplate);
    UiTemplates::Register("ShopItemRow", RowTemplate);
}

// Scaling by the frame time keeps the speed the same at any frame rate: 40 degrees per second over
// a 0.02 s frame is 0.8 degrees.
void DisplaySpin::Update() { GetTransform()->Rotate(Vector3(0, degreesPerSecond * Time::deltaTime(), 0)); }

// Without a shop controller or a current item, the ladle keeps the materials the level gave it.
void LadleLook::Start() {
    InventoryController* controller = InventoryController::Instance();
    if (controller && controller->CurrentItem()) Apply(*GetGameObject(), controller->CurrentItem()->ItemId);
}

void LadleLook::Apply(GameObject& root, std::string_view itemId) {
    // An id without a look is passed over quietly here, so the LookMaterial calls below do not
    // throw for it.
    if (itemId == InventoryController::DEFAULT_ITEM_ID || !FindLook(itemId)) return;
    const auto ladle = SharedMaterial("Ladle");
    const auto handle = SharedMaterial("LadleHandle");
    // Renderers are matched by being the very same material object, and inactive ones are
    // included. Once repainted they no longer match, so a second call with another id leaves them
    // as they are.
    for (MeshRenderer* r : root.GetComponentsInChildren<MeshRenderer>(true)) {
        if (r->GetSharedMaterial() == ladle) r->SetSharedMaterial(LookMaterial(itemId, LookPart::Ladle));
        else if (r->GetSharedMaterial() == handle) r->SetSharedMaterial(LookMaterial(itemId, LookPart::Handle));
    }
}

} // namespace Popcorn::Content
