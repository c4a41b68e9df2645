// The shipped game, played headless from the level scene to a result.
#include "LevelPlay.h"
#include "game/content/LevelChoice.h"
#include "game/popcorn/Tray.h"
#include "engine/ui/Text.h"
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

// A level chosen by number is the level the screen and the analytics name, and
// the fail screen says what the failing tray got of what it needs.
TEST_F(LevelPlayTest, AChosenLevelIsNamedAsPlayedAndItsFailSaysTheTraysCount) {
    struct Case {
        int level;
        const char* failText;
    };
    // One level of several trays (level 1's single tray reads "The tray got ..."); the level check plays them all.
    for (Case c : {Case{5, "Tray 1 of 2 got 0 of 450 popped kernels"}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        session.reset();  // one engine at a time
        session = std::make_unique<gametest::GameSession>(folder.Path());
        LogCapture log;
        gametest::LoadGame(*session, c.level);
        const std::string name = "Level-" + std::to_string(c.level);
        EXPECT_TRUE(log.Contains("\"id\":\"" + name + "\",\"kind\":\"progression\",\"status\":\"start\""));
        GameObject* label = GameObject::Find("LevelText");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->GetComponent<ui::Text>()->GetText(), "Level " + std::to_string(c.level));
        gametest::TapStart(*session);
        auto result = gametest::Play(*session, Autopilot(Autopilot::Style::Idle), 90.0f);
        ASSERT_TRUE(result.ended);
        EXPECT_FALSE(result.success);
        EXPECT_TRUE(log.Contains("\"id\":\"" + name + "\",\"kind\":\"progression\",\"status\":\"fail\""));
        GameObject* report = GameObject::Find("TrayCount");
        ASSERT_NE(report, nullptr);
        EXPECT_EQ(report->GetComponent<ui::Text>()->GetText(), c.failText);
        EXPECT_EQ(ZimraSDK::Instance()->GetManager<GameLevelManager>()->m_CurrentPayload.CurrentLevelNumber, 1)
            << "the saved progress is the player's own";
    }
}

// One rule for every program that takes a level number.
TEST(LevelChoice, NumbersOfTheListArePlayableAndOthersAreRefusedByName) {
    gametest::TestFolder folder;
    gametest::GameSession session(folder.Path());
    Popcorn::Content::RegisterGame();
    const int count = Popcorn::Content::LevelCount();
    ASSERT_EQ(count, 10);
    struct Case {
        int level;
        const char* error;
    };
    for (Case c : {Case{1, ""}, Case{10, ""}, Case{0, "a level number counts from 1"}, Case{-3, "a level number counts from 1"},
                   Case{11, "there is no level 11: levels/level_list.json lists 10"},
                   Case{999, "there is no level 999: levels/level_list.json lists 10"}})
        EXPECT_EQ(Popcorn::Content::LevelChoiceError(c.level), c.error) << c.level;
}

} // namespace
