// The drawing board in a real window under an Xvfb of the test's own: the
// bot's chute drawn as a tube with kernels rolling down it.
// Skipped, saying why, only when no X server can be started here.
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/Image.h"
#include "support/WindowShot.h"

using namespace testsupport;

namespace {

TEST(DrawingWindow, TheDrawnChuteIsATubeWithKernelsOnIt) {
    VirtualDisplay display;
    std::string why;
    if (!display.Start(why)) GTEST_SKIP() << "no X server can be started: " << why;
    fs::path shot = fs::temp_directory_path() / ("popcorn-drawing-" + std::to_string(getpid()) + ".png");
    fs::path data = fs::temp_directory_path() / ("popcorn-drawing-data-" + std::to_string(getpid()));
    // The bot draws puzzle 1's chute in about 0.6 s, then drops; at 3 s kernels roll on the tube.
    auto img = ShootInWindow(display,
                             {POPCORN_BINARY, "--width", "720", "--height", "1280", "--fixed-step", "--seed", "3",
                              "--scene", "DrawingBoard", "--autoplay", "skilled", "--frames", "180", "--screenshot",
                              shot.string(), "--data-dir", data.string()},
                             shot, data);
    ASSERT_TRUE(img) << "popcorn did not finish cleanly";
    // The tube wears the green "Refill" look; kernels the yellow "Kernel" look (both lit, so a wide tolerance).
    EXPECT_GT(CountNear(*img, 0, 0, img->Width(), img->Height(), {60, 150, 60}, 50), 1500) << "tube";
    EXPECT_GT(CountNear(*img, 0, 0, img->Width(), img->Height(), {240, 175, 40}, 45), 150) << "kernels";
}

} // namespace
