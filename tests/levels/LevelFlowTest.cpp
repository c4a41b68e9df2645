// The whole road of a level through the real scene flow: splash, level scene
// with its SDK root, build from JSON assets, completion, reload, and the
// record on disk.
#include "LevelTestWorld.h"
#include "zimra/levels/GameLevelManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "zimra/levels/CanvasManager.h"
#include "zimra/levels/OnButtonClickLoadScene.h"
#include "zimra/levels/SplashFade.h"

using namespace levelstest;

namespace {

// Registers the splash scene and a level scene whose builder places the SDK
// root with its managers (a reload places a second root, which steps aside).
void RegisterScenes() {
    engine::SceneManager::AddToBuildList("Splash", [](engine::Scene&) {
        engine::GameObject::Create("Splash")->AddComponent<SplashFade>();
    });
    engine::SceneManager::AddToBuildList("Level", [](engine::Scene&) {
        ZimraSDK::Build([](ZimraSDK& root) {
            root.m_InitOnAwake = true;
            root.AddManagerOfType<DBManager>();
            root.AddManagerOfType<EventManager>();
            root.AddManagerOfType<GameLevelManager>()->Configure(
                *engine::Assets::Load<GameLevelManager::Settings>("levels/level_flow.json"));
            root.RefreshManagersList();
        });
        engine::GameObject* canvas = engine::GameObject::Create<engine::ui::RectTransform>("Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
        engine::GameObject* next = engine::GameObject::Create<engine::ui::RectTransform>("Next", canvas->GetTransform());
        next->AddComponent<engine::ui::Button>();
        next->AddComponent<OnButtonClickLoadScene>();
        auto* start = engine::GameObject::Create<engine::ui::RectTransform>("Start", canvas->GetTransform())
                          ->AddComponent<CanvasEntity>();
        engine::GameObject::Create("CanvasManager")->AddComponent<CanvasManager>()->m_CanvasEntities = {start};
    });
}

void ClickNext() { engine::GameObject::Find("Canvas/Next")->GetComponent<OnButtonClickLoadScene>()->OnClick(); }

GameLevelManager& Manager() { return *ZimraSDK::Instance()->GetManager<GameLevelManager>(); }

int BuiltCorn() { return Manager().CurrentLevelConfig()->cornCount; }

struct Session : World {
    explicit Session(const std::filesystem::path& folder) : World(folder) { RegisterScenes(); }
};

TEST(LevelFlow, CompletedLevelIsBuiltNextAndItsRecordReachesTheDisk) {
    DataFolder folder;
    {
        Session session(folder.Path());
        engine::SceneManager::LoadScene("Splash");
        session.driver.Seconds(0.4f);
        EXPECT_EQ(engine::SceneManager::GetActiveScene()->Name(), "Splash");
        session.driver.Seconds(0.2f);
        ASSERT_EQ(engine::SceneManager::GetActiveScene()->Name(), "Level");
        EXPECT_EQ(BuiltCorn(), 100);  // level 1 on first launch

        // The next button in the middle of a level replays it.
        session.driver.Frames(3);
        CanvasManager::Instance()->_Handle_Button_Next();
        session.driver.Frame();
        EXPECT_EQ(BuiltCorn(), 100);

        ZimraSDK::Instance()->Controller()->CompleteLevel(true, 0);
        ClickNext();  // the end screen's button
        session.driver.Frame();
        EXPECT_EQ(BuiltCorn(), 200);
        EXPECT_EQ(Manager().CurrentLevelNumber(), 2);
        EXPECT_EQ(engine::FindObjectsOfType<ZimraSDK>().size(), 1u);  // the reload's second root stepped aside
        EXPECT_EQ(engine::FindObjectsOfType<engine::ui::Canvas>().size(), 1u);

        ZimraSDK::Instance()->Controller()->CompleteLevel(true, 0);
        session.engine.SendApplicationFocus(false);
        EXPECT_EQ(session.Progressions(), (std::vector<std::string>{"start Level-1", "start Level-1", "complete Level-1",
                                                                    "start Level-2", "complete Level-2"}));
    }
    // A new run reads the record from disk and builds the level after.
    Session next(folder.Path());
    engine::SceneManager::LoadScene("Level");
    EXPECT_EQ(Manager().CurrentLevelNumber(), 3);
    EXPECT_EQ(BuiltCorn(), 300);
}

} // namespace
