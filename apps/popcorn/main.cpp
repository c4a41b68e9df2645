// The game program: the popcorn game in a window when a display exists,
// else headless (and it says so), where a level bot plays the saved level
// and prints the result. --demo shows the engine's demo scene instead.
#include <algorithm>
#include <charconv>
#include <chrono>
#include <random>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "Demo.h"
#include "DriverChatter.h"
#include "engine/core/Core.h"
#include "engine/platform/DataFolder.h"
#include "engine/assets/Assets.h"
#include "engine/platform/PlatformSettings.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Renderer.h"
#include "engine/host/WindowApp.h"
#include "game/content/ErrorScreen.h"
#include "game/content/LevelChoice.h"
#include "game/content/Scenes.h"
#include "game/drawing/DrawingBot.h"
#include "game/popcorn/AutoplayInput.h"
#include "game/sim/idlearcade/StandBot.h"
#include "game/popcorn/CornMaster.h"
#include "game/popcorn/Finish.h"
#include "game/popcorn/SceneWiring.h"
#include "game/popcorn/Tray.h"
#include "game/sim/ReplayRecorder.h"
#include "game/sim/HeldDataFolder.h"
#include "zimra/sdk/SdkPlatform.h"
#include "zimra/sdk/ZimraSDK.h"

using namespace engine;

namespace {

constexpr int HEADLESS_DEFAULT_FRAMES = 180;
// Limits of the options (a level lasts about a minute).
constexpr int MAX_FRAMES = 10'000'000;
constexpr float MAX_FAST_FORWARD_SECONDS = 3600.0f;
// Headless without --frames: a level that has not ended by then never will.
constexpr float HEADLESS_MAX_SECONDS = 3600.0f;
constexpr float HEADLESS_NO_LEVEL_SECONDS = 30.0f;

const char* USAGE =
    "usage: popcorn [options]\n"
    "  --help              show this text\n"
    "  --width W           window width in points (default: 720 x 1280 fitted to the screen)\n"
    "  --height H          window height in points\n"
    "  --headless          run without a window (also the fallback when there is no display)\n"
    "  --seed N            seed of the game's random numbers\n"
    "  --data-dir DIR      folder for the save file and preferences (one game at a time per folder)\n"
    "  --temp-data         when the data folder is in use by another game or simulator, play on a\n"
    "                      fresh temporary folder (removed at exit) instead of stopping\n"
    "  --frames N          run N frames, then exit (the demo headless: 180)\n"
    "  --screenshot FILE   save the last frame as a PNG before exiting (needs a window)\n"
    "  --overlay           start with the debug overlay shown\n"
    "  --grey              show the demo through the grey-scale full-screen filter\n"
    "  --demo              show the engine's demo scene instead of the game\n"
    "  --level N           play level N of the level list (the saved progress still advances)\n"
    "  --ads none|simulated  ad network: none attached (default) or a simulated one with placeholder ads\n"
    "  --autoplay BOT      let a bot play: idle, greedy or skilled (headless runs use skilled)\n"
    "  --fixed-step        advance the game 1/60 s a frame whatever the clock says\n"
    "  --fast-forward S    play the first S seconds undrawn, as fast as possible\n"
    "  --record FILE       record this session's input to a replay (play it back with popcorn-sim --replay)\n"
    "  --scene NAME        open scene NAME after the splash (see the list below)\n"
    "keys: F3 shows the debug overlay\n";

std::string SceneList() {
    std::string out;
    for (const std::string& name : Popcorn::Content::SceneNames())
        if (name != Popcorn::Content::SPLASH_SCENE) out += (out.empty() ? "" : ", ") + name;
    return out;
}

struct Options {
    WindowOptions window;
    bool headless = false;
    std::optional<uint64_t> seed;
    std::string dataDir;
    bool tempData = false;
    demo::DemoOptions demo;
    bool demoScene = false;
    int level = 0;
    std::string ads = "none";
    std::optional<Popcorn::Autopilot::Style> autoplay;
    bool fixedStep = false;
    float fastForward = 0;
    std::string record;
    std::string scene;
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
            std::printf("%sscenes: %s\n", USAGE, SceneList().c_str());
            return 0;
        } else if (a == "--grey") {
            o.demo.grey = true;
        } else if (a == "--overlay") {
            o.window.showOverlay = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--width") {
            if (!positive(o.window.width) || o.window.width > Screen::MAX_SIDE)
                return fail("--width needs a number from 1 to " + std::to_string(Screen::MAX_SIDE));
        } else if (a == "--height") {
            if (!positive(o.window.height) || o.window.height > Screen::MAX_SIDE)
                return fail("--height needs a number from 1 to " + std::to_string(Screen::MAX_SIDE));
        } else if (a == "--frames") {
            if (!positive(o.window.frames) || o.window.frames > MAX_FRAMES)
                return fail("--frames needs a number from 1 to " + std::to_string(MAX_FRAMES));
        } else if (a == "--seed") {
            uint64_t s = 0;
            auto v = value();
            if (!v || !ParseNumber(*v, s)) return fail("--seed needs a whole number");
            o.seed = s;
        } else if (a == "--data-dir") {
            auto v = value();
            if (!v || v->empty()) return fail("--data-dir needs a folder");
            o.dataDir = *v;
        } else if (a == "--temp-data") {
            o.tempData = true;
        } else if (a == "--demo") {
            o.demoScene = true;
        } else if (a == "--level") {
            if (!positive(o.level)) return fail("--level needs a positive number");
        } else if (a == "--ads") {
            auto v = value();
            if (!v || (*v != "none" && *v != "simulated")) return fail("--ads takes none or simulated");
            o.ads = std::string(*v);
        } else if (a == "--autoplay") {
            auto v = value();
            if (v && *v == "idle") o.autoplay = Popcorn::Autopilot::Style::Idle;
            else if (v && *v == "greedy") o.autoplay = Popcorn::Autopilot::Style::Greedy;
            else if (v && *v == "skilled") o.autoplay = Popcorn::Autopilot::Style::Skilled;
            else return fail("--autoplay takes idle, greedy or skilled");
        } else if (a == "--fixed-step") {
            o.fixedStep = true;
        } else if (a == "--fast-forward") {
            auto v = value();
            if (!v || !ParseNumber(*v, o.fastForward) || !(o.fastForward >= 0 && o.fastForward <= MAX_FAST_FORWARD_SECONDS))
                return fail("--fast-forward needs a number of seconds from 0 to " +
                            std::to_string(int(MAX_FAST_FORWARD_SECONDS)));
        } else if (a == "--record") {
            auto v = value();
            if (!v || v->empty()) return fail("--record needs a file name");
            o.record = std::string(*v);
        } else if (a == "--scene") {
            auto v = value();
            const auto names = Popcorn::Content::SceneNames();
            if (!v || *v == Popcorn::Content::SPLASH_SCENE || std::find(names.begin(), names.end(), *v) == names.end())
                return fail("--scene takes one of: " + SceneList());
            o.scene = std::string(*v);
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
        if (o.window.width > Screen::MAX_SIDE || o.window.height > Screen::MAX_SIDE)
            return fail("the window would be larger than " + std::to_string(Screen::MAX_SIDE) + " pixels a side");
    }
    return std::nullopt;
}


