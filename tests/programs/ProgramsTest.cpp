// The game and the simulator as a player or a script starts them: options
// beyond their limits are refused (exit code 2), a save that cannot be read
// stops the game untouched, a damaged one starts it from level 1, and a
// scene that cannot be built ends the run with the error (exit code 1)
// instead of an empty game running for ever.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/assets/Image.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"

using namespace testsupport;

namespace {

// The exit field starts at -3 and keeps that value when no process could be spawned, so a failed
// start differs both from a run killed at its time limit (-1) and from a program's own exit codes.
struct Outcome {
    int exit = -3;
    std::string output;  // stdout and stderr together
};

// Runs a program with a time limit (killed after it: exit -1), outside strict
// mode as a player would.
Outcome Start(std::vector<std::string> args, std::chrono::seconds limit = std::chrono::seconds(120),
          std::vector<std::pair<std::string, const char*>> env = {}) {
    // The process id keeps test programs running side by side apart, and the counter separates the
    // runs within one of them: in process 4711 the first two logs end in 4711-0.log and
    // 4711-1.log.
    static int runs = 0;
    const fs::path log = fs::temp_directory_path() / ("popcorn-program-" + std::to_string(getpid()) + "-" +
                                                      std::to_string(runs++) + ".log");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Order matters here: descriptor 1 is opened on the log first and then duplicated onto 2. Both
    // streams then share one file position, so errors and normal output follow each other instead
    // of overwriting. Duplicating first would leave stderr on the test's own stdout.
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    // An entry counts as given by its key alone, even with a null value. The window case below
    // passes SDL_VIDEODRIVER as null for this reason: otherwise the dummy driver would be added
    // and no real window would open.
    auto given = [&](const std::string& key) {
        for (auto& [k, v] : env)
            if (k == key) return true;
        return false;
    };
    env.push_back({"POPCORN_STRICT", nullptr});
    if (!given("SDL_VIDEODRIVER")) env.push_back({"SDL_VIDEODRIVER", "dummy"});
    Outcome run;
    if (auto pid = Spawn(args, EnvironmentWith(env), &actions)) run.exit = WaitFor(*pid, limit);
    // The actions must stay alive until Spawn has returned, as the new process is set up from
    // them; afterwards they are released whether or not the spawn worked.
    posix_spawn_file_actions_destroy(&actions);
    // The log is read only after WaitFor has returned, so it holds what the program wrote up to
    // its end.
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    run.output = text.str();
    fs::remove(log);
    return run;
}

// Reads the whole file as raw bytes. A file that cannot be opened gives an empty string rather
// than an error, so callers compare with a text that is not empty.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces the file's content. The stream is a temporary that closes at the end of the statement,
// so the text is on disk before a program started by the next statement looks for it.
void Write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// One command line, the program first, and a piece of text its output must contain. The piece may
// be just the start of a message.
struct Refusal {
    std::vector<std::string> args;
    const char* says;
};

TEST(Programs, OptionsBeyondTheirLimitsAreRefusedWithExitCodeTwo) {
    TempFolder folder("popcorn-programs");
    // A plain file stands where one case below passes a data folder, so creating that folder has
    // to fail.
    Write(folder / "a-file", "x");
    // The header is well formed and only the frame count, 1000000000000, is beyond the limit of
    // 1000000, so the refusal has to come from the range check on that field.
    std::string replay = R"({"format": "popcorn-replay", "version": 1, "frames": 1000000000000, "frameSeconds": 0.02})";
    Write(folder / "huge.replay", replay);
    const std::string game = POPCORN_BINARY, sim = POPCORN_SIM_BINARY;
    const std::vector<Refusal> cases = {
        {{game, "--width", "100000"}, "--width needs a number from 1 to 16384"},
        {{game, "--height", "20000"}, "--height needs a number from 1 to 16384"},
        {{game, "--width", "10000"}, "the window would be larger than 16384"},  // the height follows the shape
        {{game, "--frames", "99999999999"}, "--frames needs a number"},
        {{game, "--fast-forward", "inf"}, "--fast-forward needs a number of seconds from 0 to 3600"},
        {{game, "--fast-forward", "nan"}, "--fast-forward needs"},
        {{game, "--fast-forward", "1e9"}, "--fast-forward needs"},
        {{game, "--headless", "--data-dir", (folder / "a-file").string()}, "--data-dir: cannot create the data folder"},
        {{sim, "--kernels", "40000"}, "--kernels needs a count from 1 to 10000"},
        {{sim, "--frame", "1e-9"}, "--frame needs seconds from 0.001"},
        {{sim, "--frame", "inf"}, "--frame needs seconds"},
        {{sim, "--max-seconds", "inf"}, "--max-seconds needs a positive number of seconds, at most 3600"},
        {{sim, "--level", "1-2147483647"}, "bad level"},
        {{sim, "--replay", (folder / "huge.replay").string()}, "field \"frames\" must be a whole number from 0 to 1000000"},
    };
    for (const Refusal& c : cases) {
        std::string line;
        // Shortens paths to their last part for the trace. An argument without a slash stays
        // whole: rfind then returns npos, and adding 1 wraps round to 0.
        for (const auto& a : c.args) line += a.substr(a.rfind('/') + 1) + " ";
        SCOPED_TRACE(line);
        Outcome run = Start(c.args, std::chrono::seconds(60));
        // A program that accepted the option would go on to play and end with another code, or be
        // killed at the limit with -1; both fail here.
        EXPECT_EQ(run.exit, 2) << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
    }
}

TEST(Programs, AWindowFastForwardingStopsOnSigterm) {
    VirtualDisplay display;
    std::string why;
    // Without an X server there is no window to test, so the test is reported as skipped, with the
    // reason, rather than as passed.
    if (!display.Start(why)) GTEST_SKIP() << "no X server can be started: " << why;
    TempFolder data("popcorn-programs");
    auto env = EnvironmentWith({{"DISPLAY", display.Name().c_str()}, {"LIBGL_ALWAYS_SOFTWARE", "1"},
                                {"SDL_VIDEODRIVER", nullptr}, {"POPCORN_STRICT", nullptr},
                                {"ASAN_OPTIONS", "detect_leaks=0"}});
    // Only the way the program ends matters in this test, so both output streams go to /dev/null.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    // An hour of undrawn play: far longer than the test waits.
    auto pid = Spawn({POPCORN_BINARY, "--width", "360", "--height", "640", "--autoplay", "greedy", "--fast-forward",
                      "3600", "--data-dir", data.Path().string()},
                     env, &quiet);
    posix_spawn_file_actions_destroy(&quiet);
    ASSERT_TRUE(pid);
    // The pause lets the program get through its start and into the fast-forward; a signal sent at
    // once could arrive before the loop under test is running.
    std::this_thread::sleep_for(std::chrono::seconds(3));
    kill(*pid, SIGTERM);
    const auto asked = Clock::now();
    const int exit = WaitFor(*pid, std::chrono::seconds(30));
    // WaitFor gives -1 when it had to kill the program at its limit. Other results pass, so the
    // test demands that the program stops but not with which code.
    EXPECT_NE(exit, -1) << "still running 30 s after SIGTERM";
    EXPECT_LT(Clock::now() - asked, std::chrono::seconds(30));
}

TEST(Programs, ASaveOrPreferencesFileThatCannotBeReadStopsTheGameAndIsLeftAsItIs) {
    for (const char* name : {"gameData.es3", "prefs.json"}) {
        SCOPED_TRACE(name);
        TempFolder folder("popcorn-programs");
        // A folder where the file should be: it exists but cannot be read as one.
        fs::create_directory(folder / name);
        // The file inside serves as a witness: if the game removed, replaced or renamed the
        // folder, reading it back through the old path would no longer give "kept".
        Write(folder / name / "inside", "kept");
        Outcome run = Start({POPCORN_BINARY, "--headless", "--data-dir", folder.Path().string()});
        EXPECT_EQ(run.exit, 1) << run.output;
        EXPECT_NE(run.output.find("popcorn: cannot play: "), std::string::npos) << run.output;
        // The last words are the system's own text for reading a folder as a file, which shows
        // that the real cause reaches the player.
        EXPECT_NE(run.output.find("Cannot read " + (folder / name).string() + ": Is a directory"), std::string::npos)
            << run.output;
        EXPECT_EQ(Read(folder / name / "inside"), "kept");
        // A name containing ".corrupt-" would mean that the game had set something aside as
        // damaged. Unreadable is not the same as damaged, so no such entry may appear.
        for (const auto& entry : fs::directory_iterator(folder.Path()))
            EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos) << entry.path();
    }
}

