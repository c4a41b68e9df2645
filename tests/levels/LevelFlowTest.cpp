// The whole road of a level through the real scene flow: splash, level scene
// with its SDK root, build from JSON assets, completion, reload, and the
// record on disk.
#include <fstream>
#include <limits>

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
    // The builders are only stored here and run when their scene is loaded, so the level scene's
    // objects are created afresh on each reload.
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
        // The object names matter: ClickNext finds this button by the path "Canvas/Next".
        engine::GameObject* next = engine::GameObject::Create<engine::ui::RectTransform>("Next", canvas->GetTransform());
        next->AddComponent<engine::ui::Button>();
        next->AddComponent<OnButtonClickLoadScene>();
        auto* start = engine::GameObject::Create<engine::ui::RectTransform>("Start", canvas->GetTransform())
                          ->AddComponent<CanvasEntity>();
        engine::GameObject::Create("CanvasManager")->AddComponent<CanvasManager>()->m_CanvasEntities = {start};
    });
}

// Calls the handler directly, without simulating pointer input. The button is looked up on every
// call because a scene reload replaces it, and a scene holding it must be loaded.
void ClickNext() { engine::GameObject::Find("Canvas/Next")->GetComponent<OnButtonClickLoadScene>()->OnClick(); }

// Needs a scene that has placed the SDK root with a GameLevelManager, since the result is
// dereferenced unchecked.
GameLevelManager& Manager() { return *ZimraSDK::Instance()->GetManager<GameLevelManager>(); }

// The corn count serves as a fingerprint of the built level: 100, 200 and 300 stand for levels 1,
// 2 and 3.
int BuiltCorn() { return Manager().CurrentLevelConfig()->cornCount; }

// Stands for one run of the program on a given save folder. Ending one session and opening another
// on the same folder plays the part of a restart.
struct Session : World {
    explicit Session(const std::filesystem::path& folder) : World(folder) { RegisterScenes(); }
};

TEST(LevelFlow, CompletedLevelIsBuiltNextAndItsRecordReachesTheDisk) {
    // Declared outside the inner block, so the save folder outlives the first session and is still
    // there for the second.
    DataFolder folder;
    {
        Session session(folder.Path());
        engine::SceneManager::LoadScene("Splash");
        // The splash is still up after 0.4 seconds and gone by 0.6, so the switch to the level
        // scene falls between the two checks.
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

        // Completing moves the record on to level 2, but the next level is built only when the
        // button reloads the scene.
        ZimraSDK::Instance()->Controller()->CompleteLevel(true, 0);
        ClickNext();  // the end screen's button
        session.driver.Frame();
        EXPECT_EQ(BuiltCorn(), 200);
        EXPECT_EQ(Manager().CurrentLevelNumber(), 2);
        EXPECT_EQ(engine::FindObjectsOfType<ZimraSDK>().size(), 1u);  // the reload's second root stepped aside
        EXPECT_EQ(engine::FindObjectsOfType<engine::ui::Canvas>().size(), 1u);

        // Level 2 is completed without a reload, so level 3 is recorded but never started in this
        // session. Focus is then lost before the session ends.
        ZimraSDK::Instance()->Controller()->CompleteLevel(true, 0);
        session.engine.SendApplicationFocus(false);
        // Level 1 is started twice, by the first load and by the replay. The replay itself reports
        // neither a completion nor a failure, and no start of level 3 appears.
        EXPECT_EQ(session.Progressions(), (std::vector<std::string>{"start Level-1", "start Level-1", "complete Level-1",
                                                                    "start Level-2", "complete Level-2"}));
    }
    // A new run reads the record from disk and builds the level after.
    Session next(folder.Path());
    engine::SceneManager::LoadScene("Level");
    // No frame is driven after LoadScene: the record has been read and the level built by the time
    // it returns.
    EXPECT_EQ(Manager().CurrentLevelNumber(), 3);
    EXPECT_EQ(BuiltCorn(), 300);
}

