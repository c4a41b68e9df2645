// Pictures of the level scene's extras in a real window under an Xvfb of the
// test's own: the level-1 tutorial hand, the MODES list, the developer menu,
// the leaderboard mid-way through a rank change and the grey fail screen.
// Skipped, saying why, only when no X server can be started here.
#include <gtest/gtest.h>

#include <memory>

#include "support/WindowShot.h"

using namespace testsupport;

namespace {

class ExtrasWindow : public WindowSuite {
protected:
    static std::unique_ptr<engine::Image> Shot(const std::string& scene) {
        auto [shot, data] = RunPaths("popcorn-extras-" + scene);
        return ShootInWindow(Display(), {SHOT_TOOL, scene, shot.string(), data.string()}, shot, data);
    }
    static int Count(const engine::Image& img, int x0, int y0, int x1, int y1, Rgb want, int tolerance) {
        return CountNear(img, x0, y0, x1, y1, want, tolerance);
    }
};

constexpr Rgb SKIN{255, 214, 170};
constexpr Rgb GOLD{255, 209, 51};
constexpr Rgb BUTTON_BLUE{64, 115, 230};
constexpr Rgb WIPE_RED{204, 51, 51};

TEST_F(ExtrasWindow, LevelOneShowsTheTutorialHandByTheHoldPrompt) {
    auto img = Shot("tutorial");
    ASSERT_TRUE(img);
    EXPECT_GT(Count(*img, 500, 0, 720, 170, SKIN, 20), 2500) << "the hand right of HOLD TO DIP";
    EXPECT_GT(Count(*img, 270, 1070, 450, 1150, BUTTON_BLUE, 25), 4000) << "the LEADERBOARD button";
    EXPECT_GT(Count(*img, 510, 1070, 690, 1150, BUTTON_BLUE, 25), 4000) << "the MODES button";
}

TEST_F(ExtrasWindow, TheModesListOpensOverTheStartScreen) {
    auto img = Shot("modes");
    ASSERT_TRUE(img);
    EXPECT_GT(Count(*img, 100, 1000, 620, 1060, GOLD, 40), 1500) << "the MODES title";
    EXPECT_GT(Count(*img, 230, 225, 490, 285, {242, 115, 26}, 15), 8000) << "its CLOSE button";
}

TEST_F(ExtrasWindow, ALongPressOpensTheDeveloperMenu) {
    auto img = Shot("devmenu");
    ASSERT_TRUE(img);
    EXPECT_GT(Count(*img, 150, 500, 570, 580, WIPE_RED, 20), 20000) << "WIPE PREFERENCES";
    EXPECT_GT(Count(*img, 150, 720, 570, 800, BUTTON_BLUE, 20), 20000) << "PLAY THIS LEVEL";
}

TEST_F(ExtrasWindow, TheLeaderboardCountsTheNewRankAfterAWin) {
    auto img = Shot("leaderboard");  // the tool checks that the count is under way
    ASSERT_TRUE(img);
    EXPECT_GT(Count(*img, 110, 300, 260, 1000, GOLD, 40), 3000) << "gold ranks down the rows";
    EXPECT_GT(Count(*img, 550, 300, 620, 1000, GOLD, 40), 3000) << "star icons by the scores";
    // Left of the rows only the lifted one's gold rank shows: none on a board
    // at rest, some 120 pixels for a three-digit rank and 260 for four (the
    // first rank is drawn at random, so the count may cross 1000).
    EXPECT_GT(Count(*img, 60, 600, 110, 700, GOLD, 40), 60) << "the lifted row reaches past the others";
}

TEST_F(ExtrasWindow, TheFailScreenShowsTheLevelInGrey) {
    auto img = Shot("fail");
    ASSERT_TRUE(img);
    int grey = 0, all = 0;
    for (int y = 350; y < 1100; y += 2)
        for (int x = 0; x < 90; x += 2) {
            engine::Color32 c = img->GetPixel(x, y);
            grey += std::abs(c.r - c.g) <= 6 && std::abs(c.g - c.b) <= 6;
            ++all;
        }
    EXPECT_GT(grey, all * 95 / 100) << "the level beside the fail panel";
    EXPECT_GT(Count(*img, 150, 900, 570, 980, {255, 102, 89}, 30), 1500) << "the message keeps its colour";
}

} // namespace