TEST(Programs, ADamagedSaveStartsTheGameAtLevelOneAndKeepsTheRest) {
    const std::string key = "\"GameLevelManager_DB_Key\": ";
    struct Case {
        const char* name;
        std::string save;
        const char* says;  // in the warning or error
    };
    // The cases go from a wrong type for the whole entry, through a wrong type and values out of
    // range for the level, to nesting of 100000 against a limit of 64. In the raw texts the last
    // of the three closing braces closes the object opened by the first "{".
    const std::vector<Case> cases = {
        {"a bare number", "{" + key + "5}", "\"GameLevelManager_DB_Key\" is malformed"},
        {"null", "{" + key + "null}", "\"GameLevelManager_DB_Key\" is malformed"},
        {"a text for the level",
         "{" + key + R"({"__type": "GameLevelManager.Payload", "value": {"CurrentLevelNumber": "9", "AtteptNumber": 1}}})",
         "\"GameLevelManager_DB_Key\""},
        {"level 0",
         "{" + key + R"({"__type": "GameLevelManager.Payload", "value": {"CurrentLevelNumber": 0, "AtteptNumber": 1}}})",
         "below its minimum 1"},
        {"beyond int",
         "{" + key + R"({"__type": "GameLevelManager.Payload", "value": {"CurrentLevelNumber": 1e12, "AtteptNumber": 1}}})",
         "\"GameLevelManager_DB_Key\""},
        {"nested a hundred thousand deep", "{" + key + std::string(100000, '[') + std::string(100000, ']') + "}",
         "nested deeper than 64 levels"},
    };
    for (const auto& [name, save, says] : cases) {
        SCOPED_TRACE(name);
        TempFolder folder("popcorn-programs");
        Write(folder / "gameData.es3", save);
        // The 240 frames bound the run: it ends with code 0 soon after starting, without the level
        // having to be won.
        Outcome run = Start({POPCORN_BINARY, "--headless", "--data-dir", folder.Path().string(), "--frames", "240"});
        EXPECT_EQ(run.exit, 0) << run.output;
        EXPECT_NE(run.output.find("Playing level 1 headless"), std::string::npos) << run.output;
        EXPECT_NE(run.output.find(says), std::string::npos) << run.output;
        // The next start finds a good save.
        Outcome again = Start({POPCORN_BINARY, "--headless", "--data-dir", folder.Path().string(), "--frames", "2"});
        // It runs in the same folder, so a warning or error here would mean that the first run had
        // left the damaged entry behind.
        EXPECT_EQ(again.exit, 0) << again.output;
        EXPECT_EQ(again.output.find("[warning]"), std::string::npos) << again.output;
        EXPECT_EQ(again.output.find("[error]"), std::string::npos) << again.output;
    }

    // The first trial's save, played to the end: the bot wins level 1.
    TempFolder folder("popcorn-programs");
    // Without --frames the run lasts until the level is over, hence the longer limit of 600
    // seconds.
    Write(folder / "gameData.es3", "{" + key + "5}");
    Outcome run = Start({POPCORN_BINARY, "--headless", "--data-dir", folder.Path().string()}, std::chrono::seconds(600));
    EXPECT_EQ(run.exit, 0) << run.output;
    EXPECT_NE(run.output.find("Level 1: WON"), std::string::npos) << run.output;
}

