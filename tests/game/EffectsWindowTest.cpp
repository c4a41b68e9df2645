// The success screen's popcorn burst in a real window under an Xvfb of the
// test's own: about a second in, popcorn flies over the level around the
// praise and the stars, with the backdrop held light; six seconds in, every
// piece has shrunk away and the backdrop is dark again.
// Skipped, saying why, only when no X server can be started here.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/Image.h"
#include "support/WindowShot.h"

using namespace testsupport;

namespace {

class EffectsWindow : public WindowSuite {};

TEST_F(EffectsWindow, TheSuccessScreenThrowsPopcornAndClearsItAway) {
    auto shoot = [](const std::string& seconds) {
        return ShootPopcorn(POPCORN_BINARY, "popcorn-burst",
                            {"--autoplay", "skilled", "--fast-forward", seconds, "--frames", "30"});
    };
    // Level 1 is won about 22.5 s into the play: shots at about 1 s and 6.5 s after.
    auto during = shoot("23");
    auto after = shoot("28.5");
    ASSERT_TRUE(during && after) << "popcorn did not finish cleanly";
    // Between the top bar and the meter's dial, around the praise and the stars.
    auto popcorn = [](const engine::Image& img) {
        return CountIf(img, 0, 820, 720, 1140, [](engine::Color32 c) { return c.r > 215 && c.g > 205 && c.b > 185; });
    };
    // The left edge at mid-height: the backdrop alone, over the level.
    auto dark = [](const engine::Image& img) { return CountNear(img, 0, 300, 60, 800, {58, 40, 77}, 14); };
    const int strip = 60 * 500;
    EXPECT_GT(popcorn(*during), 4000) << "popcorn in flight";
    EXPECT_LT(dark(*during), strip / 10) << "the level shows through the backdrop while it flies";
    EXPECT_LT(popcorn(*after), 300) << "every piece removed";
    EXPECT_GT(dark(*after), strip * 9 / 10) << "the backdrop is dark again";
}

} // namespace
