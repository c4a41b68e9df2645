// Canvas screens, the scene switch behind the loading panel, and the camera switcher.
#include "SdkSession.h"

#include "engine/render/VirtualCamera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include "zimra/sdk/CameraSwitcher.h"
#include "zimra/sdk/DBManager.h"
#include "zimra/sdk/EventManager.h"
#include "zimra/sdk/ScreenManager.h"
#include "zimra/sdk/UIManager.h"

using namespace Zimra::Tech;
using namespace sdktest;
using Screen = Bindings::GameCanvasScreenTypes;

namespace {

// Exercises UIManager, ScreenManager and CameraSwitcher on the headless engine. ScreensTest puts
// three widgets on a canvas that outlives scene loads, hands that canvas to UIManager and reads
// the result back as a string of visible names; CameraTest does the same with three cameras below
// one switcher. The screen tests go from direct show and hide calls, through the level-loaded
// event, to a whole scene switch with its save and loading panel. Setup order matters: widgets
// exist before the root is built, and camera configs are filled before the first frame runs.
class Widget : public IUIObject {};

class ScreensTest : public SdkTest {
protected:
    // The build list order gives Splash index 0 and Level index 1, the index used by the screen
    // mapping and by SwitchScene(1). UIManager is given only the canvas transform, so the canvas
    // and its widgets have to exist before LoadConfigurations is called.
    void SetUp() override {
        engine::SceneManager::AddToBuildList("Splash", [](engine::Scene&) {});
        engine::SceneManager::AddToBuildList("Level", [](engine::Scene&) {});
        canvas = engine::GameObject::Create("Canvas");
        engine::DontDestroyOnLoad(canvas);
        start = AddWidget("Start", {Screen::StartScreen});
        hud = AddWidget("Hud", {Screen::GameScreen, Screen::GameOverSuccessScreen});
        win = AddWidget("Win", {Screen::GameOverSuccessScreen});
        root = session->BuildRoot([this](ZimraSDK& r) {
            auto* ui = r.GetComponentInChildren<UIManager>(true);
            ui->m_CanvasParent = canvas->GetTransform();
            // Scene 1 is mapped twice on purpose: the level-loaded test expects the second entry,
            // GameScreen, to be the one that counts.
            ui->m_SceneToCanvasTypeConfig = {{1, Screen::StartScreen}, {1, Screen::GameScreen}};
            ui->LoadConfigurations();
            r.AddManagerOfType<ScreenManager>();
        });
        ui = root->GetManager<UIManager>();
    }
    engine::GameObject* AddWidget(const std::string& name, std::vector<Screen> screens) {
        auto* widget = engine::GameObject::Create(name, canvas->GetTransform())->AddComponent<Widget>();
        widget->m_ApplicableCanvasScreens = std::move(screens);
        return widget->GetGameObject();
    }
    // Joins the names of the active widgets with commas in the fixed order start, hud, win,
    // whatever order they were switched on in. With hud and win active the result is "Hud,Win";
    // with none it is empty.
    std::string Visible() const {
        std::string out;
        for (auto* go : {start, hud, win})
            if (go->ActiveSelf()) out += (out.empty() ? "" : ",") + go->GetName();
        return out;
    }

