// The popcorn stand in a real window under an Xvfb of the test's own, played
// by its bot: early (few zones, the band of worlds, a price tag on the floor)
// and later (more zones, customers at the shelves and in line at the desk);
// and the upgrade popup that standing on its spot opens.
// Skipped, saying why, only when no X server can be started here.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "support/WindowShot.h"

namespace fs = std::filesystem;
using namespace testsupport;

#ifdef POPCORN_BINARY
namespace {

class StandWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_Display = std::make_unique<VirtualDisplay>();
        s_Display->Start(s_Why);
    }
    static void TearDownTestSuite() { s_Display.reset(); }
    void SetUp() override {
        if (!s_Why.empty()) GTEST_SKIP() << "no X server can be started: " << s_Why;
    }
    std::unique_ptr<engine::Image> Shoot(const char* name, const char* seconds) {
        const std::string tag = std::to_string(getpid());
        fs::path shot = fs::temp_directory_path() / ("popcorn-stand-" + std::string(name) + "-" + tag + ".png");
        fs::path data = fs::temp_directory_path() / ("popcorn-stand-data-" + std::string(name) + "-" + tag);
        return ShootInWindow(*s_Display,
                             {POPCORN_BINARY, "--width", "720", "--height", "1280", "--fixed-step", "--seed", "3", "--scene",
                              "IdleArcade", "--autoplay", "skilled", "--fast-forward", seconds, "--frames", "30",
                              "--screenshot", shot.string(), "--data-dir", data.string()},
                             shot, data);
    }
#ifdef SHOT_TOOL
    std::unique_ptr<engine::Image> ShootPopup() {
        const std::string tag = std::to_string(getpid());
        fs::path shot = fs::temp_directory_path() / ("popcorn-stand-popup-" + tag + ".png");
        fs::path data = fs::temp_directory_path() / ("popcorn-stand-data-popup-" + tag);
        return ShootInWindow(*s_Display, {SHOT_TOOL, "popup", shot.string(), data.string()}, shot, data);
    }
#endif
    static inline std::unique_ptr<VirtualDisplay> s_Display;
    static inline std::string s_Why;
};

bool Highlight(engine::Color32 c) { return c.r > 230 && c.g > 180 && c.g < 225 && c.b < 80; }    // the current world
bool Inactive(engine::Color32 c) { return c.r < 110 && c.g < 95 && c.b < 125; }
bool Customer(engine::Color32 c) { return c.r > 200 && c.g > 200 && c.b > 200; }                // white bodies
bool Popper(engine::Color32 c) { return c.r > 200 && c.g < 80 && c.b < 80; }                    // red carts
bool Buy(engine::Color32 c) { return c.r < 100 && c.g > 160 && c.b < 120; }                     // green buttons
bool Close(engine::Color32 c) { return c.r > 220 && c.g > 90 && c.g < 150 && c.b < 70; }        // orange
bool White(engine::Color32 c) { return c.r > 230 && c.g > 230 && c.b > 230; }

TEST_F(StandWindow, EarlyTheBandOfWorldsAndTheFirstZones) {
    auto image = Shoot("early", "40");
    ASSERT_TRUE(image);
    const engine::Image& img = *image;
    ASSERT_EQ(img.Width(), 720);
    // The band under the top bar: world 1 lit, worlds 2 to 5 dark.
    EXPECT_GT(CountIf(img, 190, 1090, 260, 1170, Highlight), 2500) << "world 1 highlighted";
    EXPECT_GT(CountIf(img, 280, 1090, 610, 1170, Inactive), 8000) << "worlds 2-5 still to come";
    EXPECT_GT(CountIf(img, 0, 280, 720, 980, Popper), 1500) << "the popper";
}

TEST_F(StandWindow, LaterCustomersQueueAndMoreZonesAreOpen) {
    auto image = Shoot("later", "240");
    ASSERT_TRUE(image);
    const engine::Image& img = *image;
    EXPECT_GT(CountIf(img, 0, 280, 720, 980, Customer), 4000) << "customers in the stand";
    EXPECT_GT(CountIf(img, 0, 280, 720, 980, Popper), 3000) << "two poppers";
    EXPECT_GT(CountIf(img, 190, 1090, 260, 1170, Highlight), 2500) << "still world 1";
}

#ifdef SHOT_TOOL
TEST_F(StandWindow, StandingOnTheUpgradeSpotOpensItsPopup) {
    auto image = ShootPopup();
    ASSERT_TRUE(image);
    const engine::Image& img = *image;
    EXPECT_GT(CountIf(img, 480, 400, 660, 840, Buy), 25000) << "three rows with a BUY button each";
    EXPECT_GT(CountIf(img, 230, 60, 490, 160, Close), 15000) << "CLOSE under the rows";
    // Nothing of the HUD built before the popup shows through it.
    EXPECT_LT(CountIf(img, 70, 970, 250, 1000, White), 40) << "the world label under the popup";
}
#endif

} // namespace
#endif
