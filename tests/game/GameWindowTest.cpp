// The game in a real window under an Xvfb of the test's own: the start
// screen with its upgrade row, a level in play (popcorn popping in the ladle
// over oil), the success screen and the tabbed upgrade popup, each a run of
// the popcorn program with --screenshot.
// Skipped, saying why, only when no X server can be started here.
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/Image.h"
#include "support/ChildProcess.h"

using namespace testsupport;

namespace {

struct Rgb {
    int r, g, b;
};

bool Near(engine::Color32 c, Rgb want, int tolerance) {
    return std::abs(c.r - want.r) <= tolerance && std::abs(c.g - want.g) <= tolerance &&
           std::abs(c.b - want.b) <= tolerance;
}

class GameWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_Display = std::make_unique<VirtualDisplay>();
        s_Display->Start(s_Why);
    }
    static void TearDownTestSuite() { s_Display.reset(); }
    void SetUp() override {
        if (!s_Why.empty()) GTEST_SKIP() << "no X server can be started: " << s_Why;
    }

    // Runs the game on our display with a fresh save; the last frame's picture.
    static std::unique_ptr<engine::Image> Shot(const std::vector<std::string>& extra) {
        std::string tag = std::to_string(getpid()) + "-" + std::to_string(s_Runs++);
        fs::path shot = fs::temp_directory_path() / ("popcorn-game-" + tag + ".png");
        fs::path data = fs::temp_directory_path() / ("popcorn-game-data-" + tag);
        fs::remove_all(data);
        // Mesa's software renderer leaks inside the driver under the sanitizers.
        auto env = EnvironmentWith({{"DISPLAY", s_Display->Name().c_str()},
                                    {"LIBGL_ALWAYS_SOFTWARE", "1"},
                                    {"SDL_VIDEODRIVER", nullptr},
                                    {"ASAN_OPTIONS", "detect_leaks=0"}});
        std::vector<std::string> args{POPCORN_BINARY, "--width", "720", "--height", "1280", "--fixed-step",
                                      "--seed", "3", "--screenshot", shot.string(), "--data-dir", data.string()};
        args.insert(args.end(), extra.begin(), extra.end());
        auto pid = Spawn(args, env);
        int exit = pid ? WaitFor(*pid, std::chrono::seconds(240)) : -2;
        EXPECT_EQ(exit, 0) << "popcorn did not finish cleanly";
        std::unique_ptr<engine::Image> image;
        if (exit == 0) image = std::make_unique<engine::Image>(engine::Image::LoadFile(shot));
        fs::remove(shot);
        fs::remove_all(data);
        return image;
    }
    // Pixels near a colour inside a rectangle (bottom-left origin).
    static int Count(const engine::Image& img, int x0, int y0, int x1, int y1, Rgb want, int tolerance) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += Near(img.GetPixel(x, y), want, tolerance) ? 1 : 0;
        return n;
    }

    static inline std::unique_ptr<VirtualDisplay> s_Display;
    static inline std::string s_Why;
    static inline int s_Runs = 0;
};

constexpr Rgb ORANGE_BUTTON{242, 115, 26};
constexpr Rgb TITLE_YELLOW{255, 230, 77};
constexpr Rgb CLAIM_GREEN{51, 191, 77};
constexpr Rgb PRICE_YELLOW{255, 217, 51};

TEST_F(GameWindow, StartScreenShowsTitleAndStartButtonOverTheLevel) {
    auto img = Shot({"--frames", "90"});
    ASSERT_TRUE(img);
    // "TAP TO START" sits 420 reference pixels below the centre.
    EXPECT_GT(Count(*img, 200, 190, 520, 250, ORANGE_BUTTON, 12), 2000) << "start button";
    EXPECT_GT(Count(*img, 100, 900, 620, 1020, TITLE_YELLOW, 25), 1500) << "title text";
    EXPECT_GT(Count(*img, 250, 550, 470, 760, {160, 168, 184}, 40), 500) << "the ladle";
    // The upgrade row, 250 reference pixels below the centre: each button shows a yellow price.
    for (int x0 : {60, 285, 510}) EXPECT_GT(Count(*img, x0, 320, x0 + 150, 360, PRICE_YELLOW, 40), 40) << x0;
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

TEST_F(GameWindow, SuccessScreenShowsTheMeterAndItsButtons) {
    auto img = Shot({"--autoplay", "skilled", "--fast-forward", "24", "--frames", "30"});
    ASSERT_TRUE(img);
    EXPECT_GT(Count(*img, 200, 360, 520, 420, CLAIM_GREEN, 20), 2000) << "claim button";
    EXPECT_GT(Count(*img, 200, 70, 520, 130, ORANGE_BUTTON, 12), 2000) << "next level button";
    EXPECT_GT(Count(*img, 100, 950, 620, 1070, TITLE_YELLOW, 25), 1500) << "the praise";
}

// The tabbed upgrade popup in its own scene.
constexpr Rgb VIDEO_BLUE{77, 128, 242};

TEST_F(GameWindow, TheUpgradesSceneShowsTabsRowsAndPrices) {
    auto img = Shot({"--scene", "Upgrades", "--frames", "120"});
    ASSERT_TRUE(img);
    EXPECT_GT(Count(*img, 40, 1000, 680, 1100, ORANGE_BUTTON, 12), 6000) << "three tab buttons";
    // No coins yet: every row of the staff tab offers the video, none the coin button.
    EXPECT_GT(Count(*img, 420, 150, 680, 900, VIDEO_BLUE, 30), 6000) << "video buttons";
    EXPECT_LT(Count(*img, 420, 150, 680, 900, CLAIM_GREEN, 20), 200) << "coin buttons";
    EXPECT_GT(Count(*img, 420, 150, 680, 900, PRICE_YELLOW, 40), 300) << "prices";
}

} // namespace
