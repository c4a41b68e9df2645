#include "Soak.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <unistd.h>

#include "engine/core/Core.h"
#include "game/popcorn/CornMaster.h"
#include "game/sim/LevelRun.h"
#include "game/sim/Replay.h"
#include "game/sim/SimSession.h"
#include "zimra/levels/GameLevelManager.h"
#include "zimra/levels/LevelLoop.h"
#include "zimra/sdk/ZimraSDK.h"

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

struct Sample {
    int play = 0;
    int level = 0;  // the saved level number
    int entry = 0;  // the level list entry it plays (levels loop)
    std::string result;
    size_t heap = 0, rss = 0, objects = 0, routines = 0;
};

double MiB(size_t bytes) { return double(bytes) / (1024.0 * 1024.0); }

Zimra::Tech::GameLevelManager* Levels() {
    auto* sdk = Zimra::Tech::ZimraSDK::Instance();
    return sdk ? sdk->GetManager<Zimra::Tech::GameLevelManager>() : nullptr;
}

} // namespace

int RunSoak(const Options& o, const char*) {
    const auto wallStart = std::chrono::steady_clock::now();
    SessionOptions so;
    so.frameSeconds = o.frameSeconds;
    so.seed = o.seed;
    SimSession session(so);
    session.LoadGame(0);
    std::vector<Sample> samples;
    int wins = 0, losses = 0, timeouts = 0;
    Autopilot pilot(o.bot);
    std::printf("soak: %d consecutive levels, %s bot, saved level flow\n", o.soak, std::string(BotName(o.bot)).c_str());
    std::printf(" play  level  entry  result   live heap MiB  resident MiB  objects  routines  sim s\n");
    for (int play = 1; play <= o.soak; ++play) {
        Sample s;
        s.play = play;
        if (auto* levels = Levels()) {
            s.level = levels->CurrentLevelNumber();
            if (levels->m_LevelListSO)
                s.entry = 1 + int(Zimra::Tech::LevelLoop::IndexFor(s.level, levels->m_LevelListSO->Levels.size(),
                                                                   levels->m_LevelsToLoopFrom, "soak"));
        }
        if (!session.TapStart()) throw std::runtime_error("soak: no start button at play " + std::to_string(play));
        float t = 0;
        while (t < o.maxSeconds) {
            session.Frame(pilot.WantsHold());
            t += o.frameSeconds;
            CornMaster* m = CornMaster::Instance();
            if (m && m->gameOver) break;
        }
        session.Frame(false);
        s.result = CurrentOutcome().result;
        if (s.result == "win") ++wins;
        else if (s.result == "lose") ++losses;
        else ++timeouts;
        // On to the next level as a player would: the end screen's button.
        session.Driver().Frames(30);
        CornMaster* before = CornMaster::Instance();
        bool clicked = session.Click("NextButton") || session.Click("RetryButton");
        if (!clicked) {
            // A timeout has no end screen: reload the level scene as the retry does.
            SceneManager::LoadScene("Game");
        }
        session.Driver().Until([&] { return CornMaster::Instance() && CornMaster::Instance() != before; }, 200);
        session.Driver().Frames(2);
        s.heap = LiveHeapBytes();
        s.rss = ResidentBytes();
        s.objects = session.GetEngine().ObjectCount();
        s.routines = session.GetEngine().RoutineCount();
        samples.push_back(s);
        std::printf("%5d  %5d  %5d  %-7s  %13.1f  %12.1f  %7zu  %8zu  %5.1f\n", play, s.level, s.entry, s.result.c_str(), MiB(s.heap),
                    MiB(s.rss), s.objects, s.routines, t);
        std::fflush(stdout);
    }

    // Growth: the same level's start screen, first seen from play 20 on
    // against its last appearance (levels differ in size, so only like is
    // compared with like), and the whole range.
    const int from = std::min<int>(20, int(samples.size()));
    std::map<int, std::pair<const Sample*, const Sample*>> byLevel;
    for (size_t i = size_t(from - 1); i < samples.size(); ++i) {
        auto& slot = byLevel[samples[i].entry];
        if (!slot.first) slot.first = &samples[i];
        slot.second = &samples[i];
    }
    double worstHeap = 0, worstObjects = 0;
    for (auto& [level, pair] : byLevel) {
        worstHeap = std::max(worstHeap, MiB(pair.second->heap) - MiB(pair.first->heap));
        worstObjects = std::max(worstObjects, double(pair.second->objects) - double(pair.first->objects));
    }
    const Sample& a = samples[size_t(from - 1)];
    const Sample& b = samples.back();
    size_t peakRss = 0;
    for (const Sample& s : samples) peakRss = std::max(peakRss, s.rss);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    std::printf("soak: %d plays (%d won, %d lost, %d timed out) in %.0f s\n", int(samples.size()), wins, losses, timeouts,
                wall);
    std::printf("soak: live heap at play %d %.1f MiB, at play %d %.1f MiB; worst growth of one level's start %.2f MiB\n",
                a.play, MiB(a.heap), b.play, MiB(b.heap), worstHeap);
    std::printf("soak: resident at play %d %.1f MiB, at play %d %.1f MiB, peak %.1f MiB\n", a.play, MiB(a.rss), b.play,
                MiB(b.rss), MiB(peakRss));
    std::printf("soak: objects at play %d %zu, at play %d %zu; worst growth of one level's start %.0f\n", a.play,
                a.objects, b.play, b.objects, worstObjects);
    // The trend over the whole range (least squares, so the levels' own
    // sizes average out over their cycle): a leak of a level's worth of
    // kernels or objects a play shows as megabytes, thousands of objects.
    auto trend = [&](auto value) {
        double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
        for (size_t i = size_t(from - 1); i < samples.size(); ++i) {
            double x = samples[i].play, y = value(samples[i]);
            n += 1, sx += x, sy += y, sxx += x * x, sxy += x * y;
        }
        double d = n * sxx - sx * sx;
        double slope = d > 0 ? (n * sxy - sx * sy) / d : 0;
        return slope * double(b.play - a.play);
    };
    const double heapTrend = trend([](const Sample& s) { return MiB(s.heap); });
    const double objectTrend = trend([](const Sample& s) { return double(s.objects); });
    std::printf("soak: trend from play %d to %d: live heap %+.2f MiB, objects %+.0f\n", a.play, b.play, heapTrend,
                objectTrend);
    const bool grew = heapTrend > 1.0 || objectTrend > 100;
    std::printf("soak: %s\n", grew ? "FAIL memory grows from level 20 on" : "memory does not grow from level 20 on");
    return grew || timeouts > 0 ? 1 : 0;
}

} // namespace popcornsim
