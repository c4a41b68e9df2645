// Leaving a mode scene with its BACK button commits the save before the
// level scene loads, as every switch through the screen manager does.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/assets/Assets.h"
#include "game/content/Scenes.h"
#include "game/sim/SimSession.h"
#include "zimra/sdk/DBManager.h"
#include "zimra/sdk/ZimraSDK.h"

namespace {

TEST(SceneSwitch, BackFromAModeCommitsTheSaveFirst) {
    engine::Assets::SetRoot(POPCORN_ASSET_DIR);
    Popcorn::Sim::SimSession session;
    session.PrepareGame(0);
    session.LoadScene(Popcorn::Content::DRAWING_BOARD_SCENE);
    session.Driver().Frames(3);
    auto* db = Zimra::Tech::ZimraSDK::Instance()->GetManager<Zimra::Tech::DBManager>();
    ASSERT_TRUE(db);
    db->SetPayload<int>("SceneSwitchTest_KEY", 41);
    ASSERT_TRUE(session.Click("BackButton"));
    session.Driver().Frames(30);
    ASSERT_EQ(engine::SceneManager::GetActiveScene()->Name(), Popcorn::Content::GAME_SCENE);
    std::ifstream file(session.DataFolder() / "gameData.es3");
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_NE(text.str().find("SceneSwitchTest_KEY"), std::string::npos) << "not on disk: " << text.str();
}

} // namespace
