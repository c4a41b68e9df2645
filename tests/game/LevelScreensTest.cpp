// The level scene's screens as a player meets them: what starts the level,
// and each screen's group of panels and world objects.
#include "LevelPlay.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "zimra/effects/IStylishInstantiator.h"

using namespace engine;
using namespace Zimra::Tech;
using namespace Popcorn;
using ScreenType = Bindings::GameCanvasScreenTypes;

namespace {

class LevelScreensTest : public gametest::GameTest {
protected:
    static bool Shown(const char* path) {
        GameObject* go = GameObject::Find(path);
        return go && go->ActiveInHierarchy();
    }
    static ScreenType Current() { return ZimraSDK::Instance()->GetManager<UIManager>()->CurrentScreenType(); }
};

// SHOP, LEADERBOARD and MODES are the start screen's own controls: pressing
// one starts nothing, and the prompt keeps pulsing. TAP TO START starts.
TEST_F(LevelScreensTest, APressOnAStartScreenControlDoesNotStartTheLevel) {
    gametest::LoadGame(*session);
    CornMaster* master = CornMaster::Instance();
    ASSERT_NE(master, nullptr);
    ASSERT_EQ(Current(), ScreenType::StartScreen);
    for (const char* name : {"ShopButton", "LeaderBoardButton", "ModesButton"}) {
        GameObject* button = GameObject::Find(name);
        ASSERT_NE(button, nullptr) << name;
        // Pressed, then slid off before the release, so the control does not act.
        Driver().Press(gametest::ScreenCentre(button));
        Driver().Frames(2);
        Driver().Move({360, 640});
        Driver().Release();
        Driver().Frames(2);
        EXPECT_FALSE(master->started) << name;
        EXPECT_TRUE(Shown("HUD/StartPanel/HoldPrompt")) << name;
        EXPECT_GT(master->m_StartText->LocalScale().x, 0.9f) << name;
    }
    EXPECT_EQ(Current(), ScreenType::StartScreen);
    gametest::TapStart(*session);
    EXPECT_TRUE(master->started);
    EXPECT_TRUE(master->activated);
    EXPECT_EQ(Current(), ScreenType::GameScreen);
    EXPECT_FALSE(Shown("HUD/StartPanel"));
    EXPECT_TRUE(Shown("HUD/GamePanel"));
}

// Each result shows its own panel and nothing of the others; the success
// screen throws its popcorn burst through a light backdrop, removes every
// piece in style and darkens the backdrop again.
TEST_F(LevelScreensTest, EachResultShowsItsOwnGroupAndSuccessThrowsABurst) {
    auto pieces = [] {
        int n = 0;
        for (Rigidbody* rb : FindObjectsOfType<Rigidbody>()) n += rb->GetGameObject()->GetName() == "BurstPopcorn";
        return n;
    };
    for (bool success : {false, true}) {
        SCOPED_TRACE(success ? "success" : "failure");
        session.reset();  // one engine at a time
        session = std::make_unique<gametest::GameSession>(folder.Path());
        gametest::LoadGame(*session);
        gametest::TapStart(*session);
        ASSERT_EQ(GameObject::Find("Laddle/PopcornBurst"), nullptr) << "the burst waits for the success screen";
        CornMaster::Instance()->Finish(success);
        EXPECT_EQ(Current(), success ? ScreenType::GameOverSuccessScreen : ScreenType::GameOverFailScreen);
        EXPECT_FALSE(Shown("HUD/StartPanel"));
        EXPECT_FALSE(Shown("HUD/GamePanel"));
        EXPECT_EQ(Shown("HUD/SuccessPanel"), success);
        EXPECT_EQ(Shown("HUD/FailPanel"), !success);
        EXPECT_EQ(Shown("Laddle/PopcornBurst"), success);
        if (!success) {
            Driver().Seconds(1.0f);
            EXPECT_EQ(pieces(), 0);
            continue;
        }
        int thrown = 0;
        GameObject::Find("Laddle/PopcornBurst")->GetComponent<Zimra::Tech::IStylishInstantiator>()->OnInstantiationDone.Add(
            [&](GameObject*) { ++thrown; });
        auto* backdrop = GameObject::Find("HUD/SuccessPanel/Backdrop")->GetComponent<ui::Image>();
        EXPECT_NEAR(backdrop->GetColor().a, 0.15f, 1e-4f) << "the level shows through while the popcorn flies";
        EXPECT_EQ(pieces(), 1) << "the first piece flies at once";
        Driver().Seconds(1.0f);
        EXPECT_GT(pieces(), 10);
        Driver().Seconds(2.0f);
        EXPECT_EQ(thrown, 29) << "the rest of the 30, one after another";
        EXPECT_LT(pieces(), thrown + 1) << "the first ones have shrunk away";
        Driver().Seconds(2.5f);
        EXPECT_EQ(pieces(), 0) << "every piece is removed";
        EXPECT_NEAR(backdrop->GetColor().a, 0.92f, 1e-3f);
    }
}

} // namespace
