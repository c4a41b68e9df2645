#include "Soak.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <unistd.h>

#include "ModeScene.h"
#include "SceneRuns.h"
#include "engine/core/Core.h"
#include "game/content/Scenes.h"
#include "game/drawing/DrawingPuzzle.h"
#include "game/popcorn/CornMaster.h"
#include "game/sim/LevelRun.h"
#include "game/sim/Replay.h"
#include "game/sim/SimSession.h"
#include "game/sim/UpgradeBuyer.h"
#include "game/sim/idlearcade/StandBot.h"
#include "zimra/idlearcade/IdleArcadeController.h"
#include "zimra/levels/GameLevelManager.h"
#include "zimra/levels/LevelLoop.h"
#include "zimra/sdk/ZimraSDK.h"
#include "zimra/upgrades/UpgradeSystemManager.h"

#if defined(__SANITIZE_ADDRESS__)
// From the sanitizer's runtime (its header ships with clang only).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#define POPCORN_SIM_HEAP_FROM_SANITIZER 1
#else
#include <malloc.h>
#endif

using namespace engine;
using namespace Popcorn;
using namespace Popcorn::Sim;

namespace popcornsim {

namespace {

// Bytes in live heap blocks (not the sanitizer's quarantine, not freed pages).
size_t LiveHeapBytes() {
#ifdef POPCORN_SIM_HEAP_FROM_SANITIZER
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

size_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * size_t(::sysconf(_SC_PAGESIZE));
}

double MiB(size_t bytes) { return double(bytes) / (1024.0 * 1024.0); }

double WallMinutes() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count() / 60.0;
}

Zimra::Tech::GameLevelManager* Levels() {
    auto* sdk = Zimra::Tech::ZimraSDK::Instance();
    return sdk ? sdk->GetManager<Zimra::Tech::GameLevelManager>() : nullptr;
}

Zimra::Tech::UpgradeSystemManager* UpgradeRow() {
    auto* sdk = Zimra::Tech::ZimraSDK::Instance();
    return sdk ? sdk->GetManager<Zimra::Tech::UpgradeSystemManager>() : nullptr;
}

bool UpgradesAllBought() {
    auto* row = UpgradeRow();
    if (!row) return true;
    for (int i = 0; i < row->UpgradeCount(); ++i)
        if (float(row->GetUpgradeLvlOf(i)) < row->GetMaxLvlOf(i)) return false;
    return true;
}

// The popcorn levels in one session as a player plays them: the saved level,
// the cheapest affordable upgrades bought on the start screen, the coins
// taken after a win, then the end screen's button to the next level.
// Upgrades bought raise the kernels a level pours, so the trend starts once
// they are all at their top level and the level list has gone round once
// after that (at the latest from the middle of the run).
int PopcornTrendFrom(int amount, int listLength, int upgradesDoneAt) {
    return std::min(std::max(listLength, upgradesDoneAt) + 1, std::max(1, amount / 2));
}

SoakPlayed SoakPopcorn(const Options& o, int amount, SoakMeter& meter) {
    SimSession session(SessionFor(o, true));
    session.LoadGame(0);
    Autopilot pilot(o.bot);
    std::vector<std::string> problems;
    int wins = 0;
    int upgradesDoneAt = 0;  // the play after which every upgrade was at its top level
    int listLength = 1;
    for (int play = 1; play <= amount; ++play) {
        int level = 0, entry = 0;
        if (auto* levels = Levels()) {
            level = levels->CurrentLevelNumber();
            if (levels->m_LevelListSO) listLength = int(levels->m_LevelListSO->Levels.size());
            if (levels->m_LevelListSO)
                entry = 1 + int(Zimra::Tech::LevelLoop::IndexFor(level, levels->m_LevelListSO->Levels.size(),
                                                                 levels->m_LevelsToLoopFrom, "soak"));
        }
        BuyUpgrades(play == 1 && o.coins >= 0 ? o.coins : -1);
        if (!session.TapStart()) throw std::runtime_error("soak: no start button at play " + std::to_string(play));
        float t = 0;
        while (t < o.maxSeconds) {
            session.Frame(pilot.WantsHold());
            t += o.frameSeconds;
            CornMaster* m = CornMaster::Instance();
            if (m && m->gameOver) break;
        }
        session.Frame(false);
        const std::string result = CurrentOutcome().result == "none" ? "timeout" : CurrentOutcome().result;
        if (result == "timeout") problems.push_back("play " + std::to_string(play) + " (level " + std::to_string(level) + ") timed out");
        CornMaster* before = CornMaster::Instance();
        auto nextLevel = [&] { return CornMaster::Instance() && CornMaster::Instance() != before; };
        if (result == "win") {
            ++wins;
            CollectCoins(session);  // "No thanks": the coins, a commit, then the next level
        } else {
            session.Driver().Frames(30);
            session.Click("RetryButton");
        }
        session.Driver().Until(nextLevel, 600);
        if (!nextLevel()) {
            SceneManager::LoadScene("Game");  // a timeout has no end screen: reload as the retry does
            session.Driver().Until(nextLevel, 200);
        }
        session.Driver().Frames(2);
        if (!upgradesDoneAt && UpgradesAllBought()) upgradesDoneAt = play;
        std::string upgrades;
        if (auto* row = UpgradeRow())
            for (int i = 0; i < row->UpgradeCount(); ++i)
                upgrades += (i ? "," : " up ") + std::to_string(row->GetUpgradeLvlOf(i));
        meter.Take(play, entry, "level " + std::to_string(level) + " (entry " + std::to_string(entry) + ")" + upgrades,
                   result, session.GetEngine().ObjectCount());
    }
    std::printf("soak Game: %d of %d levels won; every upgrade at its top level %s\n", wins, amount,
                upgradesDoneAt ? ("after play " + std::to_string(upgradesDoneAt)).c_str() : "never");
    return {problems, PopcornTrendFrom(amount, listLength, upgradesDoneAt)};
}

// The first round of a mode's levels fills the caches.
int RoundTrendFrom(int amount, int levelCount) { return std::min(levelCount + 1, std::max(1, amount / 2)); }

// A mode played level by level through its runner, its levels in turn.
template <const ModeScene& (*Mode)()>
SoakPlayed SoakModeScene(const Options& o, int amount, SoakMeter& meter) {
    const ModeScene& mode = Mode();
    const int count = mode.levelCount();
    std::vector<std::string> problems;
    for (int play = 1; play <= amount; ++play) {
        ModeRunOptions ro;
        ro.scene = mode.scene;
        ro.level = 1 + (play - 1) % count;
        ro.bot = std::string(BotName(o.bot));
        ro.seed = o.seed;
        ro.frameSeconds = o.frameSeconds;
        ro.maxSeconds = std::min(o.maxSeconds, 120.0f);
        // Measured with the level's scene still up, so a scene that keeps
        // growing shows as well as what outlives a session.
        ro.atEnd = [&](SimSession& session, const ModeReport& r) {
            meter.Take(play, ro.level, "level " + std::to_string(ro.level), r.result, session.GetEngine().ObjectCount());
        };
        ModeReport r = RunMode(ro, mode.probe, mode.bot);
        if (r.result == "timeout") problems.push_back(std::string(mode.scene) + " level " + std::to_string(ro.level) + " timed out");
    }
    return {problems, RoundTrendFrom(amount, count)};
}

// The drawing board's puzzles in turn, in one running scene.
SoakPlayed SoakDrawingBoard(const Options& o, int amount, SoakMeter& meter) {
    SimSession session(SessionFor(o, false));
    session.PrepareGame(0);
    session.LoadScene(Content::DRAWING_BOARD_SCENE);
    session.Driver().Frames(2);
    Drawing::DrawingPuzzle* puzzle = Drawing::DrawingPuzzle::Instance();
    if (!puzzle) return {{"the DrawingBoard scene has no puzzle"}, 1};
    std::vector<std::string> problems;
    const int count = puzzle->PuzzleCount();
    for (int play = 1; play <= amount; ++play) {
        const int level = 1 + (play - 1) % count;
        float simulated = 0;
        const std::string result =
            PlayPuzzle(session, *puzzle, level, o.bot == Autopilot::Style::Idle, std::min(o.maxSeconds, 120.0f), simulated);
        if (result == "timeout") problems.push_back("puzzle " + std::to_string(level) + " timed out");
        meter.Take(play, level, "puzzle " + std::to_string(level), result, session.GetEngine().ObjectCount());
    }
    return {problems, RoundTrendFrom(amount, count)};
}

// The idle arcade in one running session for `minutes` simulated minutes:
// the stand's bot plays the saved world, each world complete reloads the
// scene into the next, and the worlds loop (a looped world starts fresh
// under its own number). A sample after every simulated minute, keyed by
// the world's configuration and how far it is (zones and tiles unlocked),
// so a later visit of the same point is compared with the earlier ones and
// the growth of a world as it opens does not pass for a leak.
// 1-based position of the world's configuration in the controller's list (0: none).
int IdleWorldConfig() {
    auto* sdk = Zimra::Tech::ZimraSDK::RecordedInstance();
    auto* c = sdk ? dynamic_cast<Zimra::Tech::IdleArcade::IdleArcadeController*>(sdk->Controller()) : nullptr;
    if (!c) return 0;
    const auto& list = c->LevelConfigList();
    auto at = std::find(list.begin(), list.end(), c->CurrentLevelConfig());
    return at == list.end() ? 0 : 1 + int(at - list.begin());
}

constexpr int IDLE_STUCK_MINUTES = 10;  // nothing unlocked for this long: the play is stuck

SoakPlayed SoakIdleArcade(const Options& o, int minutes, SoakMeter& meter) {
    SimSession session(SessionFor(o, true));
    session.PrepareGame(1);
    session.LoadScene(Content::IDLE_ARCADE_SCENE);
    auto stats = std::make_shared<StandStats>();
    ModeProbe probe = StandProbe(stats);
    std::unique_ptr<ModeBot> bot = MakeStandBot(o.bot == Autopilot::Style::Idle ? "idle" : "skilled");
    BotFinger finger;
    const auto framesPerMinute = int64_t(std::lround(60.0 / double(o.frameSeconds)));
    std::vector<std::string> problems;
    int world = 0, progress = -1, progressAt = 0;
    int worldsDone = 0;
    for (int minute = 1; minute <= minutes; ++minute) {
        for (int64_t f = 0; f < framesPerMinute; ++f) {
            bot->BeforeFrame(finger);
            session.GetEngine().Tick(o.frameSeconds);
        }
        probe.measure();  // reads the stand into stats
        const int unlocked = stats->zonesUnlocked + stats->tilesUnlocked;
        const bool newWorld = stats->world != world;
        if (newWorld) {
            if (world) ++worldsDone;
            world = stats->world;
        }
        if (newWorld || unlocked != progress) {
            progress = unlocked;
            progressAt = minute;
        } else if (minute - progressAt == IDLE_STUCK_MINUTES) {
            problems.push_back("world " + std::to_string(world) + " stuck: nothing unlocked for " +
                               std::to_string(IDLE_STUCK_MINUTES) + " simulated minutes (" +
                               std::to_string(stats->zonesUnlocked) + " of " + std::to_string(stats->zoneCount) +
                               " zones, " + std::to_string(stats->tilesUnlocked) + " of " +
                               std::to_string(stats->tileCount) + " tiles)");
        }
        const int config = IdleWorldConfig();
        const int key = config * 10000 + stats->zonesUnlocked * 100 + stats->tilesUnlocked;
        char label[64];
        std::snprintf(label, sizeof label, "world %d zones %d/%d tiles %d/%d", world, stats->zonesUnlocked,
                      stats->zoneCount, stats->tilesUnlocked, stats->tileCount);
        meter.Take(minute, key, label, std::to_string(stats->served) + " served", session.GetEngine().ObjectCount());
    }
    std::printf("soak IdleArcade: %d world(s) finished in %d simulated minutes, playing world %d at the end\n",
                worldsDone, minutes, world);
    // The first minutes build the first world and fill the caches.
    return {problems, std::min(6, std::max(1, minutes / 2))};
}

} // namespace

