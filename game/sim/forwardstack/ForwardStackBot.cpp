/*
 * Plays a forward-stack level by picking a sideways lane every frame and dragging one finger
 * towards it, and hands the run's outcome to the caller as four closures. A survey stores hazards
 * and buffs as fixed spans, while nodes are kept by reference and read live. Lanes are first
 * filtered by the hazards ahead, then scored, and the distance to the winner becomes a limited
 * drag. The probe looks up its run when it is made, so the level has to exist by then.
 */
#include "game/sim/forwardstack/ForwardStackBot.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "game/forwardstack/DoublePickupBuff.h"
#include "game/forwardstack/ForwardStackLayers.h"
#include "game/forwardstack/ForwardStackLevel.h"
#include "game/forwardstack/ForwardStackRun.h"
#include "game/sim/StateHashing.h"
#include "zimra/forwardstack/ForwardStackController.h"
#include "zimra/forwardstack/Node.h"
#include "zimra/forwardstack/StackManager.h"

using namespace engine;
using namespace Zimra::Tech;
using namespace Popcorn::ForwardStack;

namespace Popcorn::Sim {

namespace {

constexpr float LANE_STEP = 0.25f;
constexpr float CLEARANCE = NODE_RADIUS + 0.45f;
// Where the finger rests and how far it may wander before it lifts and
// comes down again in the middle.
constexpr Vector2 FINGER_HOME{360, 500};
constexpr float FINGER_MARGIN = 80;

// The depth of a collider's centre and its left and right edges in world x; the collider's own
// depth is not kept.
struct Span {
    float z, minX, maxX;
};

class ForwardStackBot final : public ModeBot {
public:
    void BeforeFrame(BotFinger& finger) override {
        auto* player = ForwardStackController::Instance();
        StackManager* stack = player ? player->GetStackManager() : nullptr;
        if (!player || !stack || !player->MoveEnabled) {
            finger.Up();
            return;
        }
        // Waits for the first frame on which the player may move, and is skipped once a hazard or
        // buff has been found.
        if (m_Hazards.empty() && m_Buffs.empty()) Survey();
        const Vector3 p = player->GetTransform()->Position();
        const float target = ChooseLane(p, *stack, *player);
        Steer(finger, target - p.x, *player);
    }

private:
    void Survey() {
        for (auto* box : FindObjectsOfType<engine::BoxCollider>()) {
            GameObject* go = box->GetGameObject();
            const int layer = go->GetLayer();
            const Vector3 c = go->GetTransform()->Position();
            const float half = box->Size().x / 2;
            // The layer is tested first, so a box on a debuff layer counts as a hazard even if it
            // also carries the doubling buff.
            if (layer == LAYER_NORMAL_DEBUFF || layer == LAYER_KILLER_DEBUFF) m_Hazards.push_back({c.z, c.x - half, c.x + half});
            else if (go->GetComponent<DoublePickupBuff>()) m_Buffs.push_back({c.z, c.x - half, c.x + half});
        }
        for (Node* n : FindObjectsOfType<Node>()) m_Nodes.emplace_back(n);
    }

