// The popcorn stand in a real window under an Xvfb of the test's own, played
// by its bot: early (few zones, the band of worlds, a price tag on the floor)
// and later (more zones, customers at the shelves and in line at the desk).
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
    static inline std::unique_ptr<VirtualDisplay> s_Display;
    static inline std::string s_Why;
};

bool Highlight(engine::Color32 c) { return c.r > 230 && c.g > 180 && c.g < 225 && c.b < 80; }    // the current world
bool Inactive(engine::Color32 c) { return c.r < 110 && c.g < 95 && c.b < 125; }
bool Customer(engine::Color32 c) { return c.r > 200 && c.g > 200 && c.b > 200; }                // white bodies
bool Popper(engine::Color32 c) { return c.r > 200 && c.g < 80 && c.b < 80; }                    // red carts

TEST_F(StandWindow, EarlyTheBandOfWorldsAndTheFirstZones) {
    auto image = Shoot("early", "40");
    ASSERT_TRUE(image);
    const engine::Image& img = *image;
    ASSERT_EQ(img.Width(), 720);
    // The band under the top bar: world 1 lit, worlds 2 to 5 dark.
    EXPECT_GT(CountIf(img, 150, 1090, 220, 1170, Highlight), 2500) << "world 1 highlighted";
    EXPECT_GT(CountIf(img, 240, 1090, 570, 1170, Inactive), 8000) << "worlds 2-5 still to come";
    EXPECT_GT(CountIf(img, 0, 280, 720, 980, Popper), 1500) << "the popper";
}

TEST_F(StandWindow, LaterCustomersQueueAndMoreZonesAreOpen) {
    auto image = Shoot("later", "240");
    ASSERT_TRUE(image);
    const engine::Image& img = *image;
    EXPECT_GT(CountIf(img, 0, 280, 720, 980, Customer), 4000) << "customers in the stand";
    EXPECT_GT(CountIf(img, 0, 280, 720, 980, Popper), 3000) << "two poppers";
    EXPECT_GT(CountIf(img, 150, 1090, 220, 1170, Highlight), 2500) << "still world 1";
}

} // namespace
#endif
