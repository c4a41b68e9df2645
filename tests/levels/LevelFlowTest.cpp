// The whole road of a level through the real scene flow: splash, level scene
// with its SDK root, build from JSON assets, completion, reload, and the
// record on disk.
#include "LevelTestWorld.h"
#include "zimra/levels/GameLevelManager.h"
#include "zimra/levels/ReloadScene.h"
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
    });
}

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

        session.driver.Frames(3);
        ZimraSDK::Instance()->Controller()->CompleteLevel(true, 0);
        ReloadActiveScene();  // the end screen's button
        session.driver.Frame();
        EXPECT_EQ(BuiltCorn(), 200);
        EXPECT_EQ(Manager().CurrentLevelNumber(), 2);
        EXPECT_EQ(engine::FindObjectsOfType<ZimraSDK>().size(), 1u);  // the reload's second root stepped aside
        ASSERT_EQ(engine::SceneManager::GetActiveScene()->RootGameObjects().size(), 1u);  // just "Level"

        ZimraSDK::Instance()->Controller()->CompleteLevel(true, 0);
        session.engine.SendApplicationFocus(false);
        EXPECT_EQ(session.Progressions(), (std::vector<std::string>{"start Level-1", "complete Level-1",
                                                                    "start Level-2", "complete Level-2"}));
    }
    // A new run reads the record from disk and builds the level after.
    Session next(folder.Path());
    engine::SceneManager::LoadScene("Level");
    EXPECT_EQ(Manager().CurrentLevelNumber(), 3);
    EXPECT_EQ(BuiltCorn(), 300);
}

} // namespace