// Writes a whole save file by hand, splicing the record in as raw JSON so that a case can give it
// any shape. The stream is a temporary, so the file is flushed and closed when the statement ends,
// before a session opens it.
void WriteSave(const std::filesystem::path& folder, const std::string& record) {
    std::ofstream(folder / "gameData.es3") << R"({"Dummy": {"__type": "string", "value": "Dummy"},
        "Coins": {"__type": "int", "value": 40}, "GameLevelManager_DB_Key": )" << record << "}";
}

TEST(LevelFlow, ADamagedLevelRecordStartsAtLevelOneAndKeepsTheRestOfTheSave) {
    // Every record is valid JSON, so the fault lies in this one entry and not in the file as a
    // whole. The value beyond int is 2^32 + 2: cut down to 32 bits it would pass for level 2, so
    // it has to be refused rather than narrowed.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"a bare number", "5"},
        {"a record of another type", R"({"__type": "int", "value": 5})"},
        {"null", R"({"__type": "GameLevelManager.Payload", "value": null})"},
        {"a field missing", R"({"__type": "GameLevelManager.Payload", "value": {"CurrentLevelNumber": 3}})"},
        {"a text for the level",
         R"({"__type": "GameLevelManager.Payload", "value": {"CurrentLevelNumber": "3", "AtteptNumber": 1}})"},
        {"level 0", R"({"__type": "GameLevelManager.Payload", "value": {"CurrentLevelNumber": 0, "AtteptNumber": 1}})"},
        {"a negative level",
         R"({"__type": "GameLevelManager.Payload", "value": {"CurrentLevelNumber": -4, "AtteptNumber": 1}})"},
        {"beyond int",
         R"({"__type": "GameLevelManager.Payload", "value": {"CurrentLevelNumber": 4294967298, "AtteptNumber": 1}})"},
        {"attempt 0", R"({"__type": "GameLevelManager.Payload", "value": {"CurrentLevelNumber": 2, "AtteptNumber": 0}})"},
    };
    for (const auto& [name, record] : cases) {
        SCOPED_TRACE(name);
        // A fresh folder for each case, so no record saved by an earlier one can leak in.
        DataFolder folder;
        WriteSave(folder.Path(), record);
        {
            // Created before the session, so warnings raised while the save is being read are
            // captured too.
            engine::LogCapture log;
            Session session(folder.Path());
            engine::SceneManager::LoadScene("Level");
            session.driver.Frame();
            EXPECT_TRUE(session.engine.FatalError().empty()) << session.engine.FatalError();
            EXPECT_EQ(Manager().CurrentLevelNumber(), 1);
            EXPECT_EQ(BuiltCorn(), 100);  // level 1 is built and played
            // Falling back to level 1 is not silent: the warning names the key of the entry that
            // was dropped.
            EXPECT_TRUE(log.Contains("[warning]") && log.Contains("\"GameLevelManager_DB_Key\"")) << log.Text();
            auto* db = ZimraSDK::Instance()->GetManager<DBManager>();
            // The second argument is the fallback, so getting 40 and not 0 shows that the coins
            // were really read from the damaged save.
            EXPECT_EQ(db->GetPayload("Coins", 0), 40);
            // A win on level 1 puts a good record for level 2 in place of the bad one.
            ZimraSDK::Instance()->Controller()->CompleteLevel(true, 0);
            session.engine.SendApplicationFocus(false);
        }
        // The good record replaced the bad one on disk.
        Session next(folder.Path());
        engine::SceneManager::LoadScene("Level");
        EXPECT_EQ(Manager().CurrentLevelNumber(), 2);
        EXPECT_EQ(BuiltCorn(), 200);
    }
}

