// The shop and a level with a bought look, each a run of the popcorn
// program in a real window under an Xvfb of the test's own, checked by the
// colours where the parts must be. Skipped, saying why, only when no X
// server can be started here.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "engine/assets/Image.h"
#include "support/WindowShot.h"

using namespace testsupport;

namespace {

class ShopWindow : public WindowSuite {
protected:
    // Runs the game with the given stored preferences; the last frame's picture.
    static std::unique_ptr<engine::Image> Shot(const std::vector<std::string>& extra, const std::string& prefs = "") {
        ShotOptions options;
        options.env = {{"SDL_AUDIODRIVER", "dummy"}};
        if (!prefs.empty()) options.prepare = [prefs](const fs::path& data) { std::ofstream(data / "prefs.json") << prefs; };
        return ShootPopcorn(POPCORN_BINARY, "popcorn-shop", extra, options);
    }
    template <class Test>
    static int Count(const engine::Image& img, int x0, int y0, int x1, int y1, Test test) {
        return CountIf(img, x0, y0, x1, y1, test);
    }
    static auto Near(Rgb want, int tolerance) {
        return [=](engine::Color32 c) { return testsupport::Near(c, want, tolerance); };
    }
};

constexpr Rgb TAB{77, 51, 115};
constexpr Rgb TILE{115, 82, 148};
constexpr Rgb PRICE{255, 230, 89};
constexpr Rgb HIGHLIGHT{255, 217, 51};

TEST_F(ShopWindow, ShopShowsTabsRowsPricesAndTheTwoModelsOnTheDisplay) {
    auto img = Shot({"--scene", "ShopScene", "--frames", "90"});
    ASSERT_TRUE(img);
    EXPECT_GT(Count(*img, 100, 545, 620, 615, Near(TAB, 14)), 6000) << "the two tabs";
    EXPECT_GT(Count(*img, 20, 200, 700, 480, Near(TILE, 14)), 20000) << "four item rows";
    EXPECT_GT(Count(*img, 20, 250, 700, 295, Near(PRICE, 40)), 150) << "the prices";
    EXPECT_GT(Count(*img, 20, 200, 700, 480, Near(HIGHLIGHT, 30)), 400) << "the equipped row's highlight";
    // The display above the buttons: the steel ladle on the left, the striped
    // bucket of popcorn on the right.
    auto steel = [](engine::Color32 c) { return std::abs(c.r - c.b) < 40 && c.b > 100 && c.b < 235 && c.g > 90; };
    auto stripe = [](engine::Color32 c) { return c.r > 150 && c.g < 90 && c.b < 90; };
    auto popcorn = [](engine::Color32 c) { return c.r > 200 && c.g > 190 && c.b > 150; };
    EXPECT_GT(Count(*img, 40, 730, 360, 1100, steel), 1500) << "the ladle";
    EXPECT_GT(Count(*img, 360, 730, 680, 1100, stripe), 800) << "the bucket's stripes";
    EXPECT_GT(Count(*img, 40, 730, 680, 1100, popcorn), 800) << "popcorn";
}

TEST_F(ShopWindow, ALevelShowsTheLadleInTheEquippedLook) {
    auto img = Shot({"--frames", "90"},
                    R"({"KEY_INVENTORY_BOUGHT": "Item1:Item6", "KEY_INVENTORY_CURRENT_ITEM_ID": "Item6"})");
    ASSERT_TRUE(img);
    // The start screen's ladle sits where GameWindowTest finds the steel one.
    auto ruby = [](engine::Color32 c) { return c.r > 120 && c.g < 60 && c.b < 80; };
    EXPECT_GT(Count(*img, 250, 550, 470, 760, ruby), 1500) << "the ruby ladle";
    EXPECT_LT(Count(*img, 250, 550, 470, 760, Near({160, 168, 184}, 30)), 300) << "no steel ladle";
    EXPECT_GT(Count(*img, 0, 1060, 240, 1160, [](engine::Color32 c) { return c.r > 120 && c.b > 190 && c.g < 110; }), 2000)
        << "the shop button";
}

} // namespace
