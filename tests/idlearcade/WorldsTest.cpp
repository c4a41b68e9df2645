// The idle-arcade controller and the world build: the world choice with
// looping, the saved world number, next / previous, the zone build from the
// dictionary and its chains, and the editor's drag-and-drop keys.
#include <gtest/gtest.h>

#include "IdleWorld.h"
#include "engine/nav/NavMesh.h"
#include "zimra/idlearcade/IdleArcadeController.h"
#include "zimra/idlearcade/IdleArcadeLevelConfig.h"

using namespace idletest;
using Zimra::Tech::IdleArcade::IdleArcadeController;

namespace {

// Only Z1 starts for sale; the others are hidden until a chain opens them. Zones stand 3 apart
// along x, so Z2 is at x = 6.
std::shared_ptr<IdleArcadeLevelConfig> World(int zones) {
    auto config = std::make_shared<IdleArcadeLevelConfig>();
    for (int i = 1; i <= zones; ++i) {
        IdleArcadeLevelConfig::Config z;
        z.Zone = "TestZone";
        z.DefaultState = i == 1 ? IZone::States::AVAILABLE_FOR_UNLOCK : IZone::States::HIDDEN;
        z.LocalPostion = {float(i) * 3, 0, 0};
        config->ZoneDict.insert_or_assign("Z" + std::to_string(i), z);
    }
    return config;
}

// Gives the controller five worlds of growing size and drives it through the saved world number,
// as a scene load would.
class WorldTest : public IdleTest {
protected:
    void SetUp() override {
        IdleTest::SetUp();
        auto game = std::make_shared<GameConfig>();
        game->NeedSplinesInLevelGeneration = false;
        game->NeedNavmeshInLevelGeneration = true;
        controller = IdleArcadeController::Instance();
        controller->m_GameConfig = game;
        // World numbers beyond the fifth go round worlds 3, 4 and 5; the first two are played
        // once.
        controller->m_LevelsToLoopFrom = 3;
        for (int i = 0; i < 5; ++i) {
            // World n has n + 1 zones, so worlds[2] holds Z1 to Z4. Test and controller share the
            // same object: edits made through `worlds` reach the next build, and comparing
            // pointers tells which world was picked.
            worlds.push_back(World(2 + i));
            controller->m_LevelConfigs.push_back(worlds.back());
        }
    }
    // A controller that survived into the next test would have five more configurations pushed
    // onto its list by SetUp, which would shift the looping.
    void TearDown() override { engine::DestroyImmediate(controller->GetGameObject()); }
    void Play(int world) {
        // Saved first because the load takes its world number from the store.
        db->SetPayload(IdleArcadeController::KEY_IDLE_WORLD_PAYLOAD, IdleArcadeController::Payload{world});
        controller->HandleSceneLoadInternal();
    }
    // Reads the store rather than the controller, so a change that was never saved would show.
    int Stored() { return db->GetPayload(IdleArcadeController::KEY_IDLE_WORLD_PAYLOAD, IdleArcadeController::Payload{}).CurrentLevelNumber; }