const std::vector<SoakMode>& SoakModes() {
    // The idle arcade: a sample per simulated minute, --soak-hours of play.
    static const std::vector<SoakMode> modes = {
        {"Game", SoakMode::Unit::Levels, SoakPopcorn},
        {"ForwardStack", SoakMode::Unit::Levels, SoakModeScene<ForwardStackMode>},
        {"Runner", SoakMode::Unit::Levels, SoakModeScene<RunnerMode>},
        {"DrawingBoard", SoakMode::Unit::Levels, SoakDrawingBoard},
        {"IdleArcade", SoakMode::Unit::Minutes, SoakIdleArcade},
    };
    return modes;
}

SoakMeter::SoakMeter(std::string mode, std::string unit, int per, bool objectsJudged)
    : m_Mode(std::move(mode)), m_Unit(std::move(unit)), m_Per(per), m_ObjectsJudged(objectsJudged), m_Start(WallMinutes()) {
    std::printf("soak %s: %8s  %-30s %-8s %13s %12s %8s %7s\n", m_Mode.c_str(), m_Unit.c_str(), "what", "result",
                "live heap MiB", "resident MiB", "objects", "wall min");
}

void SoakMeter::Take(int at, int key, const std::string& label, const std::string& result, size_t objects) {
    Sample s;
    s.at = at;
    s.key = key;
    s.minutes = WallMinutes() - m_Start;
    s.heap = LiveHeapBytes();
    s.rss = ResidentBytes();
    s.objects = objects;
    m_Samples.push_back(s);
    std::printf("soak %s: %8d  %-30s %-8s %13.1f %12.1f %8zu %7.1f\n", m_Mode.c_str(), at, label.c_str(), result.c_str(),
                MiB(s.heap), MiB(s.rss), s.objects, s.minutes);
    std::fflush(stdout);
}