TEST(Programs, ASceneThatCannotBeBuiltEndsTheRunWithTheError) {
    // A copy of the assets whose first level file is broken.
    TempFolder assets("popcorn-programs-assets");
    // The whole folder is copied so that the rest of the assets stays valid and the error can only
    // come from the one file replaced next. The real assets are not touched.
    fs::copy(POPCORN_ASSET_DIR, assets.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    Write(assets / "levels" / "level1.json", R"({"cornCount": "many"})");
    TempFolder data("popcorn-programs");
    // The list holds a bare pointer to the path's characters, so the assets folder object has to
    // outlive the runs that use it.
    const std::vector<std::pair<std::string, const char*>> env = {{"POPCORN_ASSET_DIR", assets.Path().c_str()}};

    // Headless without --frames: it stops instead of running for ever.
    Outcome game = Start({POPCORN_BINARY, "--headless", "--data-dir", data.Path().string()}, std::chrono::seconds(120), env);
    EXPECT_EQ(game.exit, 1) << game.output;
    EXPECT_NE(game.output.find("popcorn: cannot play: "), std::string::npos) << game.output;
    EXPECT_NE(game.output.find("level1.json: cornCount: expected an integer"), std::string::npos) << game.output;

    // In a window the error stays on screen (until it is closed; here --frames).
    VirtualDisplay display;
    std::string why;
    if (display.Start(why)) {
        const fs::path shot = data / "error.png";
        Outcome window = Start({POPCORN_BINARY, "--width", "360", "--height", "640", "--fixed-step", "--frames", "60", "--screenshot",
                                shot.string(), "--data-dir", data.Path().string()},
                               std::chrono::seconds(120),
                               {{"POPCORN_ASSET_DIR", assets.Path().c_str()}, {"DISPLAY", display.Name().c_str()},
                                {"LIBGL_ALWAYS_SOFTWARE", "1"}, {"SDL_VIDEODRIVER", nullptr},
                                // Mesa's software renderer leaks inside the driver under the sanitizers.
                                {"ASAN_OPTIONS", "detect_leaks=0"}});
        EXPECT_EQ(window.exit, 1) << window.output;
        EXPECT_NE(window.output.find("popcorn: cannot play: "), std::string::npos) << window.output;
        // A missing screenshot ends the test here, since the pixel counts below need an image to
        // load.
        ASSERT_TRUE(fs::exists(shot)) << window.output;
        const engine::Image image = engine::Image::LoadFile(shot);
        // Counts pixels by colour, each true comparison adding 1. Background allows 7 either way
        // around (64, 31, 36), so (70, 31, 36) counts and (72, 31, 36) does not. The title is a
        // bright yellow such as (255, 210, 60). The ranges for red do not overlap, so no pixel
        // counts twice.
        int background = 0, title = 0;
        for (int y = 0; y < image.Height(); ++y)
            for (int x = 0; x < image.Width(); ++x) {
                const engine::Color32 c = image.GetPixel(x, y);
                background += std::abs(c.r - 64) < 8 && std::abs(c.g - 31) < 8 && std::abs(c.b - 36) < 8;
                title += c.r > 230 && c.g > 190 && c.g < 240 && c.b < 110;
            }
        // More than half of the picture must be background: for 360 by 640 that is over 115200 of
        // 230400 pixels.
        EXPECT_GT(background, image.Width() * image.Height() / 2) << "the error screen";
        EXPECT_GT(title, 200) << "its title";
    } else {
        // Prints a note instead of using GTEST_SKIP, which would leave the test before the
        // simulator's check below.
        std::printf("window case skipped: %s\n", why.c_str());
    }

    Outcome sim = Start({POPCORN_SIM_BINARY, "--level", "1", "--no-progress", "--assets", assets.Path().string()},
                    std::chrono::seconds(120));
    // The simulator reports the same broken file with code 2, where the game uses 1.
    EXPECT_EQ(sim.exit, 2) << sim.output;
    EXPECT_NE(sim.output.find("level1.json: cornCount: expected an integer"), std::string::npos) << sim.output;
}

} // namespace
