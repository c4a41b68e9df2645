#pragma once
// Test support for pictures from a real window: runs a program that saves a
// screenshot on a test's own Xvfb, and counts pixels near a colour.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Image.h"
#include "support/ChildProcess.h"

namespace testsupport {

struct Rgb {
    int r, g, b;
};

inline bool Near(engine::Color32 c, Rgb want, int tolerance) {
    return std::abs(c.r - want.r) <= tolerance && std::abs(c.g - want.g) <= tolerance &&
           std::abs(c.b - want.b) <= tolerance;
}

// Pixels near a colour inside a rectangle (bottom-left origin).
inline int CountNear(const engine::Image& img, int x0, int y0, int x1, int y1, Rgb want, int tolerance) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += Near(img.GetPixel(x, y), want, tolerance);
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

struct ShotOptions {
    // Receives what the program wrote to standard error (printed anyway when it fails).
    std::string* log = nullptr;
    // Runs on the fresh, empty data folder before the program starts (e.g. to seed stored preferences).
    std::function<void(const fs::path& data)> prepare;
    // More environment changes (a null value removes the variable).
    std::vector<std::pair<std::string, const char*>> env;
};

// Runs args on the display; the program writes its picture to `shot`. The
// picture, or null (a failed expectation says so) when the program failed.
// `shot` and `data` are removed afterwards (POPCORN_KEEP_SHOTS=DIR keeps a
// copy of each picture there).
inline std::unique_ptr<engine::Image> ShootInWindow(const VirtualDisplay& display, const std::vector<std::string>& args,
                                                    const fs::path& shot, const fs::path& data,
                                                    const ShotOptions& options = {}) {
    fs::remove_all(data);
    if (options.prepare) {
        fs::create_directories(data);
        options.prepare(data);
    }
    // Mesa's software renderer leaks inside the driver under the sanitizers.
    std::vector<std::pair<std::string, const char*>> changes{{"DISPLAY", display.Name().c_str()},
                                                             {"LIBGL_ALWAYS_SOFTWARE", "1"},
                                                             {"SDL_VIDEODRIVER", nullptr},
                                                             {"ASAN_OPTIONS", "detect_leaks=0"}};
    changes.insert(changes.end(), options.env.begin(), options.env.end());
    const fs::path errors = fs::path(shot).replace_extension(".log");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    auto pid = Spawn(args, EnvironmentWith(changes), &actions);
    posix_spawn_file_actions_destroy(&actions);
    int exit = pid ? WaitFor(*pid, std::chrono::seconds(240)) : -2;
    {
        std::ifstream in(errors);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (exit != 0) std::fputs(text.c_str(), stderr);
        if (options.log) *options.log = std::move(text);
    }
    fs::remove(errors);
    EXPECT_EQ(exit, 0) << args[0] << " did not finish cleanly";
    std::unique_ptr<engine::Image> image;
    if (exit == 0) image = std::make_unique<engine::Image>(engine::Image::LoadFile(shot));
    if (const char* keep = std::getenv("POPCORN_KEEP_SHOTS"); keep && image) fs::copy_file(shot, fs::path(keep) / shot.filename());
    fs::remove(shot);
    fs::remove_all(data);
    return image;
}

// The popcorn program at the phone's size, on the fixed step and seed 3,
// saving its last frame to `shot`, with its data in `data`; then `extra`.
inline std::vector<std::string> PopcornArgs(const std::string& binary, const fs::path& shot, const fs::path& data,
                                            const std::vector<std::string>& extra) {
    std::vector<std::string> args{binary,         "--width",      "720",        "--height",      "1280",
                                  "--fixed-step", "--seed",       "3",          "--screenshot",  shot.string(),
                                  "--data-dir",   data.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
}

// A suite of window tests on one Xvfb of its own, started once for the
// suite; each test is skipped, saying why, when no X server can be started.
class WindowSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_Why.clear();
        s_Display = std::make_unique<VirtualDisplay>();
        s_Display->Start(s_Why);
    }
    static void TearDownTestSuite() { s_Display.reset(); }
    void SetUp() override {
        if (!s_Why.empty()) GTEST_SKIP() << "no X server can be started: " << s_Why;
    }
    static const VirtualDisplay& Display() { return *s_Display; }
    // A picture and a data folder for one run, named apart from every other run.
    static std::pair<fs::path, fs::path> RunPaths(const std::string& prefix) {
        const std::string tag = std::to_string(getpid()) + "-" + std::to_string(s_Runs++);
        return {fs::temp_directory_path() / (prefix + "-" + tag + ".png"),
                fs::temp_directory_path() / (prefix + "-data-" + tag)};
    }
    // The popcorn program (see PopcornArgs) on the suite's display.
    static std::unique_ptr<engine::Image> ShootPopcorn(const std::string& binary, const std::string& prefix,
                                                       const std::vector<std::string>& extra,
                                                       const ShotOptions& options = {}) {
        auto [shot, data] = RunPaths(prefix);
        return ShootInWindow(Display(), PopcornArgs(binary, shot, data, extra), shot, data, options);
    }

private:
    static inline std::unique_ptr<VirtualDisplay> s_Display;
    static inline std::string s_Why;
    static inline int s_Runs = 0;
};

} // namespace testsupport
