// Level choice, reports and saved records of the two controller kinds.
#include <functional>

#include "LevelTestWorld.h"
#include "zimra/levels/GameLevelManager.h"
#include "zimra/levels/HCController.h"
#include "zimra/levels/HCControllerWithNavmesh.h"
#include "zimra/levels/NavMeshAsset.h"

using namespace levelstest;

namespace {

// Shared ground for both kinds of controller: two scenes, an SDK root, a log of level-loaded
// events and helpers that write the saved level directly. A test saves a level number, loads the
// scene and looks at what was built and reported.
class Controllers : public ::testing::Test, public World {
protected:
    EventLog events;
    GameLevelManager* manager = nullptr;
    DBManager* db = nullptr;

    Controllers() {
        // Both scenes are empty, so a "Level" object found later was made by a controller. "Menu"
        // is there as a scene the controllers do not handle.
        engine::SceneManager::AddToBuildList("Level", [](engine::Scene&) {});
        engine::SceneManager::AddToBuildList("Menu", [](engine::Scene&) {});
    }

    // An SDK root, with a GameLevelManager using the given settings record
    // unless it is null.
    void MakeRoot(const char* settingsFile) {
        ZimraSDK::Build([&](ZimraSDK& root) {
            root.m_InitOnAwake = true;
            root.AddManagerOfType<DBManager>();
            root.AddManagerOfType<EventManager>();
            // With null there is no level manager, which leaves the SDK's controller to be
            // supplied by an object created later.
            if (settingsFile) {
                manager = root.AddManagerOfType<GameLevelManager>();
                manager->Configure(*engine::Assets::Load<GameLevelManager::Settings>(settingsFile));
            }
            root.RefreshManagersList();
        });
        db = ZimraSDK::Instance()->GetManager<DBManager>();
        // Listening starts once the root is built, so the counts cover the scene loads that
        // follow.
        events.Listen(*ZimraSDK::Instance()->GetManager<EventManager>(), Bindings::Events::OnLevelLoaded);
    }

