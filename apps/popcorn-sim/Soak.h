#pragma once
// The soak run and the save kill test of popcorn-sim.
#include <string>
#include <vector>

#include "Options.h"

namespace popcornsim {

// Live heap, resident memory and object counts after each level (or each
// simulated minute) of one mode, with the trend that decides whether memory
// stays flat.
class SoakMeter {
public:
    // per: the units the trend is given for (100 levels, 60 simulated minutes).
    static constexpr int MIN_TREND_SAMPLES = 3;

    // objectsJudged: false for a timed mode, whose scene holds what play
    // left in it (boxes on the shelves, bills on the desks) and varies with it.
    SoakMeter(std::string mode, std::string unit, int per, bool objectsJudged = true);
    // After unit number `at` (1-based): which level it was (samples of the
    // same key are compared with each other), its label and result.
    void Take(int at, int key, const std::string& label, const std::string& result, size_t objects);
    // The trend from unit `from` on (earlier ones fill the caches), printed:
    // the slope of each level against its own other plays (levels differ in
    // size), pooled. True when memory is flat: live heap under 1 MiB and
    // (when judged) fewer than 100 objects per `per` units (and when fewer than
    // MIN_TREND_SAMPLES plays have a like to compare with: too short to judge).
    bool Judge(int from, const std::string& why);
    int Samples() const { return int(m_Samples.size()); }

private:
    struct Sample {
        int at = 0, key = 0;
        double minutes = 0;  // wall clock since the mode started
        size_t heap = 0, rss = 0, objects = 0;
    };
    std::string m_Mode, m_Unit;
    int m_Per;
    bool m_ObjectsJudged;
    double m_Start;
    std::vector<Sample> m_Samples;
};

// A mode of the soak. A mode with a bot joins with one row in SoakModes()
// (Soak.cpp); the idle arcade's hour of play is one row with Unit::Minutes.
// What a mode's soak play brings back.
struct SoakPlayed {
    std::vector<std::string> problems;  // timeouts, missing screens; empty if none
    int trendFrom = 1;                   // the first unit the trend counts (caches fill on the first round)
};

struct SoakMode {
    enum class Unit { Levels, Minutes };
    const char* name;  // as for --scene
    Unit unit;
    // Plays `amount` units in one process, taking a sample after each.
    SoakPlayed (*play)(const Options& o, int amount, SoakMeter& meter);
};
const std::vector<SoakMode>& SoakModes();

// Plays every mode of SoakModes() (or those named by --soak-mode): o.soak
// levels of each level mode, o.soakHours simulated hours of each timed one.
// Returns the exit code.
int RunSoak(const Options& o, const char* self);

// Starts a child that plays a session (upgrades, shop items, stars, zones
// and map tiles) and commits each step, kills it at random, inside commits
// too, o.killTest times, and checks after each kill that every saved feature
// loads with its last committed value (or the one being committed).
int RunKillTest(const Options& o, const char* self);
// The child's side.
int RunSaveWriter(const Options& o);

} // namespace popcornsim
