#pragma once
// Command line of popcorn-sim.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/popcorn/Autopilot.h"
#include "game/sim/SimSession.h"

namespace popcornsim {

struct Options {
    std::vector<int> levels;  // empty: every level of the list
    Popcorn::Autopilot::Style bot = Popcorn::Autopilot::Style::Skilled;
    std::string expect;       // "win", "lose", "any"; empty: the bot's own (idle loses, the others win)
    uint64_t seed = 1;
    float frameSeconds = 0.02f;
    int kernels = 0;
    std::optional<bool> crowdSolver;  // --physics crowd|bullet; unset: the engine's default
    float maxSeconds = 300.0f;
    bool maxSecondsGiven = false;  // --max-seconds was given (a mode may have its own default)
    bool json = false;
    bool progress = true;
    bool buyUpgrades = false;  // spend coins on the start-screen upgrades between levels
    int coins = -1;            // with buyUpgrades: the balance before the first level
    std::string record;       // replay file to write (one level)
    std::string replay;       // replay file to play back
    int soak = 0;             // levels of each level mode of the soak
    float soakHours = 1.0f;   // simulated hours of each timed mode of the soak
    std::vector<std::string> soakModes;  // empty: every mode of the soak
    int killTest = 0;         // kills during save commits
    std::string saveWriter;   // internal: the kill test's child, writing into this folder
    int64_t writerStart = 0;  // internal: the child's first generation
    std::string assets;       // asset folder; default: the built-in one
    std::string dataDir;      // --data-dir: the saved progress' folder (the popcorn levels, the soak, IdleArcade); default: a temporary folder
    bool tempData = false;    // dataDir in use by another process: play on a temporary folder instead
    std::string scene = "Game";  // whose bot plays: Game (popcorn levels) or a mode of SceneRuns

    std::string Expectation() const;
};

// A simulator session on the command line's frame length and seed; with
// `keepData`, on --data-dir's folder (else a fresh one).
inline Popcorn::Sim::SessionOptions SessionFor(const Options& o, bool keepData) {
    Popcorn::Sim::SessionOptions so;
    so.frameSeconds = o.frameSeconds;
    so.seed = o.seed;
    if (keepData) so.dataFolder = o.dataDir;
    return so;
}

extern const char* USAGE;

// Returns an exit code when the program should stop (help or a bad option).
std::optional<int> Parse(int argc, char** argv, Options& o);

} // namespace popcornsim