    float ChooseLane(const Vector3& p, const StackManager& stack, const ForwardStackController& player) const {
        const float spacing = stack.DistanceBetweenNodes();
        // An empty stack counts as one node, so the front still lies ahead of the player.
        const float n = float(std::max<size_t>(stack.Count(), 1));
        const float speed = player.m_ForwardSpeed;
        // The chain reaches from the player to its front; the front swings
        // late, so hazards are watched a little further out. A hazard the
        // first node has passed no longer matters: the player itself is
        // never hit.
        const float front = p.z + spacing * (n + 1);
        // The longer the chain, the earlier it has to react: with 10 nodes the look-ahead is 0.5 +
        // 0.3 = 0.8 seconds of travel, plus 2 units beyond the front.
        const float watch = front + speed * (0.5f + 0.03f * n) + 2.0f;
        std::vector<float> lanes;
        // The small tolerance keeps the last lane in the list when the repeated additions
        // overshoot the limit by a rounding error.
        for (float x = -TRACK_WIDTH / 2 + 0.8f; x <= TRACK_WIDTH / 2 - 0.8f + 1e-3f; x += LANE_STEP) lanes.push_back(x);
        std::vector<const Span*> ahead;
        for (const Span& h : m_Hazards)
            if (h.z > p.z + spacing * 0.5f && h.z < watch) ahead.push_back(&h);
        std::sort(ahead.begin(), ahead.end(), [](const Span* a, const Span* b) { return a->z < b->z; });
        // Clear the nearest hazards first; when two want different lanes,
        // the nearer one wins and the later one is handled after it.
        for (const Span* h : ahead) {
            std::vector<float> kept;
            for (float x : lanes)
                if (x <= h->minX - CLEARANCE || x >= h->maxX + CLEARANCE) kept.push_back(x);
            // This hazard would leave no lane, so the filter stops with those that clear the
            // nearer ones. It and the hazards behind it still weigh on the score below.
            if (kept.empty()) break;
            lanes = std::move(kept);
        }
        float best = p.x, bestScore = -1e9f;
        for (float x : lanes) {
            // Moving costs 0.15 per unit, so the bot stays put unless another lane offers more; 2
            // units away costs 0.3.
            float score = -0.15f * std::abs(x - p.x);
            // Extra distance from a hazard's blocked edges earns at most 1.5 * 0.3 = 0.45 per
            // hazard. The cap stops far-off lanes from winning on distance alone.
            for (const Span* h : ahead) score += std::min({std::abs(x - (h->minX - CLEARANCE)), std::abs(x - (h->maxX + CLEARANCE)), 1.5f}) * 0.3f;
            for (const Span& b : m_Buffs)
                if (b.z > front - 1 && b.z < front + 25 && x > b.minX + 0.3f && x < b.maxX - 0.3f) score += 3.0f * n / (n + 4);
            for (const Ref<Node>& ref : m_Nodes) {
                const Node* node = ref.Get();
                // A node can vanish or be taken after the survey, hence the test on every pass.
                if (!node || !node->AvaiableForPickup()) continue;
                const Vector3 q = node->GetTransform()->Position();
                if (q.z < front - 0.5f || q.z > front + 20) continue;
                // A reachable node is worth 1, as much as about 6.7 units of sideways travel.
                if (std::abs(q.x - x) < NODE_RADIUS + 0.4f) score += 1.0f;
            }
            // The strict comparison keeps the leftmost of equally good lanes.
            if (score > bestScore) {
                bestScore = score;
                best = x;
            }
        }
        return best;
    }

    void Steer(BotFinger& finger, float dx, const ForwardStackController& player) {
        // The press takes a frame of its own; dragging starts on the next, from the home position.
        if (!finger.IsDown()) {
            finger.Down(FINGER_HOME);
            return;
        }
        const float dt = 0.02f;
        // A drag of d pixels moves the player d * dt * sidewaysSpeed units.
        float pixels = dx / (dt * player.m_SidewaysSpeed);
        // Only half the way is asked for, so the player closes in over several frames instead of
        // overshooting. At a sideways speed of 0.5, an offset of 0.3 gives 30 pixels, halved to
        // 15.
        pixels = std::clamp(pixels * 0.5f, -60.0f, 60.0f);
        if (std::abs(dx) < 0.05f) pixels = 0;
        Vector2 next = finger.Position() + Vector2(pixels, 0);
        // The finger may travel between x = 80 and 640. Past that it lifts without moving, and the
        // next frame puts it down in the middle again.
        if (next.x < FINGER_MARGIN || next.x > 720 - FINGER_MARGIN) {
            finger.Up();
            return;
        }
        finger.Move(next);
    }

    std::vector<Span> m_Hazards, m_Buffs;
    std::vector<Ref<Node>> m_Nodes;
};

} // namespace

// Any name other than "idle" gives the bot that plays.
std::unique_ptr<ModeBot> MakeForwardStackBot(const std::string& bot) {
    if (bot == "idle") return std::make_unique<IdleBot>();
    return std::make_unique<ForwardStackBot>();
}

ModeProbe ForwardStackProbe() {
    Ref<ForwardStackRun> run = FindObjectOfType<ForwardStackRun>();
    ModeProbe p;
    p.result = [run] { return run ? std::string(run->ResultName()) : std::string("none"); };
    p.measure = [run] { return run ? double(run->ChainLength()) : 0.0; };
    p.coins = [run] { return run ? run->CoinsPaid() : 0; };
    // Covers the random state, the player and the collected nodes, so runs that drift apart in any
    // of these can be told apart by their hash.
    p.hash = [run] {
        StateHasher h;
        h.Add(Random::Source().State());
        if (auto* player = ForwardStackController::Instance()) {
            h.Add(player->GetTransform()->Position());
            if (StackManager* stack = player->GetStackManager())
                for (const Ref<INode>& node : stack->CollectedNodes())
                    if (node) h.Add(node->GetTransform()->Position());
        }
        return h.Value();
    };
    return p;
}

} // namespace Popcorn::Sim
