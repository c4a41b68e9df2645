/*
 * Gets a runner past sweepers by predicting where the nearest one will be on arrival and holding
 * or lifting a finger to suit; a probe reports how the run went. Sweepers are placed along the
 * level's spline once and sorted, while the runner's own place is measured every frame. The choice
 * is made afresh each frame, and the finger's state is its only memory.
 */
#include "game/sim/runner/RunnerBot.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/runner/RunnerKnocker.h"
#include "game/runner/RunnerLayers.h"
#include "game/runner/RunnerRun.h"
#include "game/sim/StateHashing.h"
#include "zimra/levels/SplineComponent.h"
#include "zimra/runner/MoveOnPath.h"
#include "zimra/runner/RunnerPlayerController.h"

using namespace engine;
using namespace Zimra::Tech;
using namespace Popcorn::Runner;

namespace Popcorn::Sim {

namespace {

constexpr float RUNNER_RADIUS = 0.5f;
constexpr float MARGIN = 0.45f;
constexpr float WINDOW = 0.15f;  // seconds either side of the arrival that must be clear
constexpr Vector2 FINGER{360, 500};

struct Sweeper {
    Ref<MoveOnPath> path;
    // Stays at 1 for a sweeper with no box collider on its own object.
    float halfWidth = 1;
    double distance = 0;  // along the level spline
};

class RunnerBot final : public ModeBot {
public:
    void BeforeFrame(BotFinger& finger) override {
        RunnerPlayerController* player = FindPlayer();
        if (!player || !player->Spline()) return;
        if (!m_Surveyed) Survey(*player->Spline());
        const double at = Along(*player->Spline(), player->GetTransform()->Position());
        const float speed = std::abs(player->MoveSpeed);
        bool hold = false;
        for (const Sweeper& s : m_Sweepers) {
            MoveOnPath* path = s.path.Get();
            if (!path) continue;
            const double ahead = s.distance - at;
            // A sweeper counts until it is 1.5 units behind, since the runner may still be level
            // with it, and those more than 25 ahead can wait.
            if (ahead < -1.5 || ahead > 25) continue;
            // One already level or just passed counts as arriving now. Ten units at speed 5 give 2
            // seconds, whether or not the finger is held, as holding is taken to slow only the
            // sweepers.
            const float eta = float(std::max(ahead, 0.0)) / speed;
            // Both futures are tried: letting go and holding from now until the arrival. If
            // letting go is clear the finger lifts, even if holding would be clear too.
            const bool dangerFree = Danger(*path, s.halfWidth, eta, 1.0f);
            const bool dangerHeld = Danger(*path, s.halfWidth, eta, MoveOnPath::TOUCH_TIME_SCALE);
            // Both ways hit: keep doing what we do, and look again next frame.
            if (dangerFree && !dangerHeld) hold = true;
            else if (dangerFree) hold = finger.IsDown();
            break;  // the nearest sweeper ahead decides
        }
        if (hold) finger.Down(FINGER);
        else finger.Up();
    }

private:
    RunnerPlayerController* FindPlayer() {
        if (!m_Player) m_Player = FindObjectOfType<RunnerPlayerController>();
        return m_Player.Get();
    }

    // The point is projected in the spline's local space, and the fraction becomes a distance:
    // 0.25 of a 200-unit curve is 50.
    static double Along(const SplineComponent& spline, const Vector3& world) {
        const Spline& curve = spline.GetSpline();
        return curve.Project(spline.GetTransform()->InverseTransformPoint(world)).fraction * curve.Length();
    }

    void Survey(const SplineComponent& spline) {
        // Set before the search, so a level without sweepers is not searched again every frame.
        m_Surveyed = true;
        for (MoveOnPath* path : FindObjectsOfType<MoveOnPath>()) {
            Sweeper s;
            s.path = path;
            if (auto* box = path->GetComponent<engine::BoxCollider>()) s.halfWidth = box->Size().x / 2;
            s.distance = Along(spline, path->GetTransform()->Position());
            m_Sweepers.push_back(s);
        }
        // The frame loop stops at the first sweeper in range, which is the nearest only if the
        // list is in order.
        std::sort(m_Sweepers.begin(), m_Sweepers.end(), [](auto& a, auto& b) { return a.distance < b.distance; });
    }

    // Whether the sweeper is on the track at some moment of the window
    // around the arrival, if its path runs at `scale` until then.
    static bool Danger(const MoveOnPath& path, float halfWidth, float eta, float scale) {
        const float now = path.tween.Elapsed();
        // Seven samples 0.05 seconds apart; the small tolerance keeps rounding from dropping the
        // last one.
        for (float dt = -WINDOW; dt <= WINDOW + 1e-4f; dt += WINDOW / 3) {
            // Moments before now are moved up to now, as the past can no longer hit.
            const float t = std::max(eta + dt, 0.0f);
            // At a scale of 0.2, an arrival in 2 seconds moves the path on by only 0.4.
            const Vector3 p = path.LocalPositionAt(now + t * scale);
            // The track's middle is taken as local x = 0. A half width of 1 blocks anything nearer
            // than 1 + 0.5 + 0.45 = 1.95.
            if (std::abs(p.x) < halfWidth + RUNNER_RADIUS + MARGIN) return true;
        }
        return false;
    }

    Ref<RunnerPlayerController> m_Player;
    std::vector<Sweeper> m_Sweepers;
    bool m_Surveyed = false;
};

} // namespace

std::unique_ptr<ModeBot> MakeRunnerBot(const std::string& bot) {
    if (bot == "idle") return std::make_unique<IdleBot>();
    return std::make_unique<RunnerBot>();
}

ModeProbe RunnerProbe() {
    Ref<RunnerRun> run = FindObjectOfType<RunnerRun>();
    ModeProbe p;
    p.result = [run] { return run ? std::string(run->ResultName()) : std::string("none"); };
    p.measure = [run] { return run ? run->Distance() : 0.0; };
    p.coins = [run] { return run ? run->CoinsPaid() : 0; };
    // Includes the sweepers' positions, so a difference in when the finger was held shows up in
    // the hash.
    p.hash = [] {
        StateHasher h;
        h.Add(Random::Source().State());
        if (auto* player = FindObjectOfType<RunnerPlayerController>()) h.Add(player->GetTransform()->Position());
        for (MoveOnPath* path : FindObjectsOfType<MoveOnPath>()) h.Add(path->GetTransform()->LocalPosition());
        return h.Value();
    };
    return p;
}

} // namespace Popcorn::Sim