    // Goes straight to the database; the manager picks the record up at the next scene load.
    void SaveGameLevel(int level, int attempt) {
        db->SetPayload(GameLevelManager::DB_KEY, GameLevelManager::Payload{level, attempt});
    }
    GameLevelManager::Payload SavedGameLevel() const {
        // Levels start at 1, so a zero means that nothing was saved.
        return db->GetPayload(GameLevelManager::DB_KEY, GameLevelManager::Payload{0, 0});
    }
    void LoadLevelScene() { engine::SceneManager::LoadScene("Level"); }
};

TEST_F(Controllers, GameLevelManagerPlaysTheSavedLevelLoopingFromItsSetting) {
    MakeRoot("levels/level_flow.json");  // 3 levels, loop from 2
    LoadLevelScene();  // first launch: level 1, attempt 1
    EXPECT_FALSE(db->HasKey(GameLevelManager::DB_KEY));  // building saves nothing
    EXPECT_EQ(manager->CurrentLevelNumber(), 1);
    EXPECT_EQ(manager->AttemptNumber(), 1);
    EXPECT_EQ(manager->CurrentLevelConfig()->cornCount, 100);
    EXPECT_EQ(ZimraSDK::Instance()->Controller(), manager);
    ASSERT_EQ(events.Count(Bindings::Events::OnLevelLoaded), 1);
    // The cast throws if the event carries anything but a transform pointer, so it checks the type
    // as well. The manager sends the root of the level it has already built.
    auto* root = std::any_cast<engine::Transform*>(events.seen[0].second);
    EXPECT_EQ(root, engine::GameObject::Find("Level")->GetTransform());

    // Looping from 2 over 3 levels repeats the entries 2 and 3. Level 4 therefore plays entry 2
    // with 200, level 5 entry 3 with 300, and level 6 is back at entry 2.
    const std::pair<int, int> cases[] = {{3, 300}, {4, 200}, {5, 300}, {6, 200}};  // level -> cornCount of its entry
    for (auto [level, corn] : cases) {
        SaveGameLevel(level, 1);
        LoadLevelScene();
        EXPECT_EQ(manager->CurrentLevelConfig()->cornCount, corn) << "level " << level;
    }
    // Reports name the level the player has reached, not the entry it loops to: level 4 reports as
    // Level-4 although it plays entry 2.
    EXPECT_EQ(Progressions(), (std::vector<std::string>{"start Level-1", "start Level-3", "start Level-4",
                                                        "start Level-5", "start Level-6"}));
    EXPECT_EQ(manager->CurrencyCollectedInLevel(), 100);

    // Scenes it does not handle build nothing and leave the record as read.
    engine::SceneManager::LoadScene("Menu");
    EXPECT_EQ(engine::GameObject::Find("Level"), nullptr);
    // One event from the first load and four from the loop; the menu added none.
    EXPECT_EQ(events.Count(Bindings::Events::OnLevelLoaded), 5);
}

TEST_F(Controllers, GameLevelManagerLoopsFromTheFirstLevelByDefault) {
    MakeRoot("levels/level_flow_default_loop.json");
    EXPECT_EQ(manager->m_LevelsToLoopFrom, 1);
    // Looping from 1 repeats all three entries: level 4 plays entry 1, level 9 is five steps on
    // and plays entry 3, and level 10 plays entry 1 again.
    const std::pair<int, int> cases[] = {{4, 100}, {5, 200}, {9, 300}, {10, 100}};
    for (auto [level, corn] : cases) {
        SaveGameLevel(level, 1);
        LoadLevelScene();
        EXPECT_EQ(manager->CurrentLevelConfig()->cornCount, corn) << "level " << level;
    }
}

TEST_F(Controllers, GameLevelManagerCountsAttemptsAndAdvancesOnSuccess) {
    MakeRoot("levels/level_flow.json");
    SaveGameLevel(2, 1);
    LoadLevelScene();
    manager->CompleteLevel(false, 0);
    EXPECT_EQ(SavedGameLevel().AtteptNumber, 2);
    LoadLevelScene();  // the same level again
    EXPECT_EQ(manager->CurrentLevelConfig()->cornCount, 200);
    // No reload comes between this failure and the success, yet both are reported. The failure
    // raises the attempt number from 2 to 3, and the success then moves the level on without
    // resetting it.
    manager->CompleteLevel(false, 0);
    manager->CompleteLevel(true, 55);
    EXPECT_EQ(SavedGameLevel().CurrentLevelNumber, 3);
    EXPECT_EQ(SavedGameLevel().AtteptNumber, 3);  // kept on the next level
    LoadLevelScene();
    EXPECT_EQ(manager->CurrentLevelNumber(), 3);
    // Loading the next level puts the amount at 100; the 55 from the completed level is not
    // carried over.
    EXPECT_EQ(manager->CurrencyCollectedInLevel(), 100);
    EXPECT_EQ(Progressions(), (std::vector<std::string>{"start Level-2", "fail Level-2", "start Level-2",
                                                        "fail Level-2", "complete Level-2", "start Level-3"}));
}

TEST_F(Controllers, GameLevelManagerOverrideBuildsWithoutAStartReport) {
    MakeRoot("levels/level_flow.json");
    manager->m_OverrideLevelConfig = engine::Assets::Load<HCLevelConfig>("levels/level3.json");
    SaveGameLevel(1, 1);
    LoadLevelScene();
    // 300 is the count of the override, while the saved level is 1 and would give 100.
    EXPECT_EQ(manager->CurrentLevelConfig()->cornCount, 300);
    EXPECT_EQ(events.Count(Bindings::Events::OnLevelLoaded), 1);
    EXPECT_EQ(ZimraSDK::Instance()->Controller(), manager);
    manager->CompleteLevel(true, 0);
    // The override changes what is built, not the progress: success still moves the saved level
    // from 1 to 2.
    EXPECT_EQ(SavedGameLevel().CurrentLevelNumber, 2);
    EXPECT_EQ(Progressions(), (std::vector<std::string>{"complete Level-1"}));
}

// ---------------------------------------------------------------------------

class HCControllers : public Controllers {
protected:
    HCController* controller = nullptr;

