// The game in a real window under an Xvfb of the test's own: the start
// screen with its upgrade row, a level in play (popcorn popping in the ladle
// over oil), the success screen and the tabbed upgrade popup, each a run of
// the popcorn program with --screenshot.
// Skipped, saying why, only when no X server can be started here.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/assets/Image.h"
#include "support/WindowShot.h"

using namespace testsupport;

namespace {

class GameWindow : public WindowSuite {
protected:
    // Runs the game on our display with a fresh save; the last frame's picture.
    // `log`, when given, receives what the program wrote to standard error.
    static std::unique_ptr<engine::Image> Shot(const std::vector<std::string>& extra, std::string* log = nullptr) {
        ShotOptions options;
        options.log = log;
        return ShootPopcorn(POPCORN_BINARY, "popcorn-game", extra, options);
    }
    static int Count(const engine::Image& img, int x0, int y0, int x1, int y1, Rgb want, int tolerance) {
        return CountNear(img, x0, y0, x1, y1, want, tolerance);
    }
};

constexpr Rgb ORANGE_BUTTON{242, 115, 26};
constexpr Rgb TITLE_YELLOW{255, 230, 77};
constexpr Rgb CLAIM_GREEN{51, 191, 77};
constexpr Rgb PRICE_YELLOW{255, 217, 51};

TEST_F(GameWindow, StartScreenShowsTitleAndStartButtonOverTheLevel) {
    std::string log;
    auto img = Shot({"--frames", "90"}, &log);
    ASSERT_TRUE(img);
    // "TAP TO START" sits 495 reference pixels below the centre.
    EXPECT_GT(Count(*img, 200, 120, 520, 170, ORANGE_BUTTON, 12), 2000) << "start button";
    // The title sits below the ladle, so the first tray and its counter (the
    // upper third of the screen) stay in view.
    EXPECT_GT(Count(*img, 100, 400, 620, 480, TITLE_YELLOW, 25), 1500) << "title text";
    EXPECT_LT(Count(*img, 100, 880, 620, 1100, TITLE_YELLOW, 25), 50) << "nothing yellow over the first tray";
    EXPECT_GT(Count(*img, 330, 1000, 390, 1030, {255, 255, 255}, 40), 20) << "the first tray's counter";
    EXPECT_GT(Count(*img, 250, 550, 470, 760, {160, 168, 184}, 40), 500) << "the ladle";
    // The button's rounded panel is nine-sliced: its left edge turns from
    // the level to orange within a few pixels, not over a blur.
    int solid = -1, far = -1;
    for (int x = 100; x < 220 && solid < 0; ++x)
        if (Near(img->GetPixel(x, 145), ORANGE_BUTTON, 12)) solid = x;
    for (int x = 100; x < solid; ++x)
        if (!Near(img->GetPixel(x, 145), ORANGE_BUTTON, 90)) far = x;
    ASSERT_GT(solid, 100) << "the button's edge";
    EXPECT_LE(solid - far, 4) << "a sharp edge, from " << far << " to " << solid;
    // Sound and display drivers' search lines are not passed on; one line says what was found.
    EXPECT_EQ(log.find("ALSA lib"), std::string::npos) << log;
    EXPECT_EQ(log.find("XDG_RUNTIME_DIR"), std::string::npos) << log;
    EXPECT_NE(log.find("Audio: "), std::string::npos) << log;
    // The upgrade row, 375 reference pixels below the centre: each button shows a yellow price.
    for (int x0 : {60, 285, 510}) EXPECT_GT(Count(*img, x0, 205, x0 + 150, 247, PRICE_YELLOW, 40), 40) << x0;
}

TEST_F(GameWindow, MidLevelShowsPopcornInTheLadleOverOil) {
    auto img = Shot({"--autoplay", "skilled", "--fast-forward", "7.5", "--frames", "10"});
    ASSERT_TRUE(img);
    int white = 0;
    for (int y = 560; y < 780; ++y)
        for (int x = 240; x < 480; ++x) {
            engine::Color32 c = img->GetPixel(x, y);
            white += (c.r > 200 && c.g > 190 && c.b > 170) ? 1 : 0;
        }
    EXPECT_GT(white, 3000) << "popped kernels in the ladle";
    EXPECT_GT(Count(*img, 200, 480, 520, 760, {250, 180, 40}, 60), 1500) << "oil around the ladle";
}

void ExpectNeedleOverLitLabel(const engine::Image& img);

TEST_F(GameWindow, SuccessScreenShowsTheMeterAndItsButtons) {
    auto img = Shot({"--autoplay", "skilled", "--fast-forward", "24", "--frames", "30"});
    ASSERT_TRUE(img);
    EXPECT_GT(Count(*img, 200, 360, 520, 420, CLAIM_GREEN, 20), 2000) << "claim button";
    EXPECT_GT(Count(*img, 200, 70, 520, 130, ORANGE_BUTTON, 12), 2000) << "next level button";
    EXPECT_GT(Count(*img, 100, 950, 620, 1070, TITLE_YELLOW, 25), 1500) << "the praise";
    // The level's popcorn stays behind the result: the "No thanks" button is
    // its own colour all over but for its label.
    EXPECT_GT(Count(*img, 220, 245, 500, 295, {31, 20, 46}, 12), 9000) << "no thanks button, unobstructed";
    ExpectNeedleOverLitLabel(*img);
}

// A tray far down the conveyor is drawn up by the top bar: its counter waits
// until it is below it.
TEST_F(GameWindow, DistantTrayCountersStayOutOfTheTopBar) {
    auto img = Shot({"--level", "9", "--autoplay", "skilled", "--fast-forward", "3", "--frames", "10"});
    ASSERT_TRUE(img);
    EXPECT_LT(Count(*img, 280, 1240, 440, 1280, {255, 255, 255}, 40), 10) << "a counter above the level number";
}

// The result screen as a player sees it: the needle (white, from the dial
// centre) points at the label lit green. The success screen's test checks it at
// one moment of the swing, this one at another (another zone).
void ExpectNeedleOverLitLabel(const engine::Image& img) {
    // The dial centre: 90 reference pixels below the screen's middle (bottom-left
    // origin); the needle is looked for within 120 of it, above the claim
    // button's white label.
    const double cx = 360, cy = 640 - 90;
    double nx = 0, ny = 0, gx = 0, gy = 0;
    int needle = 0, green = 0;
    for (int y = int(cy) - 300; y < int(cy) + 300; ++y)
        for (int x = 40; x < 680; ++x) {
            engine::Color32 c = img.GetPixel(x, y);
            const double dx = x - cx, dy = y - cy, r = std::hypot(dx, dy);
            if (r > 40 && r < 120 && c.r > 215 && c.g > 215 && c.b > 215) {
                nx += dx / r, ny += dy / r, ++needle;
            } else if (r > 150 && r < 300 && c.g > 220 && c.r < 90 && c.b < 90) {
                gx += dx / r, gy += dy / r, ++green;
            }
        }
    ASSERT_GT(needle, 40) << "the needle";
    ASSERT_GT(green, 100) << "a lit label";
    const double needleAngle = std::atan2(ny, nx) * 180 / M_PI, labelAngle = std::atan2(gy, gx) * 180 / M_PI;
    // Each label sits in the middle of its 45-degree zone.
    EXPECT_LT(std::fabs(needleAngle - labelAngle), 24.0)
        << "needle at " << needleAngle << " degrees, lit label at " << labelAngle;
    EXPECT_GT(ny, 0) << "the needle swings over the upper half, where the labels are";
}

TEST_F(GameWindow, TheNeedleRestsOverTheLitLabel) {
    auto img = Shot({"--autoplay", "skilled", "--fast-forward", "24", "--frames", "47"});
    ASSERT_TRUE(img);
    ExpectNeedleOverLitLabel(*img);
}

} // namespace
