#pragma once
// One popcorn level played headless by a bot, from the start screen to its
// result, and what happened in it: the level report the simulator prints and
// the level check judges.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/popcorn/Autopilot.h"

namespace Popcorn::Sim {

class SimSession;

// "idle", "greedy", "skilled".
std::optional<Autopilot::Style> BotFromName(std::string_view name);
std::string_view BotName(Autopilot::Style style);

struct TrayReport {
    std::string name;   // the station's template ("Tray150")
    int popped = 0;     // popped kernels counted into it
    int minimum = 0;
    enum class State { NotReached, Passed, Failed } state = State::NotReached;
};
std::string_view TrayStateName(TrayReport::State s);

struct LevelReport {
    int level = 0;
    std::string bot;
    std::string result;  // "win", "lose", or "timeout" (no result within the time limit)
    std::vector<TrayReport> trays;
    int kernels = 0;        // spawned at the start plus poured by refills
    int popped = 0;         // kernels that popped
    int debuffs = 0;        // gates hit
    int thrown = 0;         // kernels a debuff threw out of the ladle
    int lostToDebuffs = 0;  // thrown kernels that fell off the world
    int lostOther = 0;      // other kernels that fell off (spilled, missed a tray in the pour)
    int refillsUsed = 0;
    int refillStations = 0;
    float simSeconds = 0;   // from the start tap to the result
    double wallSeconds = 0;
    int64_t frames = 0;
    // With buyUpgrades: the coin balance after the level's coins, and the
    // start-screen row's levels (name, level) after the purchases.
    int coins = 0;
    std::vector<std::pair<std::string, int>> upgrades;

    // Index of the tray that failed, -1 when none did.
    int FailedTray() const;
};

// The frame lengths a simulated run may use (--frame, a replay's
// "frameSeconds"): shorter ones would take hours for one level.
inline constexpr float MIN_FRAME_SECONDS = 0.001f;
inline constexpr float MAX_FRAME_SECONDS = 0.1f;
// Simulated seconds a level may be given before it is a timeout.
inline constexpr float MAX_LEVEL_SECONDS = 3600.0f;

struct RunOptions {
    int level = 1;
    Autopilot::Style bot = Autopilot::Style::Skilled;
    int kernels = 0;  // 0: the level's own count
    uint64_t seed = 1;
    float frameSeconds = 0.02f;
    float maxSeconds = 300.0f;  // simulated; then the run is a "timeout"
    // When set, the run is recorded to this replay file.
    std::filesystem::path recordTo;
    std::optional<bool> crowdSolver;  // see SessionOptions
    // Spends the balance on the start-screen upgrades before the level (the
    // cheapest affordable one, again and again) and collects the level's
    // coins after it ("No thanks"), saving into dataFolder for the next level.
    bool buyUpgrades = false;
    // With buyUpgrades: the balance to start from (-1: the saved one).
    int startCoins = -1;
    // Where the save lives; empty: a fresh temporary folder per level.
    std::filesystem::path dataFolder;
    // Called after every frame of play (the session is live).
    std::function<void(SimSession&)> eachFrame;
};

LevelReport RunLevel(const RunOptions& options);

// Watches a running level frame by frame for the report's counts.
class LevelObserver {
public:
    void AfterFrame();
    void Fill(LevelReport& report) const;

private:
    struct Tracked {
        engine::Ref<engine::Component> corn;  // a Corn
        bool thrown = false;
        bool popped = false;
    };
    void Scan();

    std::vector<Tracked> m_Kernels;
    std::vector<int64_t> m_Known;  // instance ids seen, sorted
    int64_t m_Frames = 0;
    bool m_WasDebuff = false;
    int m_Seen = 0, m_Popped = 0, m_Debuffs = 0, m_Thrown = 0, m_LostToDebuffs = 0, m_LostOther = 0;
};

} // namespace Popcorn::Sim
