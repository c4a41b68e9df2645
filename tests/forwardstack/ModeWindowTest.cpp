// The forward-stack and runner scenes in a real window under an Xvfb of the
// test's own: a forward-stack level mid-run (a chain of tubs in front of the
// bucket, a wall ahead) and a runner level mid-jump (the kernel high above a
// gap). Each is a run of the popcorn program with --screenshot. Skipped,
// saying why, only when no X server can be started here.
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/Image.h"
#include "support/WindowShot.h"

using namespace testsupport;

namespace {

class ModeWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_Display = std::make_unique<VirtualDisplay>();
        s_Display->Start(s_Why);
    }
    static void TearDownTestSuite() { s_Display.reset(); }
    void SetUp() override {
        if (!s_Why.empty()) GTEST_SKIP() << "no X server can be started: " << s_Why;
    }

    static std::unique_ptr<engine::Image> Shot(const std::vector<std::string>& extra) {
        std::string tag = std::to_string(getpid()) + "-" + std::to_string(s_Runs++);
        fs::path shot = fs::temp_directory_path() / ("popcorn-mode-" + tag + ".png");
        fs::path data = fs::temp_directory_path() / ("popcorn-mode-data-" + tag);
        std::vector<std::string> args{POPCORN_BINARY, "--width", "720", "--height", "1280", "--fixed-step",
                                      "--seed", "3", "--screenshot", shot.string(), "--data-dir", data.string()};
        args.insert(args.end(), extra.begin(), extra.end());
        return ShootInWindow(*s_Display, args, shot, data);
    }
    template <class Pick>
    static int Count(const engine::Image& img, int x0, int y0, int x1, int y1, Pick pick) {
        return CountIf(img, x0, y0, x1, y1, pick);
    }

    static inline std::unique_ptr<VirtualDisplay> s_Display;
    static inline std::string s_Why;
    static inline int s_Runs = 0;
};

bool Red(engine::Color32 c) { return c.r > 150 && c.g < 90 && c.b < 90; }
bool White(engine::Color32 c) { return c.r > 200 && c.g > 200 && c.b > 190; }
bool Yellow(engine::Color32 c) { return c.r > 200 && c.g > 140 && c.b < 110; }
bool Purple(engine::Color32 c) { return c.r > 115 && c.b > 130 && c.b > c.g + 20; }

TEST_F(ModeWindow, ForwardStackMidRunShowsAChainOfTubsAndAWallAhead) {
    auto img = Shot({"--scene", "ForwardStack", "--level", "1", "--fast-forward", "7", "--frames", "10"});
    ASSERT_TRUE(img);
    // The chain: tubs (red, topped with popcorn) in a column ahead of the
    // bucket at the bottom middle.
    EXPECT_GT(Count(*img, 300, 300, 420, 650, Red), 3000) << "tubs in the chain";
    EXPECT_GT(Count(*img, 300, 300, 420, 650, White), 2000) << "popcorn on the tubs";
    // The red-and-white wall ahead, high in the picture.
    EXPECT_GT(Count(*img, 280, 930, 440, 1030, Red), 2000) << "the wall's red";
    EXPECT_GT(Count(*img, 280, 930, 440, 1030, White), 1500) << "the wall's white stripes";
}

TEST_F(ModeWindow, RunnerMidJumpShowsTheKernelHighAboveTheTrack) {
    auto img = Shot({"--scene", "Runner", "--level", "1", "--fast-forward", "4.0", "--frames", "10"});
    ASSERT_TRUE(img);
    // The camera follows the kernel, so it sits in the lower middle; under it,
    // where the track runs when it rides, the purple ground shows through the gap.
    EXPECT_GT(Count(*img, 310, 370, 410, 480, Yellow), 4000) << "the kernel";
    const int gap = Count(*img, 150, 300, 290, 450, Purple) + Count(*img, 430, 300, 570, 450, Purple);
    EXPECT_GT(gap, 2 * 140 * 150 * 8 / 10) << "the gap below the kernel";
}

} // namespace
