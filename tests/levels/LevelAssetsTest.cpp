// Level configuration assets: loading, cross-file references and the faults
// refused at load.
#include <functional>

#include "LevelTestWorld.h"
#include "zimra/levels/BaseGameController.h"
#include "zimra/levels/GameLevelManager.h"
#include "zimra/levels/HCController.h"
#include "zimra/levels/LevelListSO.h"
#include "zimra/levels/LevelLoop.h"

using namespace levelstest;

namespace {

// Loads level assets from fixture files and from JSON written inline, then checks the objects that
// come out and the wording of each refusal. The fixture class inherits World, so the environment
// is set up before a test body runs and torn down after it. Bad inputs are rows of a table whose
// loads are deferred as closures, so one loop can run them and compare the error text. Two further
// tests leave loading mostly aside: one follows a GameConfig through edits of its ObjectDB, the
// other checks the arithmetic that maps a level number onto a finite list.
class LevelAssets : public ::testing::Test, public World {};

TEST_F(LevelAssets, FixturesLoadWithSharedReferences) {
    auto flow = engine::Assets::Load<GameLevelManager::Settings>("levels/level_flow.json");
    ASSERT_TRUE(flow->m_LevelListSO);
    const auto& levels = flow->m_LevelListSO->Levels;
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_EQ(levels[2]->cornCount, 300);
    EXPECT_EQ(levels[0]->cornPool, "Corn1");
    EXPECT_EQ(levels[0]->LevelObjectConfigurations.size(), 2u);
    EXPECT_EQ(levels[0]->LevelObjectConfigurations[1].Scale, engine::Vector3(1, 1, 1));
    // Counted from 1, unlike the vector indices above: 2 means the loop restarts at levels[1].
    EXPECT_EQ(flow->m_LevelsToLoopFrom, 2);
    // One GameConfig object behind every reference to its file.
    EXPECT_EQ(levels[0]->GameConfig(), flow->m_GameConfig.Get());
    // The lookup works here although the test never calls Init on the loaded config, unlike one
    // built by hand.
    EXPECT_EQ(flow->m_GameConfig->GetPrefabFor("Tray"), "TrayObject");
    EXPECT_FALSE(flow->m_GameConfig->NeedNavmeshInLevelGeneration);

    auto hc = engine::Assets::Load<HCController::Settings>("levels/hc_controller.json");
    EXPECT_EQ(hc->m_LevelsToLoopFrom, 2);
    EXPECT_EQ(hc->m_OverrideLevelIndex, -1);
    EXPECT_EQ(hc->m_LevelConfigs.size(), 3u);
}

// One row of the table: the name labels a failure, the closure performs the load, and the message
// is a fragment that has to occur somewhere in the error text.
struct Fault {
    const char* name;
    std::function<void()> load;
    const char* message;
};

// Wraps a read of inline JSON as type T so that it runs only when the loop calls it; thrown while
// the table is being built, the error would miss the try block. The closure keeps the pointer, not
// a copy of the text, so callers must pass something that outlives it, such as a string literal.
template <class T>
std::function<void()> Read(const char* text) {
    return [text] { engine::AssetArchive::ReadText<T>(text, "test.json"); };
}

TEST_F(LevelAssets, FaultsAreRefusedAtLoadWithFileAndField) {
    // Messages that stop at a colon pin down the file and field but leave the reason's wording
    // free.
    const Fault faults[] = {
        {"unknown template in ObjectDB",
         Read<GameConfig>(R"({"ObjectDB": [{"ObjectKey": "Coin", "Prefab": "Nope"}]})"),
         "test.json: ObjectDB[0].Prefab: unknown template \"Nope\""},
        {"wrong field type", Read<HCLevelConfig>(R"({"cornCount": "many"})"), "test.json: cornCount: expected an integer"},
        {"unknown segment template", Read<HCLevelConfig>(R"({"LevelObjectConfigurations": [{"LevelObject": "Missing"}]})"),
         "test.json: LevelObjectConfigurations[0].LevelObject: unknown template \"Missing\""},
        {"missing referenced file", Read<HCLevelConfig>(R"({"m_GameConfig": "levels/none.json"})"),
         "test.json: m_GameConfig: cannot load \"levels/none.json\""},
        {"fault inside a referenced file", Read<LevelListSO>(R"({"Levels": ["levels/bad_level.json"]})"),
         "Levels[0]: cannot load \"levels/bad_level.json\": levels/bad_level.json: cornPerFrame:"},
        {"empty level entry", Read<LevelListSO>(R"({"Levels": ["levels/level1.json", null]})"),
         "test.json: Levels[1]: empty entry"},
        {"empty level list", Read<LevelListSO>(R"({"Levels": []})"), "test.json: Levels:"},
        // Counts are bounded where they are read: more kernels than the physics
        // world holds, or a batch loop of two billion spawns.
        {"40,000 kernels", Read<HCLevelConfig>(R"({"cornCount": 40000})"), "test.json: cornCount:"},
        {"a huge batch", Read<HCLevelConfig>(R"({"cornPerFrame": 2147483647})"), "test.json: cornPerFrame:"},
        {"a count beyond int", Read<HCLevelConfig>(R"({"cornCount": 1e12})"), "test.json: cornCount:"},
        {"nested a hundred thousand deep", [] {
             // The text is computed, so it is built inside the closure rather than handed to Read,
             // which would keep only a pointer to it. The brackets balance, leaving depth as the
             // thing to refuse.
             const std::string deep = "{\"cornCount\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
             engine::AssetArchive::ReadText<HCLevelConfig>(deep, "test.json");
         }, "test.json: malformed JSON: nested deeper than 64 levels"},
        {"loop-from past the list",
         Read<GameLevelManager::Settings>(R"({"m_GameConfig": "levels/game_config.json",
             "m_LevelListSO": "levels/level_list.json", "m_LevelsToLoopFrom": 4})"),
         "test.json: m_LevelsToLoopFrom: the level to loop from (4) must lie in 1..3"},
        {"loop-from below 1",
         Read<GameLevelManager::Settings>(R"({"m_GameConfig": "levels/game_config.json",
             "m_LevelListSO": "levels/level_list.json", "m_LevelsToLoopFrom": 0})"),
         "test.json: m_LevelsToLoopFrom: the level to loop from (0) must lie in 1..3"},
        {"controller default loop-from 2 with one level",
         Read<HCController::Settings>(R"({"m_GameConfig": "levels/game_config.json",
             "m_LevelConfigs": ["levels/level1.json"]})"),
         "test.json: m_LevelsToLoopFrom: the level to loop from (2) must lie in 1..1"},
        {"override index 0", Read<HCController::Settings>(R"({"m_GameConfig": "levels/game_config.json",
             "m_LevelsToLoopFrom": 1, "m_OverrideLevelIndex": 0, "m_LevelConfigs": ["levels/level1.json"]})"),
         "test.json: m_OverrideLevelIndex:"},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        try {
            fault.load();
            // Records a failure without leaving the test, so the remaining rows still run.
            ADD_FAILURE() << "loaded without an error";
        } catch (const engine::AssetError& e) {
            // A substring match, because nested faults put further context around the fragment. An
            // exception of another type is not caught here and fails the test.
            EXPECT_NE(std::string(e.what()).find(fault.message), std::string::npos) << e.what();
        }
    }
}

