// The shop and a level with a bought look, each a run of the popcorn
// program in a real window under an Xvfb of the test's own, checked by the
// colours where the parts must be. Skipped, saying why, only when no X
// server can be started here.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "engine/assets/Image.h"
#include "support/ChildProcess.h"

using namespace testsupport;

namespace {

struct Rgb {
    int r, g, b;
};

class ShopWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_Display = std::make_unique<VirtualDisplay>();
        s_Display->Start(s_Why);
    }
    static void TearDownTestSuite() { s_Display.reset(); }
    void SetUp() override {
        if (!s_Why.empty()) GTEST_SKIP() << "no X server can be started: " << s_Why;
    }

    // Runs the game with the given stored preferences; the last frame's picture.
    static std::unique_ptr<engine::Image> Shot(const std::vector<std::string>& extra, const std::string& prefs = "") {
        std::string tag = std::to_string(getpid()) + "-" + std::to_string(s_Runs++);
        fs::path shot = fs::temp_directory_path() / ("popcorn-shop-" + tag + ".png");
        fs::path data = fs::temp_directory_path() / ("popcorn-shop-data-" + tag);
        fs::remove_all(data);
        fs::create_directories(data);
        if (!prefs.empty()) std::ofstream(data / "prefs.json") << prefs;
        auto env = EnvironmentWith({{"DISPLAY", s_Display->Name().c_str()},
                                    {"LIBGL_ALWAYS_SOFTWARE", "1"},
                                    {"SDL_VIDEODRIVER", nullptr},
                                    {"SDL_AUDIODRIVER", "dummy"},
                                    {"ASAN_OPTIONS", "detect_leaks=0"}});
        std::vector<std::string> args{POPCORN_BINARY, "--width", "720", "--height", "1280", "--fixed-step",
                                      "--seed", "3", "--screenshot", shot.string(), "--data-dir", data.string()};
        args.insert(args.end(), extra.begin(), extra.end());
        auto pid = Spawn(args, env);
        int exit = pid ? WaitFor(*pid, std::chrono::seconds(240)) : -2;
        EXPECT_EQ(exit, 0) << "popcorn did not finish cleanly";
        std::unique_ptr<engine::Image> image;
        if (exit == 0) image = std::make_unique<engine::Image>(engine::Image::LoadFile(shot));
        if (const char* keep = std::getenv("POPCORN_KEEP_SHOTS")) fs::copy_file(shot, fs::path(keep) / shot.filename());
        fs::remove(shot);
        fs::remove_all(data);
        return image;
    }
    // Pixels inside a rectangle (bottom-left origin) for which `test` holds.
    template <class Test>
    static int Count(const engine::Image& img, int x0, int y0, int x1, int y1, Test test) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += test(img.GetPixel(x, y)) ? 1 : 0;
        return n;
    }
    static auto Near(Rgb want, int tolerance) {
        return [=](engine::Color32 c) {
            return std::abs(c.r - want.r) <= tolerance && std::abs(c.g - want.g) <= tolerance &&
                   std::abs(c.b - want.b) <= tolerance;
        };
    }

    static inline std::unique_ptr<VirtualDisplay> s_Display;
    static inline std::string s_Why;
    static inline int s_Runs = 0;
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