void InstallPlatform(const Options& options, bool window) {
    PlatformSettings settings;
    settings.ads = options.ads;
    settings.audio = window ? "sdl" : "none";
    DriverChatterFilter quiet;  // the sound driver's search; the audio service says what it found
    Zimra::Tech::SdkPlatform::Install(settings);
    if (!std::getenv("POPCORN_ASSET_DIR")) Assets::SetRoot(POPCORN_ASSET_DIR);
}

std::string TrayReport() {
    std::string out;
    for (Popcorn::Tray* tray : FindObjectsOfType<Popcorn::Tray>(true)) out += (out.empty() ? "" : ", ") + tray->CounterText();
    return out.empty() ? "no trays" : "trays " + out;
}

int LevelNumber() {
    auto* sdk = Zimra::Tech::ZimraSDK::RecordedInstance();
    auto* controller = sdk ? sdk->Controller() : nullptr;
    return controller ? controller->CurrentLevelNumber() : 0;
}

int StopHeadless(Engine& engine, const std::string& why) {
    std::fprintf(stderr, "popcorn: cannot play: %s\n", why.c_str());
    engine.SendApplicationQuit();
    return 1;
}

// No display: a bot plays the saved level (or --level) and reports.
int RunGameHeadless(Engine& engine, const Options& options) {
    const float dt = 1.0f / 60.0f;
    Popcorn::AutoplayInput input(Popcorn::Autopilot(options.autoplay.value_or(Popcorn::Autopilot::Style::Skilled)));
    int level = 0;
    float lastReport = 0;
    for (int frame = 0; options.window.frames == 0 || frame < options.window.frames; ++frame) {
        input.Feed();
        engine.Tick(dt);
        if (!engine.FatalError().empty()) return StopHeadless(engine, engine.FatalError());
        Popcorn::CornMaster* master = Popcorn::CornMaster::Instance();
        // Frames, not game time: a time scale of 0 must not make this wait for ever.
        const float played = float(frame + 1) * dt;
        if (options.window.frames == 0 && played > (master ? HEADLESS_MAX_SECONDS : HEADLESS_NO_LEVEL_SECONDS))
            return StopHeadless(engine, master ? "the level did not end within " + std::to_string(int(HEADLESS_MAX_SECONDS)) + " s"
                                               : "no level was built within " + std::to_string(int(HEADLESS_NO_LEVEL_SECONDS)) + " s");
        if (!master) continue;
        if (level == 0 && input.Tapped()) {
            level = LevelNumber();
            Log::Info("Playing level " + std::to_string(level) + " headless with the " +
                      (options.autoplay ? "chosen" : "skilled") + " bot");
        }
        if (Time::time() - lastReport >= 5.0f) {
            lastReport = Time::time();
            Log::Info("  " + std::to_string(int(Time::time())) + " s: " + TrayReport());
        }
        if (master->gameOver) {
            bool won = master->finish && master->finish->particles && master->finish->particles->ActiveSelf();
            Log::Info(std::string("Level ") + std::to_string(level) + (won ? ": WON" : ": LOST") + " after " +
                      std::to_string(int(Time::time())) + " s (" + TrayReport() + ")");
            if (won) Popcorn::CollectLevelCoins();
            engine.SendApplicationFocus(false);  // what a phone does on leaving: the save file commits
            engine.SendApplicationQuit();
            return 0;
        }
    }
    Log::Info("Stopped after " + std::to_string(options.window.frames) + " frames (" + TrayReport() + ")");
    engine.SendApplicationQuit();
    return 0;
}