TEST(LevelFlow, LevelAndAttemptStopAtTheTopOfIntInsteadOfWrapping) {
    DataFolder folder;
    // The level starts one below the largest int and the attempt number right at it, so a single
    // further step would wrap the attempt.
    WriteSave(folder.Path(), R"({"__type": "GameLevelManager.Payload",
                                 "value": {"CurrentLevelNumber": 2147483646, "AtteptNumber": 2147483647}})");
    {
        Session session(folder.Path());
        engine::SceneManager::LoadScene("Level");
        session.driver.Frame();
        auto* controller = ZimraSDK::Instance()->Controller();
        // The first win takes the level to the maximum and the other two must leave it there. The
        // attempt number has to survive these wins as well as the loss that follows.
        for (int i = 0; i < 3; ++i) controller->CompleteLevel(true, 0);
        controller->CompleteLevel(false, 0);
        EXPECT_EQ(Manager().CurrentLevelNumber(), std::numeric_limits<int>::max());
        EXPECT_EQ(Manager().AttemptNumber(), std::numeric_limits<int>::max());
        session.engine.SendApplicationFocus(false);
    }
    // The next start plays that level (the list loops) instead of being stuck.
    engine::LogCapture log;
    Session next(folder.Path());
    engine::SceneManager::LoadScene("Level");
    next.driver.Frame();
    EXPECT_EQ(Manager().CurrentLevelNumber(), std::numeric_limits<int>::max());
    EXPECT_NE(Manager().CurrentLevelConfig(), nullptr);
    // The highest int is a valid record, so unlike the damaged ones it is accepted without a
    // warning.
    EXPECT_FALSE(log.Contains("[warning]")) << log.Text();
}

// Covers two depths of failure: a list that loads but holds an empty entry fails when the level is
// built, while a list that does not load fails the scene's own builder. Either way the engine must
// end up with a fatal error that explains it.
TEST(LevelFlow, ALevelOrSceneThatCannotBeBuiltIsAFatalErrorSayingWhy) {
    struct Case {
        const char* name;
        bool brokenList;  // the level list itself does not load (the scene build fails)
        const char* says;
    };
    for (const Case& c : {Case{"an empty level list entry", false, "Level 1 could not be built: GameLevelManager: level list entry 1 is empty"},
                          Case{"a level file that does not load", true, "Building scene \"BrokenLevel\" failed"}}) {
        SCOPED_TRACE(c.name);
        DataFolder folder;
        Session session(folder.Path());
        session.engine.SetStrict(false);  // the program's own mode: logged, and the host stops
        engine::LogCapture log;
        // Copied so that the builder, which is stored in the build list and run later, holds its
        // own value and does not refer back to the loop variable.
        const bool brokenList = c.brokenList;
        engine::SceneManager::AddToBuildList("BrokenLevel", [brokenList](engine::Scene&) {
            ZimraSDK::Build([brokenList](ZimraSDK& root) {
                root.m_InitOnAwake = true;
                root.AddManagerOfType<DBManager>();
                root.AddManagerOfType<EventManager>();
                auto* levels = root.AddManagerOfType<GameLevelManager>();
                // Starts from the working settings; the lines below then replace the parts that
                // each case needs to differ.
                levels->Configure(*engine::Assets::Load<GameLevelManager::Settings>("levels/level_flow.json"));
                levels->m_ScenesToHandleLoad = {"BrokenLevel"};
                // The list made below has a single entry, so the loop start of 2 from the settings
                // file would lie outside it and hide the fault under test.
                levels->m_LevelsToLoopFrom = 1;
                if (brokenList) {
                    // The load throws inside the scene builder, so the error reported is about
                    // building the scene, not about a level.
                    levels->m_LevelListSO = engine::Assets::Load<LevelListSO>("levels/list_with_bad_level.json");
                } else {
                    // Built in memory because reading a list from JSON already refuses an empty
                    // entry. Resizing to 1 leaves exactly one entry that points to no level.
                    auto list = std::make_shared<LevelListSO>();
                    list->Levels.resize(1);
                    levels->m_LevelListSO = list;
                }
                root.RefreshManagersList();
            });
        });
        engine::SceneManager::LoadScene("BrokenLevel");
        session.driver.Frame();
        // The fatal text only has to contain the expected part; on a mismatch the captured log is
        // printed with it.
        EXPECT_NE(session.engine.FatalError().find(c.says), std::string::npos)
            << session.engine.FatalError() << "\n" << log.Text();
    }
}

} // namespace