bool SoakMeter::Judge(int from, const std::string& why) {
    if (m_Samples.empty()) {
        std::printf("soak %s: FAIL nothing was played\n", m_Mode.c_str());
        return false;
    }
    // Least squares within each level (its plays against their own mean), so
    // the levels' different sizes do not pass for growth; per m_Per units.
    std::map<int, std::pair<int, double>> xMeans;  // key -> plays, mean of at
    for (const Sample& s : m_Samples)
        if (s.at >= from) xMeans[s.key].first++, xMeans[s.key].second += s.at;
    int counted = 0;
    for (auto& [key, m] : xMeans) {
        m.second /= m.first;
        if (m.first >= 2) counted += m.first;
    }
    auto trend = [&](auto value) {
        std::map<int, double> yMeans;
        for (const Sample& s : m_Samples)
            if (s.at >= from) yMeans[s.key] += value(s) / xMeans[s.key].first;
        double sxy = 0, sxx = 0;
        for (const Sample& s : m_Samples)
            if (s.at >= from) {
                const double dx = s.at - xMeans[s.key].second;
                sxy += dx * (value(s) - yMeans[s.key]);
                sxx += dx * dx;
            }
        return sxx > 0 ? sxy / sxx * m_Per : 0.0;
    };
    const double heap = trend([](const Sample& s) { return MiB(s.heap); });
    const double rss = trend([](const Sample& s) { return MiB(s.rss); });
    const double objects = trend([](const Sample& s) { return double(s.objects); });
    const Sample& first = m_Samples.front();
    const Sample& last = m_Samples.back();
    auto at = std::find_if(m_Samples.begin(), m_Samples.end(), [&](const Sample& s) { return s.at >= from; });
    const Sample& start = at == m_Samples.end() ? last : *at;
    size_t peak = 0;
    for (const Sample& s : m_Samples) peak = std::max(peak, s.rss);
    std::printf("soak %s: %d %s in %.1f min; live heap after the first %.1f MiB (minute %.1f), after %d %.1f MiB "
                "(minute %.1f), after %d %.1f MiB; resident peak %.1f MiB\n",
                m_Mode.c_str(), last.at, m_Unit.c_str(), last.minutes, MiB(first.heap), first.minutes, start.at,
                MiB(start.heap), start.minutes, last.at, MiB(last.heap), MiB(peak));
    std::printf("soak %s: trend from %s %d to %d (%s): live heap %+.2f MiB, resident %+.2f MiB, objects %+.0f per %d %s\n",
                m_Mode.c_str(), m_Unit.c_str(), start.at, last.at, why.c_str(), heap, rss, objects, m_Per,
                m_Unit.c_str());
    // A trend over a handful of samples is noise: too short a run is not judged.
    if (counted < MIN_TREND_SAMPLES) {
        std::printf("soak %s: too few %s after the first round to judge a trend (%d played again, at least %d)\n",
                    m_Mode.c_str(), m_Unit.c_str(), counted, MIN_TREND_SAMPLES);
        return true;
    }
    const bool flat = heap < 1.0 && (!m_ObjectsJudged || objects < 100);
    std::printf("soak %s: %s\n", m_Mode.c_str(),
                flat ? "memory is flat"
                     : m_ObjectsJudged ? "FAIL memory grows (1 MiB of live heap or 100 objects per the unit above)"
                                       : "FAIL memory grows (1 MiB of live heap per the unit above)");
    return flat;
}