// --autoplay in the drawing board: its bot draws each puzzle's chute.
std::optional<Popcorn::Drawing::DrawingBot> DrawingPilot(const Options& options) {
    if (!options.autoplay || options.scene != Popcorn::Content::DRAWING_BOARD_SCENE) return std::nullopt;
    return Popcorn::Drawing::DrawingBot(*options.autoplay == Popcorn::Autopilot::Style::Idle
                                            ? Popcorn::Drawing::DrawingBot::Style::Idle
                                            : Popcorn::Drawing::DrawingBot::Style::Skilled);
}

// --autoplay in the popcorn stand: its bot steers the joystick with a finger.
struct StandPilot {
    std::unique_ptr<Popcorn::Sim::ModeBot> bot;
    Popcorn::Sim::BotFinger finger;
    void Feed() { bot->BeforeFrame(finger); }
};
std::optional<StandPilot> StandAutoplay(const Options& options) {
    if (!options.autoplay || options.scene != Popcorn::Content::IDLE_ARCADE_SCENE) return std::nullopt;
    return StandPilot{Popcorn::Sim::MakeStandBot(*options.autoplay == Popcorn::Autopilot::Style::Idle ? "idle" : "skilled"), {}};
}

// A scene other than the level scene, headless: it runs its frames and
// stops (its bot plays it in popcorn-sim --scene).
int RunSceneHeadless(Engine& engine, const Options& options) {
    const int frames = options.window.frames > 0 ? options.window.frames : HEADLESS_DEFAULT_FRAMES;
    HeadlessDriver driver(engine);
    std::optional<Popcorn::Drawing::DrawingBot> drawing = DrawingPilot(options);
    std::optional<StandPilot> stand = StandAutoplay(options);
    for (int frame = 0; frame < frames; ++frame) {
        if (drawing) drawing->Feed();
        if (stand) stand->Feed();
        driver.Frame();
        if (!engine.FatalError().empty()) return StopHeadless(engine, engine.FatalError());
    }
    Log::Info("Scene " + options.scene + " ran " + std::to_string(frames) + " frames headless");
    engine.SendApplicationQuit();
    return 0;
}

