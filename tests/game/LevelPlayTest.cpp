// The shipped game, played headless from the level scene to a result.
#include "LevelPlay.h"
#include "game/popcorn/Tray.h"
#include "zimra/levels/GameLevelManager.h"

using namespace engine;
using namespace Zimra::Tech;
using namespace Popcorn;

namespace {

class LevelPlayTest : public gametest::GameTest {};

TEST_F(LevelPlayTest, ScriptedPlayWinsLevelOneAndTheNextRunContinuesAtLevelTwo) {
    gametest::LoadGame(*session);
    ASSERT_NE(CornMaster::Instance(), nullptr);
    EXPECT_EQ(CornMaster::Instance()->SpawnedCount(), 720);
    gametest::TapStart(*session);
    ASSERT_TRUE(CornMaster::Instance()->activated);
    auto result = gametest::Play(*session, Autopilot(Autopilot::Style::Skilled), 90.0f);
    ASSERT_TRUE(result.ended) << "no result after " << result.seconds << " s";
    EXPECT_TRUE(result.success);
    auto* levels = ZimraSDK::Instance()->GetManager<GameLevelManager>();
    EXPECT_EQ(levels->CurrentLevelNumber(), 2);
}

TEST_F(LevelPlayTest, AnIdlePlayerLosesAtTheFirstTray) {
    gametest::LoadGame(*session);
    gametest::TapStart(*session);
    auto result = gametest::Play(*session, Autopilot(Autopilot::Style::Idle), 90.0f);
    ASSERT_TRUE(result.ended);
    EXPECT_FALSE(result.success);
    int collected = 0;
    for (Tray* tray : FindObjectsOfType<Tray>(true)) collected += tray->cornCount;
    EXPECT_EQ(collected, 0);
    EXPECT_EQ(ZimraSDK::Instance()->GetManager<GameLevelManager>()->CurrentLevelNumber(), 1);
}

} // namespace
