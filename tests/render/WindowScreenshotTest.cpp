// The demo scene in a real window: starts its own Xvfb, runs the popcorn
// program against it with --frames and --screenshot, and looks at the PNG.
// Skipped, saying why, only when no X server can be started here.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Demo.h"
#include "support/ChildProcess.h"
#include "engine/assets/Image.h"

namespace {

using namespace testsupport;

engine::Color32 Byte(engine::Color c) {
    auto b = [](float v) { return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {b(c.r), b(c.g), b(c.b), 255};
}

bool Near(engine::Color32 a, engine::Color32 b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

std::string Hex(engine::Color32 c) { return c.ToHex(); }

class DemoWindow : public ::testing::Test {
protected:
    // Runs popcorn on our display; the picture, or null (exit code in `exit`).
    static engine::Image* Run(const std::vector<std::string>& extra, int& exit) {
        fs::path shot = fs::temp_directory_path() / ("popcorn-demo-" + std::to_string(getpid()) + ".png");
        // Mesa's software renderer under the sanitizers leaks inside the
        // driver; the program's own code is leak-checked by the unit tests.
        auto env = EnvironmentWith({{"DISPLAY", s_Display->Name().c_str()},
                                    {"LIBGL_ALWAYS_SOFTWARE", "1"},
                                    {"SDL_VIDEODRIVER", nullptr},
                                    {"ASAN_OPTIONS", "detect_leaks=0"}});
        std::vector<std::string> args{POPCORN_BINARY, "--demo", "--width", "720", "--height", "1280", "--frames", "6",
                                      "--screenshot", shot.string(), "--data-dir",
                                      (fs::temp_directory_path() / "popcorn-demo-data").string()};
        args.insert(args.end(), extra.begin(), extra.end());
        auto pid = Spawn(args, env);
        exit = pid ? WaitFor(*pid, std::chrono::seconds(180)) : -2;
        engine::Image* image = exit == 0 ? new engine::Image(engine::Image::LoadFile(shot)) : nullptr;
        fs::remove(shot);
        return image;
    }
    static void SetUpTestSuite() {
        s_Display = new VirtualDisplay();
        s_Display->Start(s_Why);
    }
    static void TearDownTestSuite() {
        delete s_Image;
        delete s_Grey;
        delete s_Display;
    }
    void SetUp() override {
        if (!s_Why.empty()) GTEST_SKIP() << "no X server can be started: " << s_Why;
    }
    // Each picture is made on first use (CTest runs every test in a process of its own).
    static void Need(engine::Image*& image, int& exit, const std::vector<std::string>& extra) {
        if (exit == -3) image = Run(extra, exit);
        ASSERT_EQ(exit, 0) << "popcorn did not finish cleanly";
        ASSERT_NE(image, nullptr);
        ASSERT_EQ(image->Width(), 720);
        ASSERT_EQ(image->Height(), 1280);
    }
    static engine::Color32 At(engine::Vector2 p) { return s_Image->GetPixel(int(p.x), int(p.y)); }

    static inline VirtualDisplay* s_Display = nullptr;
    static inline std::string s_Why;
    static inline int s_Exit = -3, s_GreyExit = -3;
    static inline engine::Image* s_Image = nullptr;
    static inline engine::Image* s_Grey = nullptr;
};

// One run of the program serves these checks: starting a window under the
// sanitizers is the slow part.
TEST_F(DemoWindow, TheFrameShowsFogLitObjectsTheButtonAndText) {
    ASSERT_NO_FATAL_FAILURE(Need(s_Image, s_Exit, {}));
    {
        SCOPED_TRACE("far away is the fog colour (the red backdrop lies beyond the fog's end)");
        engine::Color32 fog = Byte(demo::FOG_COLOR);
        for (engine::Vector2 p : {engine::Vector2{20, 1270}, {700, 1270}, {20, 1000}})
            EXPECT_TRUE(Near(At(p), fog, 3)) << "at " << p.x << "," << p.y << ": " << Hex(At(p)) << " not " << Hex(fog);
    }
    {
        SCOPED_TRACE("lit objects: many warm yellow pixels, in many shades");
        int yellow = 0, shades = 0;
        engine::Color32 first = At({360, 640});
        for (int y = 300; y < 1000; y += 2)
            for (int x = 100; x < 620; x += 2) {
                engine::Color32 c = s_Image->GetPixel(x, y);
                if (c.r > 180 && c.g > 140 && c.b < 120) ++yellow;
                if (!Near(c, first, 20)) ++shades;
            }
        EXPECT_GT(yellow, 300);
        EXPECT_GT(shades, 1000);
    }
    {
        SCOPED_TRACE("the button shows its colour where it is");
        engine::Vector2 corner = demo::BUTTON_CENTER - demo::BUTTON_SIZE * 0.4f;
        EXPECT_TRUE(Near(At(corner), Byte(demo::BUTTON_COLOR), 6)) << Hex(At(corner));
        engine::Vector2 outside = demo::BUTTON_CENTER + engine::Vector2(demo::BUTTON_SIZE.x * 0.6f, 0);
        EXPECT_FALSE(Near(At(outside), Byte(demo::BUTTON_COLOR), 30)) << Hex(At(outside));
    }
    {
        SCOPED_TRACE("the title's text is drawn");
        int ink = 0;
        for (int y = int(demo::TITLE_CENTER.y) - 30; y < int(demo::TITLE_CENTER.y) + 30; ++y)
            for (int x = int(demo::TITLE_CENTER.x) - 250; x < int(demo::TITLE_CENTER.x) + 250; ++x)
                if (Near(s_Image->GetPixel(x, y), Byte(demo::TITLE_COLOR), 40)) ++ink;
        EXPECT_GT(ink, 200);
    }
}

TEST_F(DemoWindow, TheGreyFilterTurnsTheSceneGreyButNotTheScreenUi) {
    ASSERT_NO_FATAL_FAILURE(Need(s_Grey, s_GreyExit, {"--grey"}));
    int coloured = 0;
    for (int y = 300; y < 1000; y += 3)
        for (int x = 0; x < 720; x += 3) {
            engine::Color32 c = s_Grey->GetPixel(x, y);
            if (std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 4) ++coloured;
        }
    EXPECT_EQ(coloured, 0);
    // The screen-space canvas is drawn after the filter.
    engine::Vector2 corner = demo::BUTTON_CENTER - demo::BUTTON_SIZE * 0.4f;
    engine::Color32 button = s_Grey->GetPixel(int(corner.x), int(corner.y));
    EXPECT_TRUE(Near(button, Byte(demo::BUTTON_COLOR), 6)) << Hex(button);
}

} // namespace
