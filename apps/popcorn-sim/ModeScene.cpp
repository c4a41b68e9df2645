/*
 * Runs the levels of one game mode headlessly and turns the outcome into a report and a process
 * exit code. A replay path in the options takes over completely: the recording is played back and
 * compared with what it recorded, and no bot runs. Otherwise a bot plays each requested level in
 * turn, and results that miss the expectation are gathered and reported together at the end. Both
 * paths print either text or a single JSON document, and return 0 for success and 1 for a
 * mismatch; 2 means a requested level is beyond the mode's list.
 */
#include "ModeScene.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "game/sim/LevelRun.h"

using namespace Popcorn::Sim;

namespace popcornsim {

namespace {

int Replay(const ModeScene& mode, const Options& o) {
    // The type needs its full qualification because this function's own name hides it inside the
    // namespace.
    Popcorn::Sim::Replay replay = Popcorn::Sim::Replay::Load(o.replay);
    ModePlayback r = ReplayMode(replay, mode.probe);
    if (o.json) {
        nlohmann::json j = {{"replay", o.replay},           {"scene", replay.scene},
                            {"level", replay.level},        {"frames", r.frames},
                            {"hashesChecked", r.hashesChecked}, {"divergedAt", r.divergedAt},
                            {"result", r.result},           {"recordedResult", replay.outcome.result},
                            {"matches", r.matches},         {"wallSeconds", r.wallSeconds}};
        std::printf("%s\n", j.dump(2).c_str());
    } else {
        // The casts matter: printf does not convert its arguments, so each must have exactly the
        // width its format asks for.
        std::printf("replay %s: %s level %d, seed %llu, %lld frames, %d state hashes checked\n", o.replay.c_str(),
                    replay.scene.c_str(), replay.level, static_cast<unsigned long long>(replay.seed),
                    static_cast<long long>(r.frames), r.hashesChecked);
        std::printf("result %s (recorded %s), ended at frame %lld (recorded %lld)\n", r.result.c_str(),
                    replay.outcome.result.c_str(), static_cast<long long>(r.endedAt),
                    static_cast<long long>(replay.outcome.frame));
        // A divergedAt of 0 means no hash mismatch was found, so the result is blamed only once
        // the hashes are ruled out.
        if (r.divergedAt) std::printf("DIVERGED at frame %lld\n", static_cast<long long>(r.divergedAt));
        else if (!r.matches) std::printf("DIVERGED: every state hash matched, but the result differs\n");
        else std::printf("replay matches, frame for frame\n");
    }
    return r.matches ? 0 : 1;
}

} // namespace

int RunModeScene(const ModeScene& mode, const Options& o) {
    if (!o.replay.empty()) return Replay(mode, o);
    const int count = mode.levelCount();
    std::vector<int> levels = o.levels;
    // With no levels requested, all are played, numbered from 1: a count of 3 gives 1, 2, 3.
    if (levels.empty())
        for (int l = 1; l <= count; ++l) levels.push_back(l);
    // The whole list is checked before anything runs, so a bad number at its end does not surface
    // after minutes of play.
    for (int level : levels)
        if (level > count) {
            std::fprintf(stderr, "popcorn-sim: there is no %s level %d: %s lists %d\n", mode.scene, level, mode.levelList, count);
            return 2;
        }
    const std::string bot(BotName(o.bot));
    const std::string expect = o.Expectation();
    if (!o.json) std::printf("level  bot      result   %8s  coins   sim s   wall s\n", mode.measure);
    nlohmann::json all = nlohmann::json::array();
    std::vector<std::string> failures;
    for (int level : levels) {
        ModeRunOptions ro;
        ro.scene = mode.scene;
        ro.level = level;
        ro.bot = bot;
        ro.seed = o.seed;
        ro.frameSeconds = o.frameSeconds;
        ro.maxSeconds = o.maxSeconds;
        if (!o.record.empty()) ro.recordTo = o.record;
        // Progress goes to stderr so that stdout stays parseable in JSON mode.
        if (o.progress) std::fprintf(stderr, "%s level %d (%s)...\n", mode.scene, level, bot.c_str());
        ModeReport r = RunMode(ro, mode.probe, mode.bot);
        if (o.json) {
            all.push_back({{"level", r.level}, {"bot", r.bot}, {"result", r.result}, {mode.measure, r.measure},
                           {"coins", r.coins}, {"simSeconds", r.simSeconds}, {"wallSeconds", r.wallSeconds},
                           {"frames", r.frames}});
        } else {
            std::printf("%5d  %-7s  %-7s  %8.1f  %5d  %6.1f  %7.2f\n", r.level, r.bot.c_str(), r.result.c_str(), r.measure,
                        r.coins, r.simSeconds, r.wallSeconds);
        }
        // Piped stdout is normally block buffered; flushing shows each table row as its level
        // ends.
        std::fflush(stdout);
        // An expectation of "any" turns the check off. The message truncates its numbers, so a
        // measure of 12.9 in the table reads 12 here.
        if (expect != "any" && r.result != expect)
            failures.push_back(std::string(mode.scene) + " level " + std::to_string(level) + ": the " + bot +
                               " bot was expected to " + expect + " but the level ended as " + r.result + " (" +
                               mode.measure + " " + std::to_string(int(r.measure)) + " after " +
                               std::to_string(int(r.simSeconds)) + " s)");
    }
    if (o.json) {
        nlohmann::json out = {{"scene", mode.scene}, {"expect", expect}, {"levels", all}, {"ok", failures.empty()},
                              {"problems", failures}};
        std::printf("%s\n", out.dump(2).c_str());
    } else {
        for (const std::string& why : failures) std::printf("FAIL %s\n", why.c_str());
        // A level adds at most one failure, so the unsigned subtraction cannot wrap: 5 levels with
        // 2 failures give 3 of 5.
        std::printf("%zu of %zu level(s) ended as expected (%s)\n", levels.size() - failures.size(), levels.size(),
                    expect.c_str());
        if (!o.record.empty()) std::printf("replay written to %s\n", o.record.c_str());
    }
    return failures.empty() ? 0 : 1;
}

} // namespace popcornsim