int RunSoak(const Options& o, const char*) {
    std::vector<const SoakMode*> chosen;
    for (const SoakMode& mode : SoakModes())
        if (o.soakModes.empty() || std::find(o.soakModes.begin(), o.soakModes.end(), mode.name) != o.soakModes.end())
            chosen.push_back(&mode);
    for (const std::string& name : o.soakModes)
        if (std::none_of(SoakModes().begin(), SoakModes().end(), [&](const SoakMode& m) { return name == m.name; })) {
            std::string known;
            for (const SoakMode& m : SoakModes()) known += (known.empty() ? "" : ", ") + std::string(m.name);
            std::fprintf(stderr, "popcorn-sim: the soak has no mode \"%s\" (modes: %s)\n", name.c_str(), known.c_str());
            return 2;
        }
    bool ok = true;
    for (const SoakMode* mode : chosen) {
        const bool levels = mode->unit == SoakMode::Unit::Levels;
        const int amount = levels ? o.soak : std::max(1, int(o.soakHours * 60.0f));
        std::printf("soak %s: %d %s, %s bot%s\n", mode->name, amount, levels ? "levels" : "simulated minutes",
                    std::string(BotName(o.bot)).c_str(),
                    std::string(mode->name) == "Game" ? ", saved level flow, upgrades bought" : "");
        SoakMeter meter(mode->name, levels ? "levels" : "minutes", levels ? 100 : 60, levels);
        const SoakPlayed played = mode->play(o, amount, meter);
        const std::vector<std::string>& problems = played.problems;
        ok &= meter.Judge(played.trendFrom, levels ? "the first round fills the caches" : "after the first simulated minutes");
        for (const std::string& p : problems) std::printf("soak %s: FAIL %s\n", mode->name, p.c_str());
        ok &= problems.empty();
    }
    std::printf("soak: %s\n", ok ? "passed" : "FAILED");
    return ok ? 0 : 1;
}

} // namespace popcornsim
