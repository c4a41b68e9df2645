// The sandbox in a real window under an Xvfb of the test's own: the carrier
// with its stack of bags by the shelf, the pile of bills on the desk, and the
// joystick. Skipped, saying why, only when no X server can be started here.
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/Image.h"
#include "support/ChildProcess.h"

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

// Pixels inside a rectangle (bottom-left origin) that pass a test.
template <class F>
int Count(const engine::Image& img, int x0, int y0, int x1, int y1, F&& pass) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += pass(img.GetPixel(x, y)) ? 1 : 0;
    return n;
}

TEST_F(SandboxWindow, ShowsTheCarriedStackTheBillPileAndTheJoystick) {
    std::string tag = std::to_string(getpid());
    fs::path shot = fs::temp_directory_path() / ("popcorn-sandbox-" + tag + ".png");
    fs::path data = fs::temp_directory_path() / ("popcorn-sandbox-data-" + tag);
    fs::remove_all(data);
    auto env = EnvironmentWith({{"DISPLAY", s_Display->Name().c_str()},
                                {"LIBGL_ALWAYS_SOFTWARE", "1"},
                                {"SDL_VIDEODRIVER", nullptr},
                                {"ASAN_OPTIONS", "detect_leaks=0"}});
    auto pid = Spawn({POPCORN_BINARY, "--width", "720", "--height", "1280", "--fixed-step", "--seed", "3", "--scene",
                      "Sandbox", "--frames", "240", "--screenshot", shot.string(), "--data-dir", data.string()},
                     env);
    int exit = pid ? WaitFor(*pid, std::chrono::seconds(240)) : -2;
    ASSERT_EQ(exit, 0) << "popcorn did not finish cleanly";
    engine::Image img = engine::Image::LoadFile(shot);
    fs::remove(shot);
    fs::remove_all(data);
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
