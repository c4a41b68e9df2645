// Pictures of a tile-map world in a real window under an Xvfb of the test's
// own: world 2 before and after its first group is paid, and the delivery
// van stopped at the loading bay. Skipped, saying why, only when no X server
// can be started here.
#include <gtest/gtest.h>

#include <memory>

#include "support/WindowShot.h"

using namespace testsupport;

namespace {

class WorldWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_Display = std::make_unique<VirtualDisplay>();
        s_Display->Start(s_Why);
    }
    static void TearDownTestSuite() { s_Display.reset(); }
    void SetUp() override {
        if (!s_Why.empty()) GTEST_SKIP() << "no X server can be started: " << s_Why;
    }
    static std::unique_ptr<engine::Image> Shot(const std::string& which) {
        const std::string tag = std::to_string(getpid()) + "-" + which;
        const fs::path shot = fs::temp_directory_path() / ("popcorn-world-" + tag + ".png");
        const fs::path data = fs::temp_directory_path() / ("popcorn-world-data-" + tag);
        return ShootInWindow(*s_Display, {SHOT_TOOL, which, shot.string(), data.string()}, shot, data);
    }
    static inline std::unique_ptr<VirtualDisplay> s_Display;
    static inline std::string s_Why;
};

// As drawn under the scene's light (the picture's origin is bottom left).
constexpr Rgb BOARDS{168, 115, 69};
constexpr Rgb PAD{255, 214, 41};
constexpr Rgb VAN{52, 147, 255};
constexpr Rgb KERNELS{255, 193, 44};

TEST_F(WorldWindow, PayingTheFirstGroupLaysItsFloorAndTheVanUnloadsAtTheBay) {
    // The first group's tiles, right of the start area, and its pay spot.
    auto before = Shot("before");
    ASSERT_TRUE(before);
    EXPECT_LT(CountNear(*before, 470, 570, 600, 760, BOARDS, 12), 100) << "no floor on tiles for sale";
    EXPECT_GT(CountNear(*before, 450, 592, 500, 630, PAD, 12), 1000) << "the group's pay spot";
    auto after = Shot("after");
    ASSERT_TRUE(after);
    EXPECT_GT(CountNear(*after, 470, 570, 600, 760, BOARDS, 12), 8000) << "the boards of tiles 7 and 8";
    EXPECT_LT(CountNear(*after, 450, 592, 500, 630, PAD, 12), 100) << "the paid spot is gone";
    EXPECT_GT(CountNear(*after, 575, 590, 635, 635, PAD, 12), 1000) << "the next group's spot";

    auto van = Shot("van");
    ASSERT_TRUE(van);
    EXPECT_GT(CountNear(*van, 20, 380, 100, 500, VAN, 20), 3000) << "the van stopped beside the bay";
    EXPECT_GT(CountNear(*van, 100, 470, 175, 525, KERNELS, 12), 20) << "sacks of kernels off the van";
}

} // namespace