    // No level manager is wanted here, because these tests create their controller as a scene
    // object.
    HCControllers() { MakeRoot(nullptr); }

    // Five configurations told apart by their kernel count (1..5).
    static std::vector<std::shared_ptr<const HCLevelConfig>> FiveLevels() {
        std::vector<std::shared_ptr<const HCLevelConfig>> levels;
        for (int i = 1; i <= 5; ++i) {
            // Loaded configs are const and may be shared, so each level gets its own copy to
            // change.
            auto config = std::make_shared<HCLevelConfig>(*engine::Assets::Load<HCLevelConfig>("levels/level1.json"));
            config->cornCount = i;
            levels.push_back(config);
        }
        return levels;
    }

    // The author function runs before the deferred awake, so its settings are in place by the time
    // the controller starts up.
    void MakeController(const std::function<void(HCController&)>& author = {}) {
        engine::Engine::DeferAwakeScope awakes;
        controller = engine::GameObject::Create("HCController")->AddComponent<HCController>();
        controller->m_GameConfig = engine::Assets::Load<GameConfig>("levels/game_config.json");
        controller->m_ScenesToHandleLoad = {"Level"};
        controller->m_LevelConfigs = FiveLevels();
        if (author) author(*controller);
    }
    void SaveHC(int level) { db->SetPayload(HCController::DEFAULT_HC_CONTROLLER_PAYLOAD_KEY, HCController::Payload{level}); }
    // Falls back to 0, which is not a level number, when there is no record.
    int SavedHC() const {
        return db->GetPayload(HCController::DEFAULT_HC_CONTROLLER_PAYLOAD_KEY, HCController::Payload{0}).CurrentLevelNumber;
    }
    int Built() const { return controller->CurrentLevelConfig()->cornCount; }
};

TEST_F(HCControllers, LoopFromTwoByDefault) {
    MakeController();
    EXPECT_EQ(ZimraSDK::Instance()->Controller(), controller);  // registered on creation
    EXPECT_EQ(controller->LevelsToLoopFrom(), 2);
    // Looping from 2 over 5 levels repeats the four entries 2 to 5: level 6 plays entry 2, level 9
    // entry 5, and level 10 starts the round again at 2.
    const std::pair<int, int> cases[] = {{1, 1}, {5, 5}, {6, 2}, {9, 5}, {10, 2}};
    for (auto [level, entry] : cases) {
        SaveHC(level);
        LoadLevelScene();
        EXPECT_EQ(Built(), entry) << "level " << level;
    }
}

TEST_F(HCControllers, OverrideIndexPlaysThatLevelButNeverLowersTheSavedOne) {
    MakeController([](HCController& c) { c.m_OverrideLevelIndex = 3; });
    SaveHC(7);
    LoadLevelScene();
    // The index counts from 1, so 3 builds the third configuration.
    EXPECT_EQ(Built(), 3);
    EXPECT_EQ(controller->CurrentLevelNumber(), 3);
    controller->CompleteLevel(true, 12);
    // The number in memory moves on from the level played, 3 to 4. The saved one keeps the larger
    // of 7 and 4.
    EXPECT_EQ(controller->CurrentLevelNumber(), 4);
    EXPECT_EQ(controller->CurrencyCollectedInLevel(), 12);
    EXPECT_EQ(SavedHC(), 7);  // not 4
    // The start report named the saved number, the success the one played.
    EXPECT_EQ(Progressions(), (std::vector<std::string>{"start Level-7", "complete Level-3"}));

    // A negative index turns the override off, so the saved level 7 is played and success raises
    // the record to 8.
    controller->m_OverrideLevelIndex = -1;
    LoadLevelScene();
    controller->CompleteLevel(true, 0);
    EXPECT_EQ(SavedHC(), 8);
}

TEST_F(HCControllers, FailureSavesNothingAndSuccessSavesTheNextLevel) {
    MakeController();
    LoadLevelScene();
    controller->CompleteLevel(false, 30);
    // Not even the starting level is written: the key appears with the first success.
    EXPECT_FALSE(db->HasKey(HCController::DEFAULT_HC_CONTROLLER_PAYLOAD_KEY));
    // The 30 passed along with a failure is not credited.
    EXPECT_EQ(controller->CurrencyCollectedInLevel(), 0);
    controller->CompleteLevel(true, 30);
    EXPECT_EQ(SavedHC(), 2);
    EXPECT_EQ(Progressions(), (std::vector<std::string>{"start Level-1", "fail Level-1", "complete Level-1"}));
}

TEST_F(HCControllers, OverrideConfigurationWins) {
    MakeController([](HCController& c) {
        c.m_OverrideLevelIndex = 2;
        c.m_OverrideLevelConfig = engine::Assets::Load<HCLevelConfig>("levels/level3.json");
    });
    LoadLevelScene();
    // The listed levels have counts from 1 to 5, so 300 can only come from the override.
    EXPECT_EQ(Built(), 300);
    EXPECT_EQ(controller->CurrentLevelNumber(), 1);  // the index is not applied under an override config
}

TEST_F(HCControllers, LevelLoadedComesFirstWithoutArgumentAndTheSplineFollows) {
    MakeController();
    // Both flags start at the opposite of what is expected, so the test also fails if the listener
    // is never called.
    bool levelExisted = true;
    bool hadArgument = true;
    ZimraSDK::Instance()->GetManager<EventManager>()->StartListening(
        Bindings::Events::OnLevelLoaded, ZimraEvent::Listener::Of(this, &levelExisted, [&](const EventData& data) {
            levelExisted = engine::GameObject::Find("Level") != nullptr;
            hadArgument = data.has_value();
        }));
    LoadLevelScene();
    // The event goes out before the level is built and carries no data, whereas GameLevelManager
    // sends it afterwards with the level's root.
    EXPECT_FALSE(levelExisted);
    EXPECT_FALSE(hadArgument);
    ASSERT_TRUE(controller->LevelSpline);
    // The spline belongs to the level's root object, so it is replaced with each level.
    EXPECT_EQ(controller->LevelSpline->GetGameObject(), engine::GameObject::Find("Level"));
    EXPECT_EQ(controller->LevelSpline->PointCount(), 7u);
}

// ---------------------------------------------------------------------------

struct Fault {
    // A label for the trace, which tells the cases apart when one fails.
    const char* name;
    std::function<void()> load;
    // Searched for inside the error text, so part of a message is enough; the last case gives just
    // the path of the setting.
    const char* message;
};

// Runs the controller that also manages navigation data, on two floors set so far apart that a
// point on one cannot be mistaken for the other.
class NavControllers : public Controllers {
protected:
    HCControllerWithNavmesh* controller = nullptr;