// Lookups answer from what the last Init saw, not from ObjectDB as it stands, so each edit needs
// another Init before it shows.
TEST_F(LevelAssets, GameConfigLookupFollowsInit) {
    GameConfig config;
    config.ObjectDB = {{"Coin", "CoinObject"}, {"Coin", "TrayObject"}};
    config.Init();
    EXPECT_EQ(config.GetPrefabFor("Coin"), "TrayObject");  // the later entry wins

    config.AddToObjectDB({"Coin", "CoinObject"});
    // Adding a key that is already listed does not grow the list: it still holds the two Coin
    // entries from above.
    EXPECT_EQ(config.ObjectDB.size(), 2u);
    config.AddToObjectDB({"Tray", "TrayObject"});
    EXPECT_EQ(config.ObjectDB.size(), 3u);
    // The Tray entry is in ObjectDB by now, yet the lookup throws until Init runs again.
    EXPECT_THROW(config.GetPrefabFor("Tray"), std::out_of_range);
    config.Init();
    EXPECT_EQ(config.GetPrefabFor("Tray"), "TrayObject");

    auto loaded = engine::Assets::Load<GameConfig>("levels/game_config.json");
    try {
        loaded->GetPrefabFor("Ghost");
        ADD_FAILURE();
    } catch (const std::out_of_range& e) {
        // A config loaded from a file names that file in the error, which tells the reader which
        // asset lacks the key.
        EXPECT_STREQ(e.what(), "levels/game_config.json: no ObjectDB entry for the object key \"Ghost\"");
    }
}

TEST(LevelLoopRule, RefusesListsThatCannotWrap) {
    // The arguments are level number, list size and the level to loop from, both levels counted
    // from 1, while the result is a 0-based index. Level 11 is the first one past a list of 10, so
    // it lands on the loop start: index 0 for 1, index 2 for 3.
    EXPECT_EQ(LevelLoop::IndexFor(11, 10, 1, "t"), 0u);
    EXPECT_EQ(LevelLoop::IndexFor(11, 10, 3, "t"), 2u);
    // Looping from the last entry repeats that entry alone, so level 7 of a 5-level list gives
    // index 4, as level 6 would.
    EXPECT_EQ(LevelLoop::IndexFor(7, 5, 5, "t"), 4u);
    // Three refusals: an empty list, a loop start beyond the list (4 of 3), and a level number
    // below 1.
    EXPECT_THROW(LevelLoop::IndexFor(1, 0, 1, "t"), std::invalid_argument);
    EXPECT_THROW(LevelLoop::IndexFor(1, 3, 4, "t"), std::invalid_argument);
    EXPECT_THROW(LevelLoop::IndexFor(0, 3, 1, "t"), std::invalid_argument);
}

} // namespace
