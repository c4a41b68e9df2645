/*
 * Adds optional widgets to an existing HUD canvas and builds their popups on separate canvases.
 * AddLevelExtras is the main path: it makes the leaderboard and modes popups first, because the
 * buttons and stars created next refer to them, then looks up the HUD's panels by name and leaves
 * out the extras of a panel it does not find. Popups start inactive, so components that must run
 * while one is closed sit on the HUD canvas and are given the popup's root. The row template, the
 * board's viewport and the leaderboard manager share the same size constants, which keeps
 * scrolling in step with the layout.
 */
#include "game/content/UiExtras.h"

#include <memory>
#include <random>
#include <string>

#include "engine/platform/RandomNameGenerator.h"
#include "game/content/ModeHud.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"
#include "game/content/Hud.h"
#include "game/content/Scenes.h"
#include "game/popcorn/LevelRewards.h"
#include "zimra/sdk/ScreenManager.h"
#include "zimra/sdk/ZimraSDK.h"
#include "zimra/ui/CPIHandMarker.h"
#include "zimra/ui/CheatMenuSystem.h"
#include "zimra/ui/CheatMenuUI.h"
#include "zimra/ui/HandSliderUI.h"
#include "zimra/ui/LeaderBoardItemUI.h"
#include "zimra/ui/LeaderBoardManager.h"
#include "zimra/ui/Pulse.h"
#include "zimra/ui/RotateTransform.h"
#include "zimra/ui/UiTemplates.h"

using namespace engine;
using namespace Zimra::Tech;