    NavControllers() { MakeRoot(nullptr); }

    // Level 1 stands on floor A (around the origin), level 2 on floor B
    // (around x = 100), level 3 has no navigation data.
    void MakeController(const char* gameConfig = "levels/game_config_nav.json") {
        engine::Engine::DeferAwakeScope awakes;
        controller = engine::GameObject::Create("HCControllerWithNavmesh")->AddComponent<HCControllerWithNavmesh>();
        controller->m_GameConfig = engine::Assets::Load<GameConfig>(gameConfig);
        controller->m_ScenesToHandleLoad = {"Level"};
        controller->m_LevelsToLoopFrom = 1;
        // The order matters: the position in this list is the level number that Play takes.
        for (const char* level : {"levels/level_nav_a.json", "levels/level_nav_b.json", "levels/level1.json"})
            controller->m_LevelConfigs.push_back(engine::Assets::Load<HCLevelConfig>(level));
    }
    // The number has to be saved first, because the scene load reads it to choose the level.
    void Play(int level) {
        db->SetPayload(HCController::DEFAULT_HC_CONTROLLER_PAYLOAD_KEY, HCController::Payload{level});
        LoadLevelScene();
    }
    // Looks for the mesh within 1 unit. The test points float 0.3 above their floor, and the
    // floors are about 100 apart, so a hit tells which floor is loaded.
    static bool OnMesh(const engine::Vector3& at) {
        engine::NavMeshHit hit;
        return engine::NavMesh::SamplePosition(at, hit, 1.0f);
    }
    // Loads the floor's data without a controller, for tests that need a piece the controller did
    // not add.
    static std::shared_ptr<const engine::NavMeshData> FloorA() {
        return engine::Assets::Load<NavMeshAsset>("levels/nav/floor_a.json")->Data();
    }
};

// Both points have the same offset from the middle of their floor, 2 along x and z.
const engine::Vector3 ON_FLOOR_A{2, 0.3f, 2};
const engine::Vector3 ON_FLOOR_B{102, 0.3f, 2};

TEST_F(NavControllers, EachBuildLeavesOnlyTheDataOfTheLevelBuilt) {
    MakeController();
    // It is the controller every lookup finds, and it gets the level spline.
    EXPECT_EQ(ZimraSDK::Instance()->Controller(), controller);
    EXPECT_EQ(HCController::Instance(), controller);

    engine::NavMesh::AddNavMeshData(FloorA());  // someone else's piece goes too
    Play(1);
    // The count is what shows that the foreign piece has gone. It covers the same floor as level
    // 1, so sampling a point would succeed either way.
    EXPECT_EQ(engine::NavMesh::DataCount(), 1);
    EXPECT_TRUE(controller->NavMeshHandle().Valid());
    EXPECT_TRUE(OnMesh(ON_FLOOR_A));
    ASSERT_TRUE(controller->LevelSpline);

    Play(2);
    EXPECT_EQ(engine::NavMesh::DataCount(), 1);
    EXPECT_TRUE(OnMesh(ON_FLOOR_B));
    EXPECT_FALSE(OnMesh(ON_FLOOR_A));

    // The previous level's data must go even when there is nothing to put in its place.
    Play(3);  // no data of its own
    EXPECT_EQ(engine::NavMesh::DataCount(), 0);
    EXPECT_FALSE(controller->NavMeshHandle().Valid());
}

TEST_F(NavControllers, OverrideBuildsStandOnTheirOwnData) {
    MakeController();
    // Level 1 is saved but level 2 is built, so the navigation data has to follow the level built.
    controller->m_OverrideLevelIndex = 2;
    Play(1);
    EXPECT_EQ(controller->CurrentLevelConfig()->cornCount, 2);
    EXPECT_TRUE(OnMesh(ON_FLOOR_B));
    EXPECT_FALSE(OnMesh(ON_FLOOR_A));

    controller->m_OverrideLevelIndex = -1;
    controller->m_OverrideLevelConfig = engine::Assets::Load<HCLevelConfig>("levels/level_nav_a.json");
    // The reverse case: level 2 is saved, but the override config brings floor A.
    Play(2);
    EXPECT_TRUE(OnMesh(ON_FLOOR_A));
    EXPECT_FALSE(OnMesh(ON_FLOOR_B));
}

TEST_F(NavControllers, WithoutNavmeshGenerationNothingIsTouched) {
    MakeController("levels/game_config.json");
    // The handle is kept because the controller will leave this piece alone and the test has to
    // remove it itself.
    engine::NavMeshDataInstance other = engine::NavMesh::AddNavMeshData(FloorA());
    Play(2);
    // The one piece counted is the foreign one: with generation off, the controller neither clears
    // the mesh nor adds the floor of level 2.
    EXPECT_EQ(engine::NavMesh::DataCount(), 1);
    EXPECT_FALSE(controller->NavMeshHandle().Valid());
    EXPECT_FALSE(OnMesh(ON_FLOOR_B));
    engine::NavMesh::RemoveNavMeshData(other);
}

TEST_F(NavControllers, DestroyingTheControllerRemovesOnlyItsData) {
    MakeController();
    Play(2);
    // Added after the level is built, since a build would clear it away.
    engine::NavMesh::AddNavMeshData(FloorA());
    ASSERT_EQ(engine::NavMesh::DataCount(), 2);
    // Takes effect at once, so the mesh can be checked without running a frame.
    engine::DestroyImmediate(controller->GetGameObject());
    EXPECT_EQ(engine::NavMesh::DataCount(), 1);
    EXPECT_FALSE(OnMesh(ON_FLOOR_B));
    EXPECT_TRUE(OnMesh(ON_FLOOR_A));
}

TEST_F(NavControllers, BrokenNavigationDataIsRefusedAtLoad) {
    // Returns a function that parses the text when called, so the error is raised inside the
    // loop's try block and not while the table is being filled. The name "nav.json" is what the
    // messages begin with.
    auto read = [](const char* text) { return [text] { engine::AssetArchive::ReadText<NavMeshAsset>(text, "nav.json"); }; };
    // The first case goes through a level file, so its message chains the level's path, the field
    // and the navigation file's own error. The others parse short texts. The steep triangle climbs
    // 40 over a width of 4, about 84 degrees, and the wall has x = 0 at all three corners, so from
    // above it is just a line.
    const Fault faults[] = {
        {"nothing walkable survives", [] { engine::Assets::Load<HCLevelConfig>("levels/level_bad_nav.json"); },
         "levels/level_bad_nav.json: NavMeshData: cannot load \"levels/nav/too_small.json\": "
         "levels/nav/too_small.json: boxes: builds no navigation mesh"},
        {"no geometry", read(R"({"settings": {"agentRadius": 0.3}})"), "nav.json: boxes: no walkable geometry"},
        {"too steep", read(R"({"vertices": [[0, 0, 0], [4, 40, 0], [0, 0, 4]], "triangles": [0, 1, 2]})"),
         "nav.json: triangles: builds no navigation mesh"},
        {"a lone wall", read(R"({"vertices": [[0, 0, 0], [0, 10, 0], [0, 0, 10]], "triangles": [0, 1, 2]})"),
         "nav.json: triangles: covers no area seen from above"},
        {"index past the vertices", read(R"({"vertices": [[0, 0, 0], [1, 0, 0], [0, 0, 1]], "triangles": [0, 1, 3]})"),
         "nav.json: triangles[2]: vertex index 3 is outside 0..2"},
        {"unfinished triangle", read(R"({"vertices": [[0, 0, 0], [1, 0, 0]], "triangles": [0, 1]})"),
         "nav.json: triangles: needs three vertex indices per triangle"},
        {"flat box", read(R"({"boxes": [{"center": [0, 0, 0], "size": [4, 0, 4]}]})"),
         "nav.json: boxes[0].size: every side must be above 0"},
        {"bad setting", read(R"({"settings": {"agentSlope": 120}, "boxes": [{"center": [0, 0, 0], "size": [4, 1, 4]}]})"),
         "nav.json: settings.agentSlope:"},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        try {
            fault.load();
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "loaded without an error";
        } catch (const engine::AssetError& e) {
            EXPECT_NE(std::string(e.what()).find(fault.message), std::string::npos) << e.what();
        }
    }
}

} // namespace
