// popcorn-sim: plays popcorn levels headless at full speed with a bot and
// prints one row per level; also records and plays back replays, and runs the
// soak and the save kill test. See --help and README.md.
#include <chrono>
#include <cstdio>
#include <exception>
#include <iostream>
#include <memory>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "Options.h"
#include "SceneRuns.h"
#include "Soak.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "game/content/LevelChoice.h"
#include "game/sim/HeldDataFolder.h"
#include "game/sim/LevelRun.h"
#include "game/sim/ReplayPlayer.h"
#include "game/sim/ReportText.h"
#include "game/sim/SimSession.h"
#include "game/sim/StateHash.h"
#include "zimra/levels/LevelListSO.h"

using namespace popcornsim;
using namespace Popcorn::Sim;

namespace {

int LevelCount() { return Popcorn::Content::LevelCount(); }

int RunLevels(const Options& o) {
    std::vector<int> levels = o.levels;
    const int count = LevelCount();
    if (levels.empty())
        for (int l = 1; l <= count; ++l) levels.push_back(l);
    for (int level : levels)
        if (std::string why = Popcorn::Content::LevelChoiceError(level); !why.empty()) {
            std::fprintf(stderr, "popcorn-sim: %s\n", why.c_str());
            return 2;
        }
    const std::string expect = o.Expectation();
    const bool tty = ::isatty(2);
    if (!o.json) std::printf("%s\n", TableHeader().c_str());
    nlohmann::json all = nlohmann::json::array();
    std::vector<std::string> failures;
    int done = 0;
    // One save for the whole run, so that coins and upgrades carry over.
    std::unique_ptr<TempFolder> save;
    if (o.buyUpgrades && o.dataDir.empty()) save = std::make_unique<TempFolder>("popcorn-sim-economy");
    for (int level : levels) {
        RunOptions ro;
        ro.level = level;
        ro.bot = o.bot;
        ro.kernels = o.kernels;
        ro.crowdSolver = o.crowdSolver;
        ro.seed = o.seed;
        ro.frameSeconds = o.frameSeconds;
        ro.maxSeconds = o.maxSeconds;
        if (!o.record.empty()) ro.recordTo = o.record;
        ro.buyUpgrades = o.buyUpgrades;
        ro.startCoins = done == 0 ? o.coins : -1;
        if (save) ro.dataFolder = save->Path();
        if (!o.dataDir.empty()) ro.dataFolder = o.dataDir;
        auto lastShown = std::chrono::steady_clock::now();
        float simulated = 0;
        if (o.progress) {
            if (tty) {
                ro.eachFrame = [&](SimSession&) {
                    simulated += o.frameSeconds;
                    auto now = std::chrono::steady_clock::now();
                    if (now - lastShown < std::chrono::milliseconds(500)) return;
                    lastShown = now;
                    std::fprintf(stderr, "\r[%d/%zu] level %d (%s): %.0f s simulated ", done + 1, levels.size(), level,
                                 std::string(BotName(o.bot)).c_str(), simulated);
                };
            } else {
                std::fprintf(stderr, "[%d/%zu] level %d (%s)...\n", done + 1, levels.size(), level,
                             std::string(BotName(o.bot)).c_str());
            }
        }
        LevelReport r = RunLevel(ro);
        ++done;
        if (o.progress && tty) std::fprintf(stderr, "\r%60s\r", "");
        if (o.json) all.push_back(ReportJson(r));
        else std::printf("%s\n", TableRow(r).c_str());
        std::fflush(stdout);
        if (std::string why = Verdict(r, expect); !why.empty()) failures.push_back(why);
    }
    if (o.json) {
        nlohmann::json out = {{"expect", expect}, {"levels", all}, {"ok", failures.empty()}, {"problems", failures}};
        std::printf("%s\n", out.dump(2).c_str());
    } else {
        for (const std::string& why : failures) std::printf("FAIL %s\n", why.c_str());
        std::printf("%zu of %zu level(s) ended as expected (%s)\n", levels.size() - failures.size(), levels.size(),
                    expect.c_str());
        if (!o.record.empty()) std::printf("replay written to %s\n", o.record.c_str());
    }
    return failures.empty() ? 0 : 1;
}

int RunReplay(const Options& o) {
    Replay replay = Replay::Load(o.replay);
    PlaybackResult r = PlayReplay(replay);
    std::string trays;
    for (auto& [popped, minimum] : r.outcome.trays) {
        if (!trays.empty()) trays += ' ';
        trays += std::to_string(popped);
        trays += '/';
        trays += std::to_string(minimum);
    }
    if (o.json) {
        nlohmann::json j = {{"replay", o.replay},
                            {"frames", r.frames},
                            {"hashesChecked", r.hashesChecked},
                            {"divergedAt", r.divergedAt},
                            {"result", r.outcome.result},
                            {"recordedResult", replay.outcome.result},
                            {"trays", trays},
                            {"matches", r.Matches()},
                            {"wallSeconds", r.wallSeconds}};
        std::printf("%s\n", j.dump(2).c_str());
    } else {
        std::printf("replay %s: level %d, seed %llu, %lld frames, %d state hashes checked\n", o.replay.c_str(),
                    replay.level, static_cast<unsigned long long>(replay.seed), static_cast<long long>(r.frames),
                    r.hashesChecked);
        std::printf("result %s (recorded %s), trays %s, ended at frame %lld (recorded %lld)\n",
                    r.outcome.result.c_str(), replay.outcome.result.c_str(), trays.empty() ? "-" : trays.c_str(),
                    static_cast<long long>(r.outcome.frame), static_cast<long long>(replay.outcome.frame));
        if (r.divergedAt)
            std::printf("DIVERGED at frame %lld: state hash %s, recorded %s\n", static_cast<long long>(r.divergedAt),
                        HashText(r.actualHash).c_str(), HashText(r.expectedHash).c_str());
        else if (!r.outcomeMatches)
            std::printf("DIVERGED: every state hash matched, but the result or the tray counts differ\n");
        else
            std::printf("replay matches, frame for frame\n");
    }
    return r.Matches() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    if (auto exit = Parse(argc, argv, o)) return *exit;
    engine::Log::SetStderrLevel(engine::LogLevel::Warning);
    engine::Assets::SetRoot(o.assets.empty() ? std::string(POPCORN_ASSET_DIR) : o.assets);
    // --data-dir is held for the whole run (sessions come and go inside it).
    HeldDataFolder data;
    if (!o.dataDir.empty()) {
        if (auto stop = data.Take(o.dataDir, o.tempData, "popcorn-sim")) {
            std::fprintf(stderr, "%s\n", stop->c_str());
            return 2;
        }
        o.dataDir = data.Path().string();
    }
    try {
        if (!o.saveWriter.empty()) return RunSaveWriter(o);
        if (o.killTest > 0) return RunKillTest(o, argv[0]);
        if (o.soak > 0) return RunSoak(o, argv[0]);
        // A replay of a mode scene goes to that mode's runner.
        if (!o.replay.empty()) {
            const std::string scene = Replay::Load(o.replay).scene;
            if (scene == "Game" || scene == "Splash") return RunReplay(o);
            o.scene = scene;
        }
        if (o.scene != "Game") {
            std::string known = "Game";
            for (const SceneRun& run : SceneRuns()) {
                if (o.scene == run.scene) return run.run(o);
                known += std::string(", ") + run.scene;
            }
            std::fprintf(stderr, "popcorn-sim: no bot plays scene \"%s\" (scenes with a bot: %s)\n", o.scene.c_str(),
                         known.c_str());
            return 2;
        }
        return RunLevels(o);
    } catch (const std::exception& ex) {
        std::fprintf(stderr, "popcorn-sim: %s\n", ex.what());
        return 2;
    }
}
