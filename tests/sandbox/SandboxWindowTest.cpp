// The sandbox in a real window under an Xvfb of the test's own: the carrier
// with its stack of bags by the shelf, the pile of bills on the desk, and the
// joystick. Skipped, saying why, only when no X server can be started here.
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/Image.h"
#include "support/WindowShot.h"

using namespace testsupport;

#ifdef POPCORN_BINARY
namespace {

class SandboxWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_Display = std::make_unique<VirtualDisplay>();
        s_Display->Start(s_Why);
    }
    static void TearDownTestSuite() { s_Display.reset(); }
    void SetUp() override {
        if (!s_Why.empty()) GTEST_SKIP() << "no X server can be started: " << s_Why;
    }
    static inline std::unique_ptr<VirtualDisplay> s_Display;
    static inline std::string s_Why;
};

int Count(const engine::Image& img, int x0, int y0, int x1, int y1, bool (*pass)(engine::Color32)) {
    return CountIf(img, x0, y0, x1, y1, pass);
}

TEST_F(SandboxWindow, ShowsTheCarriedStackTheBillPileAndTheJoystick) {
    std::string tag = std::to_string(getpid());
    fs::path shot = fs::temp_directory_path() / ("popcorn-sandbox-" + tag + ".png");
    fs::path data = fs::temp_directory_path() / ("popcorn-sandbox-data-" + tag);
    auto image = ShootInWindow(*s_Display,
                               {POPCORN_BINARY, "--width", "720", "--height", "1280", "--fixed-step", "--seed", "3",
                                "--scene", "Sandbox", "--frames", "240", "--screenshot", shot.string(), "--data-dir",
                                data.string()},
                               shot, data);
    ASSERT_TRUE(image) << "popcorn did not finish cleanly";
    const engine::Image& img = *image;
    ASSERT_EQ(img.Width(), 720);

    // The carried bags (light blue) stand by the carrier on the left, in
    // front of the shelf; the bills (green) lie on the desk on the right; the
    // joystick's rings (pale lilac over the floor) sit at the bottom centre.
    auto bag = [](engine::Color32 c) { return c.b > 200 && c.r < 120 && c.g > 110 && c.g < 200; };
    auto bill = [](engine::Color32 c) { return c.g > 180 && c.r < 170 && c.b < 170; };
    auto ring = [](engine::Color32 c) { return c.r > 190 && c.g > 170 && c.b > 200; };
    // A strip up the middle of the carried pile: the shelf's own bags cross it
    // only in one thin row.
    int bags = Count(img, 150, 655, 180, 770, bag);
    int bills = Count(img, 480, 680, 720, 800, bill);
    int stick = Count(img, 230, 100, 490, 360, ring);
    EXPECT_GT(bags, 1200) << "the carried stack";
    EXPECT_GT(bills, 2000) << "the bill pile";
    EXPECT_GT(stick, 25000) << "the joystick";
}

} // namespace
#endif