int RunGameWindow(Engine& engine, WindowApp& app, const Options& options) {
    const float step = 1.0f / 60.0f;
    std::optional<Popcorn::AutoplayInput> input;
    std::optional<Popcorn::Drawing::DrawingBot> drawing = DrawingPilot(options);
    std::optional<StandPilot> stand = StandAutoplay(options);
    if (options.autoplay && !drawing && !stand) input.emplace(Popcorn::Autopilot(*options.autoplay));
    if (options.fastForward > 0) {
        // Undrawn: the renderer gets no backend while the clock races ahead.
        Renderer& renderer = Renderer::Get();
        RenderBackend* backend = renderer.Backend();
        renderer.SetBackend(nullptr);
        for (int frame = 0; Time::time() < options.fastForward && engine.FatalError().empty(); ++frame) {
            if (frame % 64 == 0 && app.PollQuit()) break;
            if (input) input->Feed();
            if (drawing) drawing->Feed();
            if (stand) stand->Feed();
            engine.Tick(step);
        }
        renderer.SetBackend(backend);
    }
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    float dt = step;
    int result = 0;
    bool errorShown = false;
    for (int frame = 0;; ++frame) {
        if (!errorShown && !engine.FatalError().empty()) {
            // Nothing to play: the error stays on screen until the window closes.
            std::fprintf(stderr, "popcorn: cannot play: %s\n", engine.FatalError().c_str());
            Popcorn::Content::ShowErrorScreen(engine.FatalError());
            input.reset();
            errorShown = true;
            result = 1;
        }
        if (input) input->Feed();
        if (drawing) drawing->Feed();
        if (stand) stand->Feed();
        if (!app.RunFrame(options.fixedStep ? step : dt)) break;
        const bool lastFrame = options.window.frames > 0 && frame + 1 >= options.window.frames;
        if (lastFrame && !options.window.screenshot.empty()) {
            try {
                Renderer::Get().Backend()->ReadPixels().SavePng(options.window.screenshot);
                Log::Info("Screenshot saved to " + options.window.screenshot.string());
            } catch (const std::exception& e) {
                Log::Error(std::string("Screenshot not saved: ") + e.what());
                result = 1;
            }
        }
        app.Present();
        if (lastFrame) break;
        auto now = Clock::now();
        dt = std::chrono::duration<float>(now - last).count();
        last = now;
    }
    engine.SendApplicationQuit();
    return result;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (auto exit = Parse(argc, argv, options)) return *exit;
    if (!options.dataDir.empty()) {
        DataFolder::Set(options.dataDir);
        try {
            DataFolder::Get();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "popcorn: --data-dir: %s\n", e.what());
            return 2;
        }
    }
    // The data folder is held for the whole run (exit 2 when another process has it).
    Popcorn::Sim::HeldDataFolder data;
    if (!options.demoScene) {
        std::optional<std::string> stop;
        try {
            stop = data.Take(DataFolder::Get(), options.tempData, "popcorn");
        } catch (const std::exception& e) {
            stop = std::string("popcorn: ") + e.what();
        }
        if (stop) {
            std::fprintf(stderr, "%s\n", stop->c_str());
            return 2;
        }
        if (data.IsTemporary()) DataFolder::Set(data.Path());
    }

    Engine engine;
    Random::InitState(options.seed.value_or(uint64_t(std::random_device{}())));

    std::optional<WindowApp> app;
    if (options.headless) {
        Log::Info("Running headless (--headless)");
    } else {
        app.emplace(engine, options.window);
        std::string why;
        bool opened = false;
        {
            DriverChatterFilter quiet;
            opened = app->Open(why);
        }
        if (!opened) {
            Log::Info("Running headless: " + why);
            app.reset();
        }
    }
    if (!app) {
        int w = options.window.width > 0 ? options.window.width : WindowApp::DEFAULT_WIDTH;
        int h = options.window.height > 0 ? options.window.height : WindowApp::DEFAULT_HEIGHT;
        Screen::SetSize(w, h);
    }

    if (options.demoScene) {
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

    try {
        InstallPlatform(options, bool(app));
    } catch (const std::exception& e) {
        // A data folder or preferences file that cannot be read: nothing is touched.
        engine.ReportFatalError(e.what());
    }
    Popcorn::Content::RegisterGame();
    if (options.level > 0)
        if (std::string why = Popcorn::Content::LevelChoiceError(options.level); !why.empty()) {
            std::fprintf(stderr, "popcorn: --level: %s\n", why.c_str());
            return 2;
        }
    engine.Service<Popcorn::Content::GameOptions>().overrideLevel = options.level;
    engine.Service<Popcorn::Content::GameOptions>().startScene = options.scene;
    Popcorn::Sim::ReplayRecorder recorder;
    if (!options.record.empty()) {
        Popcorn::Sim::RecordingInfo info;
        info.seed = options.seed.value_or(1);
        info.scene = Popcorn::Content::SPLASH_SCENE;
        info.level = options.level;
        recorder.Start(info);
    }
    if (engine.FatalError().empty()) SceneManager::LoadScene(Popcorn::Content::SPLASH_SCENE);
    int result = 0;
    if (app) {
        result = RunGameWindow(engine, *app, options);
    } else if (!options.window.screenshot.empty()) {
        Log::Error("No screenshot taken: there is no picture without a window");
        result = 1;
    } else if (!options.scene.empty() && options.scene != Popcorn::Content::GAME_SCENE) {
        result = RunSceneHeadless(engine, options);
    } else {
        result = RunGameHeadless(engine, options);
    }
    if (!options.record.empty()) {
        try {
            recorder.Save(options.record);
            Log::Info("Replay saved to " + options.record);
        } catch (const std::exception& e) {
            Log::Error(std::string("Replay not saved: ") + e.what());
            result = 1;
        }
    }
    return result;
}
