// The shipped level scene with its extras: stars and the rank change after a
// win (saved, and the same after a restart), the level-1 tutorial hand, the
// grey fail screen, and the developer menu's override at the next load.
#include "game/LevelPlay.h"
#include "engine/render/Camera.h"
#include "game/popcorn/LevelRewards.h"
#include "game/popcorn/MultiplierMeter.h"
#include "zimra/levels/GameLevelManager.h"
#include "zimra/sdk/Constants.h"
#include "zimra/sdk/DBManager.h"
#include "zimra/ui/GrayscaleScript.h"
#include "zimra/ui/LeaderBoardManager.h"

using namespace engine;
using namespace Zimra::Tech;
using namespace Popcorn;

namespace {

// Looks the managers up in the current session at each call, so both helpers keep working after a
// test replaces the session.
class LevelExtras : public gametest::GameTest {
protected:
    LeaderBoardManager* Board() { return session->Manager<LeaderBoardManager>(); }
    int Stars() { return session->Manager<CurrencyManager>()->GetCurrencyCount(Bindings::Currency::Star); }
};

// Follows one win from start to restart: the stars are paid at the win, the rank moves only once
// the meter is dismissed, and both must be read back by a new session.
TEST_F(LevelExtras, AWonLevelEarnsStarsAndARankThatOutlivesARestart) {
    gametest::LoadGame(*session);
    ASSERT_TRUE(Board()->IsBuilt());
    const int startRank = Board()->m_YouCard->Rank();
    auto* tutorial = FindObjectOfType<TutorialHand>(true);
    ASSERT_NE(tutorial, nullptr);
    GameObject* hand = tutorial->m_Hand.Get();
    ASSERT_NE(hand, nullptr);
    EXPECT_TRUE(hand->ActiveInHierarchy()) << "level 1 shows the tutorial hand";
    GameObject* boardCanvas = Board()->m_BoardPanel.Get();
    ASSERT_NE(boardCanvas, nullptr);
    EXPECT_FALSE(boardCanvas->ActiveSelf());

    gametest::TapStart(*session);
    bool handAfterDip = false;
    auto result = gametest::Play(*session, Autopilot(Autopilot::Style::Skilled), 90.0f, [&] {
        CornMaster* m = CornMaster::Instance();
        // Latches, so the hand showing for even one sampled step after the ladle timer has reached
        // 1 fails the test, although it may be hidden again by the end.
        if (m && m->laddleDipTimer >= 1.0f) handAfterDip = handAfterDip || hand->ActiveInHierarchy();
    });
    ASSERT_TRUE(result.ended && result.success);
    EXPECT_FALSE(hand->ActiveInHierarchy());
    EXPECT_FALSE(handAfterDip) << "the hand goes with the first dip";

    auto* stars = FindObjectOfType<LevelStars>();
    ASSERT_NE(stars, nullptr);
    const int earned = stars->EarnedStars();
    EXPECT_GE(earned, 1);
    EXPECT_LE(earned, 3);
    // The folder began empty, so the total equals what this one level earned.
    EXPECT_EQ(Stars(), earned);
    int shown = 0;
    for (auto& picture : stars->m_StarPictures) shown += picture->ActiveSelf();
    EXPECT_EQ(shown, earned);

    // Winning alone must not move the rank. After 1.5 s the board is still hidden and the record
    // unchanged; the meter's NoThanks below is what sets the change off.
    Driver().Seconds(1.5f);
    EXPECT_FALSE(boardCanvas->ActiveSelf()) << "the meter swings unhidden";
    EXPECT_EQ(Board()->m_CurrentPayload.LastEndingRank, startRank);
    auto* meter = FindObjectOfType<MultiplierMeter>();
    ASSERT_NE(meter, nullptr);
    meter->NoThanks();  // the coins are paid: the rank changes
    EXPECT_TRUE(boardCanvas->ActiveSelf()) << "the board shows the rank change";
    EXPECT_TRUE(stars->RankChanged());
    const int saved = Board()->m_CurrentPayload.LastEndingRank;
    EXPECT_LT(Board()->LastShownRank(), startRank);
    // Holds exactly when the saved rank is no better than the one shown. The two can differ,
    // because a shown rank under 100 is saved as a worse one.
    EXPECT_EQ(saved, std::max(Board()->LastShownRank(), saved));
    Driver().Seconds(1.5f);
    EXPECT_EQ(Board()->m_YouCardDuplicate->Rank(), Board()->LastShownRank());
    EXPECT_EQ(Board()->m_YouCardDuplicate->Score(), earned);

    // A restart reads the rank and the stars back.
    session.reset();
    session = std::make_unique<gametest::GameSession>(folder.Path());
    gametest::LoadGame(*session);
    EXPECT_EQ(Stars(), earned);
    EXPECT_EQ(Board()->m_CurrentPayload.LastEndingRank, saved);
    ASSERT_TRUE(Board()->IsBuilt());
    // The board is rebuilt around the saved rank, not around the one last shown.
    EXPECT_EQ(Board()->m_YouCard->Rank(), saved);
    EXPECT_EQ(Board()->m_YouCard->Score(), earned);
    EXPECT_FALSE(FindObjectOfType<TutorialHand>(true)->m_Hand->ActiveInHierarchy()) << "level 2: no tutorial";
}

TEST_F(LevelExtras, ALostLevelEarnsNothingAndShowsTheLevelInGrey) {
    gametest::LoadGame(*session);
    Camera* camera = Camera::Main();
    ASSERT_NE(camera, nullptr);
    // No pass is present at the start, so the single one found at the end is the grey filter's.
    EXPECT_TRUE(camera->FullScreenPasses().empty());
    gametest::TapStart(*session);
    // The idle autopilot is there to lose. The two asserts after it stop the test if the level did
    // not end or was won, as the grey checks would then mean nothing.
    auto result = gametest::Play(*session, Autopilot(Autopilot::Style::Idle), 90.0f);
    ASSERT_TRUE(result.ended);
    ASSERT_FALSE(result.success);
    Driver().Frame();
    EXPECT_EQ(Stars(), 0);
    auto* grey = camera->GetComponent<GrayscaleScript>();
    ASSERT_NE(grey, nullptr);
    EXPECT_TRUE(grey->IsFiltering());
    EXPECT_EQ(camera->FullScreenPasses().size(), 1u);
}

TEST_F(LevelExtras, TheStoredOverridePlaysAtTheNextLoadWithoutTouchingProgress) {
    // Written before the game loads, because the level to play is chosen during the load.
    session->platform->Prefs().SetString(Constants::KEY_OVERRIDE_LEVEL_STRING, "level4");
    gametest::LoadGame(*session);
    auto* levels = session->Manager<GameLevelManager>();
    ASSERT_TRUE(levels->CurrentLevelConfig());
    EXPECT_EQ(levels->CurrentLevelConfig()->AssetPath(), "levels/level4.json");
    // The scene plays level 4 while the player's own progress still stands at level 1.
    EXPECT_EQ(levels->CurrentLevelNumber(), 1);
}

TEST_F(LevelExtras, TheModesListNamesEveryModeOfTheBuild) {
    gametest::LoadGame(*session);
    GameObject* button = GameObject::Find("ModesButton");
    ASSERT_NE(button, nullptr);
    // A tap in real input steps: the frame between press and release lets the UI see the finger go
    // down before it lifts.
    Driver().Press(gametest::ScreenCentre(button));
    Driver().Frame();
    Driver().Release();
    Driver().Frame();
    GameObject* list = GameObject::Find("ModesCanvas");
    ASSERT_NE(list, nullptr) << "MODES opens the list";
    Transform* panel = list->GetTransform()->Find("Backdrop/Panel");
    ASSERT_NE(panel, nullptr);
    const auto modes = Popcorn::Content::ModeSceneNames();
    for (const std::string& mode : modes) EXPECT_NE(panel->Find("Mode_" + mode), nullptr) << mode;
    // The NoModes entry must exist exactly when the list is empty, so the test holds for a build
    // with modes and for one without.
    EXPECT_EQ(panel->Find("NoModes") != nullptr, modes.empty());
    GameObject* close = GameObject::Find("ModesCanvas/Backdrop/Panel/CloseButton");
    ASSERT_NE(close, nullptr);
    Driver().Press(gametest::ScreenCentre(close));
    Driver().Frame();
    Driver().Release();
    Driver().Frame();
    // Closing hides the canvas and keeps the object, which is why list can still be read.
    EXPECT_FALSE(list->ActiveSelf());
}

// The steps lie at 1.3 and 1.5 times the minimums: 129 of 100 earns one star, 130 two and 150
// three. Twenty times the minimum still gives three, and so do minimums of zero, where no share
// can be worked out.
TEST(LevelStarsRule, StarsFollowTheShareOfTheMinimumsDelivered) {
    const struct { int delivered, minimums, stars; } cases[] = {
        {100, 100, 1}, {129, 100, 1}, {130, 100, 2}, {149, 100, 2}, {150, 100, 3}, {5000, 250, 3}, {10, 0, 3}};
    for (auto c : cases)
        EXPECT_EQ(LevelStars::StarsFor(c.delivered, c.minimums), c.stars) << c.delivered << "/" << c.minimums;
}

} // namespace
