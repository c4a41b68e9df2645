/*
 * Plays one level with a bot in a simulated session and turns the outcome into a report. RunLevel
 * prepares the session, loads the scene, taps start and steps frames until the game is over or
 * time runs out, while LevelObserver follows the kernels from frame to frame. Trays, kernel totals
 * and the economy are read afterwards from the live scene, so that must happen before the session,
 * a local of RunLevel, is destroyed.
 */
#include "game/sim/LevelRun.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "game/popcorn/Corn.h"
#include "game/popcorn/CornMaster.h"
#include "game/popcorn/CornSystem.h"
#include "game/popcorn/RefillHelper.h"
#include "game/popcorn/Tray.h"
#include "game/popcorn/UpgradeEffects.h"
#include "game/sim/Replay.h"
#include "game/sim/ReplayRecorder.h"
#include "game/sim/SimSession.h"
#include "game/sim/UpgradeBuyer.h"
#include "zimra/sdk/Bindings.h"

using namespace engine;

namespace Popcorn::Sim {

// Matches exactly, case included; an unknown name gives no value. It reverses BotName.
std::optional<Autopilot::Style> BotFromName(std::string_view name) {
    if (name == "idle") return Autopilot::Style::Idle;
    if (name == "greedy") return Autopilot::Style::Greedy;
    if (name == "skilled") return Autopilot::Style::Skilled;
    return std::nullopt;
}

std::string_view BotName(Autopilot::Style style) {
    switch (style) {
    case Autopilot::Style::Idle: return "idle";
    case Autopilot::Style::Greedy: return "greedy";
    case Autopilot::Style::Skilled: return "skilled";
    }
    return "?";
}

std::string_view TrayStateName(TrayReport::State s) {
    switch (s) {
    case TrayReport::State::NotReached: return "not reached";
    case TrayReport::State::Passed: return "passed";
    case TrayReport::State::Failed: return "failed";
    }
    return "?";
}

// Index of the first failed tray in report order, or -1 when none failed.
int LevelReport::FailedTray() const {
    for (size_t i = 0; i < trays.size(); ++i)
        if (trays[i].state == TrayReport::State::Failed) return int(i);
    return -1;
}

// Starts tracking kernels not met before. m_Known stays sorted by instance id, so one search finds
// either the duplicate or the place to insert. Ids stay in it after a kernel is lost, so each id
// is counted once. A kernel already popped when first met is counted here, and its stored flag
// stops AfterFrame from counting it again.
void LevelObserver::Scan() {
    CornSystem* system = CornSystem::Find();
    if (!system) return;
    system->ForEach([this](Corn& c) {
        const int64_t id = c.GetInstanceID();
        auto at = std::lower_bound(m_Known.begin(), m_Known.end(), id);
        if (at != m_Known.end() && *at == id) return;
        m_Known.insert(at, id);
        m_Kernels.push_back({&c, false, c.pop});
        ++m_Seen;
        if (c.pop) ++m_Popped;
    });
}

// Compares the tracked kernels with what was noted on earlier frames, so it has to run after each
// frame: a debuff is counted when its flag turns on, and one that came and went between calls
// would be missed.
void LevelObserver::AfterFrame() {
    // Refills pour a few kernels a physics step: a look every tenth frame finds them
    // long before they can pop or fall.
    if (m_Frames++ % 10 == 0) Scan();
    CornMaster* master = CornMaster::Instance();
    const bool debuff = master && master->debuff;
    if (debuff && !m_WasDebuff) {
        ++m_Debuffs;
        // An extra look outside the ten-frame rhythm, so that kernels poured since the last one
        // are tracked before the thrown check below.
        Scan();
        // The kernels a debuff throws out lose their collider at once.
        for (Tracked& t : m_Kernels) {
            auto* c = static_cast<Corn*>(t.corn.Get());
            if (c && c->cornCol && !c->cornCol->IsEnabled() && !t.thrown) {
                t.thrown = true;
                ++m_Thrown;
            }
        }
    }
    m_WasDebuff = debuff;
    for (size_t i = 0; i < m_Kernels.size();) {
        Tracked& t = m_Kernels[i];
        auto* c = static_cast<Corn*>(t.corn.Get());
        if (!c) {
            // An empty reference means the kernel is gone; whether a debuff threw it out decides
            // which loss it adds to. The last entry then fills the gap and i stays put, so the
            // moved kernel is examined next.
            ++(t.thrown ? m_LostToDebuffs : m_LostOther);
            t = m_Kernels.back();
            m_Kernels.pop_back();
            continue;
        }
        if (c->pop && !t.popped) {
            t.popped = true;
            ++m_Popped;
        }
        ++i;
    }
}

void LevelObserver::Fill(LevelReport& r) const {
    r.popped = m_Popped;
    r.debuffs = m_Debuffs;
    r.thrown = m_Thrown;
    r.lostToDebuffs = m_LostToDebuffs;
    r.lostOther = m_LostOther;
}

namespace {

// Prefers the name of the tray's grandparent and falls back to the tray's own. The text is cut
// from "(Clone)" on, so "Stand(Clone)" becomes "Stand".
std::string StationName(Tray* tray) {
    Transform* body = tray->GetTransform()->GetParent();
    Transform* holder = body ? body->GetParent() : nullptr;
    std::string name = holder ? holder->GetGameObject()->GetName() : tray->GetGameObject()->GetName();
    if (auto at = name.find("(Clone)"); at != std::string::npos) name.erase(at);
    return name;
}

// A tray counts as reached when its parent lacks the Collect tag; one without a parent does not.
bool Reached(Tray* tray) {
    Transform* body = tray->GetTransform()->GetParent();
    return body && !body->GetGameObject()->CompareTag(Zimra::Tech::Bindings::TagName(Zimra::Tech::Bindings::Tags::Collect));
}

} // namespace

LevelReport RunLevel(const RunOptions& o) {
    const auto wallStart = std::chrono::steady_clock::now();
    LevelReport report;
    report.level = o.level;
    report.bot = std::string(BotName(o.bot));

    SessionOptions so;
    so.frameSeconds = o.frameSeconds;
    so.seed = o.seed;
    so.crowdSolver = o.crowdSolver;
    so.dataFolder = o.dataFolder;
    SimSession session(so);
    session.PrepareGame(o.level, o.kernels);
    ReplayRecorder recorder;
    if (!o.recordTo.empty())
        recorder.Start({.seed = o.seed, .scene = "Game", .level = o.level, .kernels = o.kernels, .bot = report.bot});
    session.LoadScene();
    // Lets the scene run two frames before its fatal error and its CornMaster are checked.
    session.Driver().Frames(2);
    if (const std::string& error = session.GetEngine().FatalError(); !error.empty())
        throw std::runtime_error("level " + std::to_string(o.level) + " cannot be played: " + error);
    if (!CornMaster::Instance())
        throw std::runtime_error("level " + std::to_string(o.level) + ": the level scene did not build (see the error above)");
    // Upgrades are bought before the start tap, so they are in place when play begins.
    if (o.buyUpgrades) BuyUpgrades(o.startCoins);
    if (!session.TapStart()) throw std::runtime_error("level " + std::to_string(o.level) + ": no start button");

    Autopilot pilot(o.bot);
    LevelObserver observer;
    float t = 0;
    // The limit is simulated time, not wall time: at 0.02 seconds a frame, 10 seconds take about
    // 500 frames.
    while (t < o.maxSeconds) {
        session.Frame(pilot.WantsHold());
        t += o.frameSeconds;
        ++report.frames;
        observer.AfterFrame();
        // Runs before the game-over check, so the callback sees the deciding frame too, as the
        // observer does.
        if (o.eachFrame) o.eachFrame(session);
        CornMaster* m = CornMaster::Instance();
        if (m && m->gameOver) break;
    }
    report.simSeconds = t;
    observer.Fill(report);

    const ReplayOutcome outcome = CurrentOutcome();
    // No outcome after the loop means the time limit ended the run.
    report.result = outcome.result == "none" ? "timeout" : outcome.result;
    CornMaster* master = CornMaster::Instance();
    // Only a lost run names a failed tray directly: the last one the master dealt with.
    Tray* failed = report.result == "lose" && master ? master->lastTray.Get() : nullptr;
    for (Tray* tray : FindObjectsOfType<Tray>(true)) {
        TrayReport tr;
        tr.name = StationName(tray);
        tr.popped = tray->cornCount;
        tr.minimum = tray->minCorn;
        // The losing tray is failed whatever its count. Other reached trays are judged by count
        // against minimum, so 12 of 10 passes and 9 of 10 fails. The tray still collecting when
        // the run stopped keeps its default state.
        if (tray == failed) tr.state = TrayReport::State::Failed;
        else if (Reached(tray) && !(master && master->collect && master->lastTray.Get() == tray))
            tr.state = tray->cornCount >= tray->minCorn ? TrayReport::State::Passed : TrayReport::State::Failed;
        report.trays.push_back(tr);
    }
    report.kernels = master ? master->SpawnedCount() : 0;
    for (RefillHelper* r : FindObjectsOfType<RefillHelper>(true)) {
        ++report.refillStations;
        if (r->going) ++report.refillsUsed;
        // The kernel total adds up the master's spawns, each refill's counter and the upgrades'
        // extras: 100, 20 and 5 give 125.
        report.kernels += r->counter;
    }
    if (UpgradeEffects* effects = FindObjectOfType<UpgradeEffects>()) report.kernels += effects->ExtraSpawned();
    if (o.buyUpgrades) {
        // Coins are collected only after a win, and before the economy is filled in so that the
        // report can include them.
        if (report.result == "win") CollectCoins(session);
        FillEconomy(report);
    }
    if (!o.recordTo.empty()) recorder.Save(o.recordTo);
    report.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    return report;
}

} // namespace Popcorn::Sim
