// The game program. For now it shows the engine's demo scene: in a window
// when a display exists, else headless (and it says so).
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "Demo.h"
#include "engine/core/Core.h"
#include "engine/platform/DataFolder.h"
#include "engine/render/WindowApp.h"

using namespace engine;

namespace {

constexpr int HEADLESS_DEFAULT_FRAMES = 180;

const char* USAGE =
    "usage: popcorn [options]\n"
    "  --help              show this text\n"
    "  --width W           window width in points (default: 720 x 1280 fitted to the screen)\n"
    "  --height H          window height in points\n"
    "  --headless          run without a window (also the fallback when there is no display)\n"
    "  --seed N            seed of the game's random numbers\n"
    "  --data-dir DIR      folder for the save file and preferences\n"
    "  --frames N          run N frames, then exit (headless default: 180)\n"
    "  --screenshot FILE   save the last frame as a PNG before exiting (needs a window)\n"
    "  --overlay           start with the debug overlay shown\n"
    "  --grey              show the demo through the grey-scale full-screen filter\n"
    "keys: F3 shows the debug overlay\n";

struct Options {
    WindowOptions window;
    bool headless = false;
    std::optional<uint64_t> seed;
    std::string dataDir;
    demo::DemoOptions demo;
};

template <class T>
bool ParseNumber(std::string_view text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Returns an exit code when the program should stop (help or a bad option).
std::optional<int> Parse(int argc, char** argv, Options& o) {
    auto fail = [](const std::string& why) {
        std::fprintf(stderr, "popcorn: %s\n%s", why.c_str(), USAGE);
        return std::optional<int>(2);
    };
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        auto value = [&]() -> std::optional<std::string_view> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string_view(argv[++i]);
        };
        auto positive = [&](int& out) -> bool {
            auto v = value();
            return v && ParseNumber(*v, out) && out > 0;
        };
        if (a == "--help" || a == "-h") {
            std::printf("%s", USAGE);
            return 0;
        } else if (a == "--grey") {
            o.demo.grey = true;
        } else if (a == "--overlay") {
            o.window.showOverlay = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--width") {
            if (!positive(o.window.width)) return fail("--width needs a positive number");
        } else if (a == "--height") {
            if (!positive(o.window.height)) return fail("--height needs a positive number");
        } else if (a == "--frames") {
            if (!positive(o.window.frames)) return fail("--frames needs a positive number");
        } else if (a == "--seed") {
            uint64_t s = 0;
            auto v = value();
            if (!v || !ParseNumber(*v, s)) return fail("--seed needs a whole number");
            o.seed = s;
        } else if (a == "--data-dir") {
            auto v = value();
            if (!v || v->empty()) return fail("--data-dir needs a folder");
            o.dataDir = *v;
        } else if (a == "--screenshot") {
            auto v = value();
            if (!v || v->empty()) return fail("--screenshot needs a file name");
            o.window.screenshot = std::string(*v);
        } else {
            return fail("unknown option " + std::string(a));
        }
    }
    if ((o.window.width > 0) != (o.window.height > 0)) {
        // One side given: keep the portrait shape.
        if (o.window.width > 0) o.window.height = o.window.width * WindowApp::DEFAULT_HEIGHT / WindowApp::DEFAULT_WIDTH;
        else o.window.width = o.window.height * WindowApp::DEFAULT_WIDTH / WindowApp::DEFAULT_HEIGHT;
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (auto exit = Parse(argc, argv, options)) return *exit;
    if (!options.dataDir.empty()) DataFolder::Set(options.dataDir);

    Engine engine;
    if (options.seed) Random::InitState(*options.seed);

    std::optional<WindowApp> app;
    if (options.headless) {
        Log::Info("Running headless (--headless)");
    } else {
        app.emplace(engine, options.window);
        std::string why;
        if (!app->Open(why)) {
            Log::Info("Running headless: " + why);
            app.reset();
        }
    }
    if (!app) {
        int w = options.window.width > 0 ? options.window.width : WindowApp::DEFAULT_WIDTH;
        int h = options.window.height > 0 ? options.window.height : WindowApp::DEFAULT_HEIGHT;
        Screen::SetSize(w, h);
    }

    demo::RegisterDemoScene(options.demo);
    SceneManager::LoadScene(0);

    if (app) return app->Run();

    int frames = options.window.frames > 0 ? options.window.frames : HEADLESS_DEFAULT_FRAMES;
    HeadlessDriver driver(engine);
    driver.Frames(frames);
    engine.SendApplicationQuit();
    Log::Info("Demo ran " + std::to_string(frames) + " frames headless (" + std::to_string(Time::time()) + " s)");
    if (!options.window.screenshot.empty()) {
        Log::Error("No screenshot taken: there is no picture without a window");
        return 1;
    }
    return 0;
}
