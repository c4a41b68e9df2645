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
#include "engine/assets/Image.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Environment of this process with some variables replaced (or removed when
// the value is null).
std::vector<std::string> EnvironmentWith(const std::vector<std::pair<std::string, const char*>>& changes) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string kv = *e;
        bool replaced = false;
        for (auto& [k, v] : changes)
            if (kv.compare(0, k.size() + 1, k + "=") == 0) replaced = true;
        if (!replaced) env.push_back(kv);
    }
    for (auto& [k, v] : changes)
        if (v) env.push_back(k + "=" + v);
    return env;
}

std::optional<pid_t> Spawn(const std::vector<std::string>& args, const std::vector<std::string>& env,
                           const posix_spawn_file_actions_t* actions = nullptr) {
    std::vector<char*> argv, envp;
    for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], actions, nullptr, argv.data(), envp.data()) != 0) return std::nullopt;
    return pid;
}

// Waits for a child; -1 if it had to be killed after the timeout.
int WaitFor(pid_t pid, std::chrono::seconds timeout) {
    auto until = Clock::now() + timeout;
    int status = 0;
    while (Clock::now() < until) {
        pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return -1;
}

// An Xvfb of our own on the first free display from :90 up.
class VirtualDisplay {
public:
    bool Start(std::string& why) {
        for (int n = 90; n < 110; ++n) {
            if (fs::exists("/tmp/.X11-unix/X" + std::to_string(n)) || fs::exists("/tmp/.X" + std::to_string(n) + "-lock"))
                continue;
            int fds[2];
            if (pipe(fds) != 0) {
                why = "no pipe";
                return false;
            }
            posix_spawn_file_actions_t actions;
            posix_spawn_file_actions_init(&actions);
            posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
            posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
            posix_spawn_file_actions_addclose(&actions, fds[0]);
            // Xvfb writes the display number to this descriptor once it accepts clients.
            auto pid = Spawn({"Xvfb", ":" + std::to_string(n), "-screen", "0", "720x1280x24", "-nolisten", "tcp",
                              "-displayfd", std::to_string(fds[1])},
                             EnvironmentWith({}), &actions);
            posix_spawn_file_actions_destroy(&actions);
            close(fds[1]);
            if (!pid) {
                close(fds[0]);
                why = "Xvfb is not installed (scripts/deps.sh installs it)";
                return false;
            }
            std::string got;
            pollfd p{fds[0], POLLIN, 0};
            auto until = Clock::now() + std::chrono::seconds(15);
            while (Clock::now() < until && got.find('\n') == std::string::npos) {
                if (poll(&p, 1, 100) <= 0) continue;
                char buf[32];
                ssize_t r = read(fds[0], buf, sizeof buf);
                if (r <= 0) break;  // Xvfb gave up (display taken)
                got.append(buf, size_t(r));
            }
            close(fds[0]);
            if (got.find('\n') != std::string::npos) {
                m_Pid = *pid;
                m_Display = ":" + std::to_string(n);
                return true;
            }
            kill(*pid, SIGTERM);
            WaitFor(*pid, std::chrono::seconds(5));
        }
        why = "Xvfb could not start on any display from :90 to :109";
        return false;
    }
    ~VirtualDisplay() {
        if (m_Pid > 0) {
            kill(m_Pid, SIGTERM);
            WaitFor(m_Pid, std::chrono::seconds(5));
        }
    }
    const std::string& Name() const { return m_Display; }

private:
    pid_t m_Pid = -1;
    std::string m_Display;
};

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
        std::vector<std::string> args{POPCORN_BINARY, "--width", "720", "--height", "1280", "--frames", "6",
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
