// popcorn-sim --scene IdleArcade: the stand's bot plays the saved world (world
// 1 on a fresh save) until it is complete, and prints one row: world, zones
// unlocked of total, tiles unlocked of total (0/0 off the tile maps), customers served, coins picked up, simulated and wall
// seconds. Exit 0 when the world was finished inside --max-seconds (default
// 900 simulated seconds).
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "SceneRuns.h"
#include "game/content/Scenes.h"
#include "game/sim/ModeRun.h"
#include "game/sim/idlearcade/StandBot.h"

using namespace Popcorn::Sim;

namespace popcornsim {

namespace {
// Runs the idle arcade with a bot, or plays a recording back, and turns the outcome into text or
// JSON and an exit code. Both ways use the same probe, which shares a StandStats with
// RunIdleArcade; the world's figures are read from it after RunMode returns, while frames and
// times come from the report. A replay is handled first and returns before the bot, seed and time
// options are looked at.
constexpr float DEFAULT_IDLE_ARCADE_SECONDS = 900.0f;
}

int RunIdleArcade(const Options& o) {
    auto stats = std::make_shared<StandStats>();
    // The lambda holds its own share of the stats, so they live as long as either the probe maker
    // or this function needs them.
    const ProbeMaker probe = [stats] { return StandProbe(stats); };
    if (!o.replay.empty()) {
        ModePlayback r = ReplayMode(Replay::Load(o.replay), probe);
        if (o.json) {
            nlohmann::json j = {{"replay", o.replay}, {"frames", r.frames}, {"hashesChecked", r.hashesChecked},
                                {"divergedAt", r.divergedAt}, {"result", r.result}, {"matches", r.matches}};
            std::printf("%s\n", j.dump(2).c_str());
        } else {
            std::printf("replay %s: %lld frames, %d state hashes checked, result %s: %s\n", o.replay.c_str(),
                        static_cast<long long>(r.frames), r.hashesChecked, r.result.c_str(),
                        r.matches ? "replay matches, frame for frame" : "DIVERGED");
        }
        // Only the match with the recording decides: a replayed run that ended without a win still
        // gives 0 when it matches.
        return r.matches ? 0 : 1;
    }
    const bool idle = o.bot == Popcorn::Autopilot::Style::Idle;
    ModeRunOptions ro;
    ro.scene = Popcorn::Content::IDLE_ARCADE_SCENE;
    ro.bot = idle ? "idle" : "skilled";
    ro.seed = o.seed;
    ro.frameSeconds = o.frameSeconds;
    // The flag decides, not the number, so a limit given as exactly the general default is still
    // respected.
    ro.maxSeconds = o.maxSecondsGiven ? o.maxSeconds : DEFAULT_IDLE_ARCADE_SECONDS;
    if (!o.record.empty()) ro.recordTo = o.record;
    if (!o.dataDir.empty()) {
        std::error_code ec;
        // An existing folder is fine and leaves ec clear. With no data folder given, ro.dataFolder
        // is left as it was constructed.
        std::filesystem::create_directories(o.dataDir, ec);
        if (ec) {
            std::fprintf(stderr, "popcorn-sim: cannot use --data-dir %s: %s\n", o.dataDir.c_str(), ec.message().c_str());
            return 2;
        }
        ro.dataFolder = o.dataDir;
    }
    ModeReport r = RunMode(ro, probe, MakeStandBot);
    const bool finished = r.result == "win";
    // With no expectation given, the skilled bot has to finish the world and the idle bot may end
    // either way.
    const std::string expect = o.expect.empty() ? (idle ? "any" : "win") : o.expect;
    // There are only two outcomes here, so any word other than "any" and "win" asks for an
    // unfinished world: "lose" with finished false compares false with false and is ok.
    const bool ok = expect == "any" || (expect == "win") == finished;
    if (o.json) {
        nlohmann::json j = {{"scene", "IdleArcade"}, {"bot", r.bot}, {"world", stats->world},
                            {"zonesUnlocked", stats->zonesUnlocked}, {"zones", stats->zoneCount},
                            {"tilesUnlocked", stats->tilesUnlocked}, {"tiles", stats->tileCount},
                            {"customersServed", stats->served}, {"coinsEarned", stats->coinsEarned},
                            {"finished", finished}, {"simSeconds", r.simSeconds}, {"wallSeconds", r.wallSeconds},
                            {"frames", r.frames}, {"ok", ok}};
        std::printf("%s\n", j.dump(2).c_str());
    } else {
        std::printf("world  bot      zones   tiles   served  coins   sim s   wall s  result\n");
        std::printf("%5d  %-7s  %2d/%-2d  %2d/%-2d  %6d  %5d  %6.1f  %7.2f  %s\n", stats->world, r.bot.c_str(), stats->zonesUnlocked,
                    stats->zoneCount, stats->tilesUnlocked, stats->tileCount, stats->served, stats->coinsEarned, r.simSeconds, r.wallSeconds,
                    finished ? "finished" : "not finished");
        // Said only in the table form, as an extra line after the JSON would stop the output from
        // parsing as one document.
        if (!o.record.empty()) std::printf("replay written to %s\n", o.record.c_str());
    }
    return ok ? 0 : 1;
}

} // namespace popcornsim