    IdleArcadeController* controller = nullptr;
    std::vector<std::shared_ptr<IdleArcadeLevelConfig>> worlds;
};

TEST_F(WorldTest, TheWorldNumberPicksItsConfigurationWithLooping) {
    controller->HandleSceneLoadInternal();  // first start: nothing saved
    EXPECT_EQ(controller->CurrentLevelNumber(), 1);
    EXPECT_EQ(controller->CurrentLevelConfig(), worlds[0]);
    // Past the last world the index is 2 + (world - 6) % 3: 6 gives 2, 8 gives 4 and 9 is back at
    // 2. World 3 lies within the list and is simply index 2.
    for (auto [world, index] : {std::pair{6, 2}, {7, 3}, {8, 4}, {9, 2}, {3, 2}}) {
        Play(world);
        EXPECT_EQ(controller->CurrentLevelConfig(), worlds[size_t(index)]) << "world " << world;
    }
    // Nothing of the previous build is left, and no navigation data without a world's own.
    EXPECT_EQ(engine::FindObjectsOfType<ZoneManager>().size(), 1u);
    EXPECT_EQ(engine::NavMesh::DataCount(), 0);
}

TEST_F(WorldTest, CompletingOrMovingChangesTheSavedWorldNeverBelowOne) {
    Play(1);
    controller->GoToPreviousLevel();
    // Going back from world 1 changes neither the controller nor the store.
    EXPECT_EQ(controller->CurrentLevelNumber(), 1);
    EXPECT_EQ(Stored(), 1);
    controller->CompleteLevel(false, 40);
    EXPECT_EQ(controller->CurrentLevelNumber(), 2);
    EXPECT_EQ(controller->CurrencyCollectedInLevel(), 40);
    EXPECT_EQ(Stored(), 2);
    controller->GoToNextLevel();
    EXPECT_EQ(Stored(), 3);
    controller->GoToPreviousLevel();
    EXPECT_EQ(Stored(), 2);
}

TEST_F(WorldTest, ZonesAreBuiltFromTheDictionaryAndChained) {
    auto& w = *worlds[2];  // Z1..Z4
    // The ruleset is given a pointer to the configuration that owns it. It has to be in place
    // before Play, which builds the chains.
    w.Rulesets.push_back(IdleArcadeLevelConfig::Ruleset(&w));
    w.Rulesets[0].Source = "Z1";
    w.Rulesets[0].Destinations = {"Z2", "Z3"};
    Play(3);
    auto* manager = engine::FindObjectOfType<ZoneManager>();
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->AllZones.size(), 4u);
    EXPECT_EQ(manager->GetTransform()->GetParent()->GetGameObject()->GetName(), "Level");
    std::vector<std::string> keys;
    for (auto& z : manager->AllZones) keys.push_back(z->UniqueZoneId);
    EXPECT_EQ(keys, (std::vector<std::string>{"Z1", "Z2", "Z3", "Z4"}));
    EXPECT_EQ(manager->AllZones[1]->GetTransform()->Position(), engine::Vector3(6, 0, 0));
    EXPECT_TRUE(manager->AllZones[1]->IsInState<IZoneHidden>());
    // Unlocking the source opens both destinations at once, with no frame in between. Z4 is in no
    // ruleset and stays hidden.
    manager->AllZones[0]->MarkUnlock();
    EXPECT_TRUE(manager->AllZones[1]->IsInState<IZoneAvailableForUnlock>());
    EXPECT_TRUE(manager->AllZones[2]->IsInState<IZoneAvailableForUnlock>());
    EXPECT_TRUE(manager->AllZones[3]->IsInState<IZoneHidden>());
}

TEST_F(WorldTest, ABrokenWorldIsRefusedNamingTheFault) {
    auto& w = *worlds[0];
    w.Rulesets.push_back(IdleArcadeLevelConfig::Ruleset(&w));
    w.Rulesets[0].Source = "Z1";
    // World 1 has only Z1 and Z2, so this key cannot be resolved.
    w.Rulesets[0].Destinations = {"Z7"};
    try {
        Play(1);
        FAIL() << "built";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("destination \"Z7\" is not a zone"), std::string::npos) << e.what();
    }
    // Removes the first fault, so that the exception below can only come from the unknown zone
    // template.
    w.Rulesets.clear();
    w.ZoneDict["Z2"].Zone = "NotAZone";
    EXPECT_THROW(Play(1), std::runtime_error);
}

TEST(WorldEditor, DragAndDropNumbersOnlyZones) {
    sdktest::TestFolder folder;
    sdktest::Session session(folder.Path());
    RegisterTemplates();
    IdleArcadeLevelConfig config;
    for (const char* t : {"TestZone", "NotAZone", "TestZone", "TestZone"}) {
        config.DragAndDropZone = t;
        config.OnDragAndDrop();
    }
    std::vector<std::string> keys;
    for (auto& [k, v] : config.ZoneDict) keys.push_back(k);
    // The refused name uses up no number: the third drop becomes Z2 and the fourth Z3.
    EXPECT_EQ(keys, (std::vector<std::string>{"Z1", "Z2", "Z3"}));
    // Holds the next number to hand out, not the last one used.
    EXPECT_EQ(config.m_LastZoneIndex, 4);
    config.CustomAddFunction();
    ASSERT_EQ(config.Rulesets.size(), 1u);
    EXPECT_EQ(config.Rulesets[0].blueprintLevelSO, &config);
}

} // namespace
