// The drawing board in a real window under an Xvfb of the test's own: the
// bot's chute drawn as a tube with kernels rolling down it.
// Skipped, saying why, only when no X server can be started here.
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/Image.h"
#include "support/ChildProcess.h"

using namespace testsupport;

namespace {

int CountNear(const engine::Image& img, engine::Color32 want, int tolerance) {
    int n = 0;
    for (int y = 0; y < img.Height(); ++y)
        for (int x = 0; x < img.Width(); ++x) {
            engine::Color32 c = img.GetPixel(x, y);
            n += std::abs(c.r - want.r) <= tolerance && std::abs(c.g - want.g) <= tolerance &&
                 std::abs(c.b - want.b) <= tolerance;
        }
    return n;
}

TEST(DrawingWindow, TheDrawnChuteIsATubeWithKernelsOnIt) {
    VirtualDisplay display;
    std::string why;
    if (!display.Start(why)) GTEST_SKIP() << "no X server can be started: " << why;
    fs::path shot = fs::temp_directory_path() / ("popcorn-drawing-" + std::to_string(getpid()) + ".png");
    fs::path data = fs::temp_directory_path() / ("popcorn-drawing-data-" + std::to_string(getpid()));
    fs::remove_all(data);
    auto env = EnvironmentWith({{"DISPLAY", display.Name().c_str()},
                                {"LIBGL_ALWAYS_SOFTWARE", "1"},
                                {"SDL_VIDEODRIVER", nullptr},
                                {"ASAN_OPTIONS", "detect_leaks=0"}});
    // The bot draws puzzle 1's chute in about 0.6 s, then drops; at 3 s kernels roll on the tube.
    auto pid = Spawn({POPCORN_BINARY, "--width", "720", "--height", "1280", "--fixed-step", "--seed", "3",
                      "--scene", "DrawingBoard", "--autoplay", "skilled", "--frames", "180", "--screenshot",
                      shot.string(), "--data-dir", data.string()},
                     env);
    int exit = pid ? WaitFor(*pid, std::chrono::seconds(240)) : -2;
    ASSERT_EQ(exit, 0) << "popcorn did not finish cleanly";
    engine::Image img = engine::Image::LoadFile(shot);
    fs::remove(shot);
    fs::remove_all(data);
    // The tube wears the green "Refill" look; kernels the yellow "Kernel" look (both lit, so a wide tolerance).
    EXPECT_GT(CountNear(img, {60, 150, 60, 255}, 50), 1500) << "tube";
    EXPECT_GT(CountNear(img, {240, 175, 40, 255}, 45), 150) << "kernels";
}

} // namespace
