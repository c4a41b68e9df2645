#pragma once
// Test support for pictures from a real window: runs a program that saves a
// screenshot on a test's own Xvfb, and counts pixels near a colour.
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Image.h"
#include "support/ChildProcess.h"

namespace testsupport {

struct Rgb {
    int r, g, b;
};

// Pixels near a colour inside a rectangle (bottom-left origin).
inline int CountNear(const engine::Image& img, int x0, int y0, int x1, int y1, Rgb want, int tolerance) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            engine::Color32 c = img.GetPixel(x, y);
            n += std::abs(c.r - want.r) <= tolerance && std::abs(c.g - want.g) <= tolerance &&
                 std::abs(c.b - want.b) <= tolerance;
        }
    return n;
}

// Pixels inside a rectangle (bottom-left origin) for which pick holds.
template <class Pick>
int CountIf(const engine::Image& img, int x0, int y0, int x1, int y1, Pick pick) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += pick(img.GetPixel(x, y)) ? 1 : 0;
    return n;
}

// Runs args on the display; the program writes its picture to `shot`. The
// picture, or null (a failed expectation says so) when the program failed.
// `shot` and `data` are removed afterwards (POPCORN_KEEP_SHOTS=DIR keeps a
// copy of each picture there).
inline std::unique_ptr<engine::Image> ShootInWindow(const VirtualDisplay& display, const std::vector<std::string>& args,
                                                    const fs::path& shot, const fs::path& data) {
    fs::remove_all(data);
    // Mesa's software renderer leaks inside the driver under the sanitizers.
    auto env = EnvironmentWith({{"DISPLAY", display.Name().c_str()},
                                {"LIBGL_ALWAYS_SOFTWARE", "1"},
                                {"SDL_VIDEODRIVER", nullptr},
                                {"ASAN_OPTIONS", "detect_leaks=0"}});
    auto pid = Spawn(args, env);
    int exit = pid ? WaitFor(*pid, std::chrono::seconds(240)) : -2;
    EXPECT_EQ(exit, 0) << args[0] << " did not finish cleanly";
    std::unique_ptr<engine::Image> image;
    if (exit == 0) image = std::make_unique<engine::Image>(engine::Image::LoadFile(shot));
    if (const char* keep = std::getenv("POPCORN_KEEP_SHOTS"); keep && image) fs::copy_file(shot, fs::path(keep) / shot.filename());
    fs::remove(shot);
    fs::remove_all(data);
    return image;
}

} // namespace testsupport