namespace Popcorn::Content {
namespace {

constexpr int POPUP_ORDER = 30;
// Higher than POPUP_ORDER, so the developer menu covers a leaderboard or modes list that is
// already open.
constexpr int DEVELOPER_MENU_ORDER = 90;
constexpr float ROW_HEIGHT = 96;
constexpr float ROW_SPACING = 4;
constexpr int VISIBLE_ROWS = 7;
constexpr Color ORANGE{0.95f, 0.45f, 0.1f, 1};
constexpr Color BLUE{0.25f, 0.45f, 0.9f, 1};
constexpr Color GOLD{1, 0.82f, 0.2f, 1};
constexpr Color DIM{0, 0, 0, 0.6f};
constexpr Color PANEL{0.16f, 0.12f, 0.24f, 0.97f};
constexpr Color ROW_COLOR{0.26f, 0.22f, 0.36f, 1};

void RegisterRowTemplate() {
    UiTemplates::Register(LEADERBOARD_ROW, [](GameObject& root) {
        // The cast relies on the template's root having been created with a RectTransform.
        auto* rt = static_cast<ui::RectTransform*>(root.GetTransform());
        rt->SetSizeDelta({600, ROW_HEIGHT});
        auto* bg = root.AddComponent<ui::Image>();
        bg->SetSprite(SpriteAt("sprites/panel.png"));
        bg->SetColor(ROW_COLOR);  // opaque: the lifted copy hides the row beneath
        // The background takes no touches, leaving them to what lies beneath the row.
        bg->SetRaycastTarget(false);
        root.AddComponent<ui::LayoutElement>()->SetPreferredHeight(ROW_HEIGHT);
        auto* item = root.AddComponent<LeaderBoardItemUI>();
        item->m_RankTMUI = Label(rt, "Rank", "#0", {0, 0.5f}, {85, 0}, {150, 80}, 36, GOLD);
        item->m_NameTMUI = Label(rt, "Name", "", {0, 0.5f}, {320, 0}, {300, 80}, 36, Color::White(), false);
        item->m_NameTMUI->SetAlignment(ui::TextAnchor::MiddleLeft);
        item->m_ScoreTMUI = Label(rt, "Score", "0", {1, 0.5f}, {-110, 0}, {100, 80}, 36);
        item->m_ScoreTMUI->SetAlignment(ui::TextAnchor::MiddleRight);
        item->ScoreTransform = item->m_ScoreTMUI->GetTransform();
        Picture(rt, "StarIcon", "sprites/star.png", {1, 0.5f}, {-35, 0}, {46, 46}, GOLD);
    });
}

// A hidden full-screen popup on its own canvas: a dim backdrop that takes
// the touches, a panel with a title, and CLOSE. Returns the panel.
ui::RectTransform* Popup(const std::string& name, const std::string& title, Vector2 size, int order,
                         GameObject*& rootOut) {
    GameObject* canvas = ScreenCanvas(name, order);
    ui::Image* dim = Picture(canvas->GetTransform(), "Backdrop", "", {0.5f, 0.5f}, {0, 0}, {720, 1280}, DIM);
    // The fixed size above is just a starting value; stretching makes the backdrop fill the canvas
    // whatever the screen's shape.
    static_cast<ui::RectTransform*>(dim->GetTransform())->Stretch();
    dim->SetRaycastTarget(true);
    ui::Image* panel = Picture(dim->GetTransform(), "Panel", "sprites/panel.png", {0.5f, 0.5f}, {0, 0}, size, PANEL);
    panel->SetRaycastTarget(true);
    auto* p = static_cast<ui::RectTransform*>(panel->GetTransform());
    Label(p, "Title", title, {0.5f, 1}, {0, -60}, {size.x - 40, 80}, 50, GOLD);
    ui::Button* close = TextButton(p, "CloseButton", "CLOSE", {0.5f, 0}, {0, 70}, {260, 90}, ORANGE, 40);
    // A Ref lets the handler test whether the canvas still exists before hiding it.
    Ref<GameObject> self = canvas;
    close->OnClick().Add([self] { if (self) self->SetActive(false); });
    canvas->SetActive(false);
    // Callers get two handles: the root to show or hide the whole popup, and the panel to add
    // content to.
    rootOut = canvas;
    return p;
}

GameObject* BuildLeaderBoard(Transform* hudCanvas) {
    // Registered before the binder is given the template's name, so the name is known by the time
    // rows are made.
    RegisterRowTemplate();
    GameObject* root = nullptr;
    ui::RectTransform* panel = Popup("LeaderBoardCanvas", "LEADERBOARD", {660, 1000}, POPUP_ORDER, root);
    // Seven rows of 96 + 4 make a view 700 high, which leaves room in the 1000-high panel for the
    // title and CLOSE.
    const float viewHeight = VISIBLE_ROWS * (ROW_HEIGHT + ROW_SPACING);
    ui::ScrollRect* scroll = ui::CreateScrollView("Board", panel, {620, viewHeight});
    static_cast<ui::RectTransform*>(scroll->GetTransform())->SetAnchoredPosition({0, 10});
    // The board scrolls itself to the player; an elastic edge would pull it back.
    scroll->SetMovement(ui::MovementType::Unrestricted);
    auto* content = scroll->Content();
    auto* rows = content->GetGameObject()->GetComponent<ui::VerticalLayoutGroup>();
    rows->SetSpacing(ROW_SPACING);
    rows->SetPadding({50, 50, 0, 0});  // room for the lifted row's 1.2 times
    // On the HUD: the board itself starts hidden, and hidden objects do not wake.
    auto* binder = hudCanvas->GetGameObject()->AddComponent<LeaderBoardBinder>();
    binder->m_Panel = root;
    binder->m_Content = content;
    binder->m_RowTemplate = LEADERBOARD_ROW;
    return root;
}

GameObject* BuildModesList() {
    GameObject* root = nullptr;
    const std::vector<std::string> modes = ModeSceneNames();
    ui::RectTransform* panel = Popup("ModesCanvas", "MODES", {600, 900}, POPUP_ORDER, root);
    if (modes.empty())
        Label(panel, "NoModes", "No other modes in this build yet", {0.5f, 0.5f}, {0, 0}, {540, 120}, 34,
              Color::White(), false);
    // Buttons 90 high at steps of 110 leave gaps of 20. There is room for six: the sixth sits at
    // -250 and ends at -295, above the top of CLOSE at -335.
    float y = 300;
    for (const std::string& mode : modes) {
        ui::Button* b = TextButton(panel, "Mode_" + mode, mode, {0.5f, 0.5f}, {0, y}, {440, 90}, BLUE, 38);
        // The capture copies the string, since the list it comes from is gone once this function
        // returns.
        b->OnClick().Add([mode] {
            SwitchToScene(mode);
        });
        y -= 110;
    }
    return root;
}

ui::Button* OpenButton(Transform* parent, const std::string& name, const std::string& text, Vector2 at,
                       GameObject* popup, std::function<void()> also = {}) {
    ui::Button* b = TextButton(parent, name, text, {0.5f, 0.5f}, at, {200, 80}, BLUE, 23);
    Ref<GameObject> target = popup;
    // The popup is activated before the extra callback runs, so the callback finds it open. An
    // empty std::function tests false and is skipped, where calling it would throw.
    b->OnClick().Add([target, also] {
        if (target) target->SetActive(true);
        if (also) also();
    });
    return b;
}

void AddStars(Transform* success, GameObject* board) {
    ui::RectTransform* band = UiNode(success, "Stars", {0.5f, 0.5f}, {0, 232}, {360, 100});
    auto* stars = success->GetGameObject()->AddComponent<LevelStars>();
    for (int i = 0; i < LevelStars::MAX_STARS; ++i) {
        // Indices 0, 1 and 2 land at x = -115, 0 and 115, with the middle star raised by 8. The
        // centring assumes three stars.
        const Vector2 at{float(i - 1) * 115, i == 1 ? 8.0f : 0.0f};
        Picture(band, "Slot" + std::to_string(i), "sprites/star.png", {0.5f, 0.5f}, at, {96, 96}, {0, 0, 0, 0.35f});
        ui::Image* star = Picture(band, "Star" + std::to_string(i), "sprites/star.png", {0.5f, 0.5f}, at, {96, 96}, GOLD);
        // The dark slot behind stays visible while its star is hidden, so an unearned star still
        // shows as an empty place.
        star->GetGameObject()->SetActive(false);
        // Pushed from left to right, so index 0 is the leftmost star.
        stars->m_StarPictures.push_back(star->GetGameObject());
    }
    // Placed on the band, so slots and stars swell together as one group.
    auto* pulse = band->GetGameObject()->AddComponent<Pulse>();
    pulse->scaleUpTo = {1.12f, 1.12f};
    pulse->scaleUpTime = 0.45f;
    pulse->scaleDownTo = {1, 1};
    pulse->scaleDownTime = 0.45f;
    stars->m_Board = board;
}

void AddTutorialHand(Transform* canvas, Transform* prompt) {
    ui::RectTransform* layer = UiNode(canvas, "Tutorial", {0.5f, 0.5f}, {0, 0}, {720, 1280});
    layer->Stretch();
    ui::Image* hand = Picture(layer, "TutorialHandPicture", "sprites/hand.png", {0.5f, 0.5f}, {0, 0}, {140, 140});
    // The fingertip is the hand's point; it points left, at the prompt.
    static_cast<ui::RectTransform*>(hand->GetTransform())->SetPivot({0.375f, 0.94f});
    hand->GetTransform()->SetLocalEulerAngles({0, 0, 90});
    auto* marker = layer->GetGameObject()->AddComponent<CPIHandMarker>();
    marker->m_HandParent = hand->GetGameObject();
    marker->m_DisableHandAfter = 0.6f;
    auto* tutorial = layer->GetGameObject()->AddComponent<TutorialHand>();
    tutorial->m_Marker = marker;
    tutorial->m_Hand = hand->GetGameObject();
    // Without a prompt the hand falls back to y = -560 and rests at {165, -560, 0}. The prompt's
    // position is local to its own parent, so it fits this layer as long as both share the same
    // centre.
    const Vector3 near = prompt ? prompt->LocalPosition() : Vector3(0, -560, 0);
    tutorial->m_RestingLocalPosition = near + Vector3(165, 0, 0);
    // Scaling happens about the pivot, which is the fingertip, so the hand pulses while its point
    // stays put.
    auto* pulse = hand->GetGameObject()->AddComponent<Pulse>();
    pulse->scaleUpTo = {1.15f, 1.15f};
    pulse->scaleUpTime = 0.4f;
    pulse->scaleDownTo = {0.95f, 0.95f};
    pulse->scaleDownTime = 0.4f;
}

} // namespace

void AddLeaderBoard(ZimraSDK* root) {
    auto* board = root->AddManagerOfType<LeaderBoardManager>();
    board->m_AnchoredContentYForFirstItem = 0;  // the content hangs from the viewport's top
    // The distance from one row's top to the next, 96 + 4 = 100. It must match the height and
    // spacing the board's layout uses.
    board->m_ItemHeight = ROW_HEIGHT + ROW_SPACING;
    board->m_MaxItemsInPanel = VISIBLE_ROWS;
    // Any generators already there are dropped, then two are added, each with its own random seed
    // so that they do not repeat the same sequence.
    board->m_NameGenerators.clear();
    for (int i = 0; i < 2; ++i)
        board->m_NameGenerators.push_back(std::make_shared<RandomNameGenerator>(std::random_device{}()));
}

void AddLevelExtras(Transform* hudCanvas) {
    GameObject* board = BuildLeaderBoard(hudCanvas);
    GameObject* modes = BuildModesList();
    if (Transform* start = hudCanvas->Find("StartPanel")) {
        OpenButton(start, "LeaderBoardButton", "LEADERBOARD", {0, 470}, board);
        OpenButton(start, "ModesButton", "MODES", {240, 470}, modes);
        // The prompt may be null here, as AddTutorialHand has a fallback position.
        AddTutorialHand(hudCanvas, start->Find("HoldPrompt"));
    }
    // The stars receive the board's root, which is why the board is built before this lookup.
    if (Transform* success = hudCanvas->Find("SuccessPanel")) AddStars(success, board);
    if (Transform* fail = hudCanvas->Find("FailPanel")) fail->GetGameObject()->AddComponent<GreyWhileShown>();
    AddDeveloperMenu(hudCanvas);
}

void AddDeveloperMenu(Transform* hudCanvas) {
    GameObject* root = nullptr;
    ui::RectTransform* panel = Popup("DeveloperMenu", "DEVELOPER MENU", {640, 900}, DEVELOPER_MENU_ORDER, root);
    // The root is already inactive, so the menu does not wake until it is first shown, by which
    // time the fields set below are in place.
    auto* menu = root->AddComponent<CheatMenuUI>();
    ui::Dropdown* levels = ui::CreateDropdown("LevelDropdown", panel, {"Choose a level"}, {440, 80});
    static_cast<ui::RectTransform*>(levels->GetTransform())->SetAnchoredPosition({0, 240});
    levels->SetMaxListHeight(480);
    menu->m_LevelDropdown = levels;
    Ref<CheatMenuUI> m = menu;
    TextButton(panel, "OverrideButton", "PLAY THIS LEVEL", {0.5f, 0.5f}, {0, 120}, {440, 90}, BLUE, 34)
        ->OnClick().Add([m] { if (m) m->OverrideLevel(); });
    TextButton(panel, "ResetOverrideButton", "CLEAR OVERRIDE", {0.5f, 0.5f}, {0, 10}, {440, 90}, BLUE, 34)
        ->OnClick().Add([m] { if (m) m->ResetOverrideLevel(); });
    TextButton(panel, "WipeButton", "WIPE PREFERENCES", {0.5f, 0.5f}, {0, -100}, {440, 90}, {0.8f, 0.2f, 0.2f, 1}, 34)
        ->OnClick().Add([m] { if (m) m->ClearStoredPreferences(); });
    ui::InputField* log = ui::CreateInputField("EventLogger", panel, "", {560, 70});
    static_cast<ui::RectTransform*>(log->GetTransform())->SetAnchoredPosition({0, -220});
    // Read-only, so the field displays text but cannot be typed into.
    log->SetReadOnly(true);
    menu->m_EventLogger = log;
    // The watcher sits on the HUD canvas because a component on the hidden menu would not run and
    // so could never open it.
    auto* watcher = hudCanvas->GetGameObject()->AddComponent<CheatMenuSystem>();
    watcher->m_CheatCanvas = root;
}

void AddLoadingSpinner(Transform* canvas, Vector2 position) {
    ui::Image* spinner = Picture(canvas, "Spinner", "sprites/spinner.png", {0.5f, 0.5f}, position, {90, 90},
                                 {1, 0.9f, 0.3f, 1});
    spinner->GetGameObject()->AddComponent<RotateTransform>()->m_RotationSpeed = 300;
}

void AddSliderHint(Transform* canvas) {
    ui::RectTransform* track = UiNode(canvas, "SliderHint", {0.5f, 0}, {0, 220}, {640, 24});
    Picture(track, "Track", "sprites/panel.png", {0.5f, 0.5f}, {0, 0}, {640, 24}, {1, 1, 1, 0.4f});
    ui::Image* hand = Picture(track, "Hand", "sprites/hand.png", {0.5f, 0.5f}, {0, 0}, {130, 130});
    // The same fingertip pivot as the tutorial hand, so the finger's point rather than the
    // picture's centre follows the track.
    static_cast<ui::RectTransform*>(hand->GetTransform())->SetPivot({0.375f, 0.94f});
    // Kept on the canvas rather than on the track, which is deactivated below and would stop the
    // component with it.
    auto* slider = canvas->GetGameObject()->AddComponent<HandSliderUI>();
    slider->m_TrackerParent = track->GetGameObject();
    slider->m_Hand = hand->GetTransform();
    // The track is 640 wide, 320 to either side, so a range of 280 stops the hand 40 short of both
    // ends.
    slider->m_SliderMinMax = {-280, 280};
    track->GetGameObject()->SetActive(false);
}

} // namespace Popcorn::Content