    engine::GameObject* canvas = nullptr;
    engine::GameObject *start = nullptr, *hud = nullptr, *win = nullptr;
    ZimraSDK* root = nullptr;
    UIManager* ui = nullptr;
};

TEST_F(ScreensTest, ShowCanvasScreenShowsExactlyOneScreensObjects) {
    EXPECT_EQ(Visible(), "");  // all hidden after Init
    struct Step {
        Screen show;
        const char* visible;
        Screen current;
    };
    // The steps run on one UIManager, so each starts from the screen the step before left. Going
    // from StartScreen to GameScreen therefore also proves that Start is hidden again, and the
    // repeated success screen proves that showing the current screen does not switch it off.
    const Step steps[] = {
        {Screen::StartScreen, "Start", Screen::StartScreen},
        {Screen::GameScreen, "Hud", Screen::GameScreen},
        {Screen::GameOverSuccessScreen, "Hud,Win", Screen::GameOverSuccessScreen},  // Hud is on both
        {Screen::GameOverSuccessScreen, "Hud,Win", Screen::GameOverSuccessScreen},
        {Screen::GameOverFailScreen, "Hud,Win", Screen::GameOverSuccessScreen},  // nothing registered: no change
    };
    for (const Step& s : steps) {
        ui->ShowCanvasScreen(s.show);
        EXPECT_EQ(Visible(), s.visible) << EnumName(s.show);
        EXPECT_EQ(ui->CurrentScreenType(), s.current) << EnumName(s.show);
    }
    // Hiding switches the objects off but leaves CurrentScreenType as it was, so the current type
    // alone does not tell whether anything is visible.
    ui->HideCanvasScreen(Screen::GameOverSuccessScreen);
    EXPECT_EQ(Visible(), "");
    EXPECT_EQ(ui->CurrentScreenType(), Screen::GameOverSuccessScreen);
}

// After the second Init the current type is StartScreen although no registered object belongs to
// it. The next ShowCanvasScreen has to leave that empty screen without throwing.
TEST_F(ScreensTest, ACurrentScreenWithoutObjectsCountsAsEmpty) {
    ui->m_UIObjects.clear();  // the UI is swapped for one without a start screen
    ui->m_UIObjects.emplace_back(hud->GetComponent<Widget>());
    ui->Init();
    EXPECT_EQ(ui->CurrentScreenType(), Screen::StartScreen);
    EXPECT_NO_THROW(ui->ShowCanvasScreen(Screen::GameScreen));
    EXPECT_EQ(Visible(), "Hud");
}

TEST_F(ScreensTest, ALoadedLevelShowsTheScreenMappedToItsScene) {
    EventManager* bus = root->GetManager<EventManager>();
    engine::SceneManager::LoadScene("Level");
    // The test raises the event itself after loading the scene; the handler has to find the scene
    // that is active now, index 1, and look up its screen.
    bus->TriggerEvent(Bindings::Events::OnLevelLoaded, engine::GameObject::Create("Level")->GetTransform());
    EXPECT_EQ(Visible(), "Hud");  // a later entry for the same scene wins
    // Moves away from the mapped GameScreen first, so that keeping the screen ("Hud,Win") can be
    // told from falling back to the earlier mapping ("Hud").
    ui->ShowCanvasScreen(Screen::GameOverSuccessScreen);
    engine::SceneManager::LoadScene("Splash");
    bus->TriggerEvent(Bindings::Events::OnLevelLoaded);
    EXPECT_EQ(Visible(), "Hud,Win");  // an unmapped scene keeps what was shown
}

// Follows one SwitchScene call in order: panel on and data on disk as soon as the call returns,
// bar filling while frames run, then panel off and bar back at zero once the scene has loaded.
TEST_F(ScreensTest, SwitchSceneShowsThePanelCommitsThenHidesThePanelAfterTheLoad) {
    engine::GameObject* panel = engine::GameObject::Create<engine::ui::RectTransform>("LoadingPanel");
    // The panel is inspected after the scene change, so it must not be destroyed with the old
    // scene. It starts inactive so that the later check shows SwitchScene turned it on.
    engine::DontDestroyOnLoad(panel);
    panel->SetActive(false);
    auto* bar = engine::GameObject::Create<engine::ui::RectTransform>("Bar", panel->GetTransform())
                    ->AddComponent<engine::ui::Image>();
    auto* screens = root->GetManager<ScreenManager>();
    screens->m_LoadingPanel = panel;
    screens->m_LoadingBar = bar;
    int loads = 0;
    // Adds 1 only when the loaded scene has build index 1, so the load of another scene would not
    // end the wait below.
    engine::SceneManager::SceneLoaded().Add([&](engine::Scene& s, engine::LoadSceneMode) { loads += s.BuildIndex() == 1; });

    root->GetManager<DBManager>()->SetPayload("level", 3);
    screens->SwitchScene(1);
    EXPECT_TRUE(panel->ActiveSelf());
    // Reads the file through a separate SaveFile before any frame is driven. Finding 3 rather than
    // the default 0 shows that the payload was committed inside SwitchScene, not merely held in
    // memory.
    engine::SaveFile onDisk(folder / "gameData.es3");
    onDisk.ReadFromDisk();
    EXPECT_EQ(onDisk.Load("level", 0), 3);
    float highest = 0;
    ASSERT_TRUE(Driver().Until(
        [&] {
            // The bar is back at zero by the end, so its progress can only be seen by sampling it
            // during the wait and keeping the highest value.
            highest = std::max(highest, bar->FillAmount());
            return loads == 1;
        },
        100));
    // The wait ends as soon as the load is counted; the panel is given one more frame to close.
    Driver().Frame();
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_EQ(bar->FillAmount(), 0.0f);
    EXPECT_GT(highest, 0.0f);
}

class CameraTest : public SdkTest {
protected:
    // Only the Default camera starts active, matching the camera the switcher regards as current.
    // Its config is pushed first, which the unconfigured-camera test relies on when it copies
    // m_Configs[0].
    void SetUp() override {
        auto* go = engine::GameObject::Create("CameraSwitcher");
        switcher = go->AddComponent<CameraSwitcher>();
        for (auto camera : {Bindings::Cameras::Default, Bindings::Cameras::CornCam, Bindings::Cameras::LadleCam}) {
            auto* vcam = engine::GameObject::Create(std::string(EnumName(camera)), go->GetTransform())
                             ->AddComponent<engine::VirtualCamera>();
            vcam->GetGameObject()->SetActive(camera == Bindings::Cameras::Default);
            switcher->m_Configs.push_back({vcam, camera});
            cams.push_back(vcam->GetGameObject());
        }
        Driver().Frame();
    }
    // Joins the names without a separator, so comparing with a single name also proves that no
    // other camera is on: two active ones would read "DefaultCornCam".
    std::string Active() const {
        std::string out;
        for (auto* c : cams)
            if (c->ActiveSelf()) out += c->GetName();
        return out;
    }
    CameraSwitcher* switcher = nullptr;
    std::vector<engine::GameObject*> cams;
};

TEST_F(CameraTest, PermanentSwitchesAndTheCurrentCameraIsANoOp) {
    EXPECT_EQ(CameraSwitcher::Instance(), switcher);
    switcher->SwitchCameraPermanent(Bindings::Cameras::Default);
    EXPECT_EQ(Active(), "Default");
    switcher->SwitchCameraPermanent(Bindings::Cameras::LadleCam);
    EXPECT_EQ(Active(), "LadleCam");
    EXPECT_EQ(switcher->CurrentCamera(), Bindings::Cameras::LadleCam);
}

TEST_F(CameraTest, ATemporarySwitchComesBackAfterRealSecondsEvenInSlowMotion) {
    engine::Time::SetTimeScale(0.25f);
    switcher->SwitchCameraTemporary(Bindings::Cameras::CornCam, 2.0f);
    EXPECT_EQ(Active(), "CornCam");
    // 1.9 real seconds at scale 0.25 are only 0.475 game seconds. A return timed in game time
    // would need 8 real seconds, so being back after 2.1 shows that real time is counted.
    Driver().Seconds(1.9f);
    EXPECT_EQ(Active(), "CornCam");
    Driver().Seconds(0.2f);
    EXPECT_EQ(Active(), "Default");
    EXPECT_EQ(switcher->CurrentCamera(), Bindings::Cameras::Default);

    // Switched away meanwhile: back to the remembered one, the current one off.
    switcher->SwitchCameraTemporary(Bindings::Cameras::CornCam, 1.0f);
    // A permanent switch does not cancel the pending return: when the second is over, LadleCam
    // goes off and Default, remembered by the temporary switch, comes back.
    switcher->SwitchCameraPermanent(Bindings::Cameras::LadleCam);
    Driver().Seconds(1.1f);
    EXPECT_EQ(Active(), "Default");
    // Already back on the remembered one: it stays on.
    switcher->SwitchCameraTemporary(Bindings::Cameras::CornCam, 1.0f);
    switcher->SwitchCameraPermanent(Bindings::Cameras::Default);
    Driver().Seconds(1.1f);
    EXPECT_EQ(Active(), "Default");
}

TEST_F(CameraTest, AnUnconfiguredCameraIsAnError) {
    auto* other = engine::GameObject::Create("Other")->AddComponent<CameraSwitcher>();
    // This switcher knows only the Default camera, so asking it for LadleCam has to fail in the
    // lookup.
    other->m_Configs = {switcher->m_Configs[0]};
    Driver().Frame();
    EXPECT_THROW(other->SwitchCameraPermanent(Bindings::Cameras::LadleCam), std::out_of_range);
}

} // namespace
