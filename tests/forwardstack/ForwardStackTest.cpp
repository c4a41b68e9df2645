// The forward stack in a small world of its own: a player with its chain,
// idle nodes on the track, obstacles, a buff and a finish, all on the
// module's default layers (6 chain, 7 idle, 8 throwing, 9 killing).
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Core.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/VirtualCamera.h"
#include "zimra/forwardstack/ForwardStackConfig.h"
#include "zimra/forwardstack/ForwardStackController.h"
#include "zimra/forwardstack/IBuff.h"
#include "zimra/forwardstack/Node.h"
#include "zimra/forwardstack/StackManager.h"
#include "zimra/sdk/CameraSwitcher.h"

using namespace engine;
using namespace Zimra::Tech;
using State = INode::NodeState;

namespace {

// These tests build a small world of trigger colliders and let frames of 0.02 s carry contacts
// between the player, its chain, idle nodes and obstacles. MakePlayer creates the player with its
// stack and controller, Chain extends that to a settled row, and Obstacle places whatever the row
// should meet. Contacts take effect only when the driver steps, so tests place objects first, run
// a few frames and then read the stack. Index 0 is the node riding the player and the last index
// is the newest node, farthest ahead.
constexpr int STACK = 6, IDLE = 7, THROW = 8, KILL = 9;
// Used for both the first node's offset and the gap between nodes, so with the player at the
// origin node i settles at z = 1.5 * (i + 1): 1.5, 3, 4.5 and so on.
constexpr float SPACING = 1.5f;

// Notes the order in which nodes are thrown.
class WatchedNode : public Node {
public:
    std::vector<int>* thrown = nullptr;
    int id = 0;
    // The base class runs first so the node still does its own work for the new state. HIT_DEBUFF
    // is the state a node is in while it flies after being thrown.
    void OnStateChange(NodeState state) override {
        Node::OnStateChange(state);
        if (state == NodeState::HIT_DEBUFF && thrown) thrown->push_back(id);
    }
};

// Keeps one entry per call, repeats included, so the size of the list also shows a node reported
// twice.
class CountingBuff : public IBuff {
public:
    std::vector<INode*> passed;
    void OnNodePass(INode& node) override { passed.push_back(&node); }
};

class ForwardStack : public ::testing::Test {
protected:
    Engine engine;
    HeadlessDriver driver{engine, 0.02f};
    GameObject* playerGo = nullptr;
    ForwardStackController* player = nullptr;
    StackManager* stack = nullptr;
    std::vector<int> thrownOrder;
    // Runs on through the whole test and is not reset by ClearWorld, so ids match chain indices
    // only for the first chain a test builds.
    int nextId = 0;

    ForwardStack() { Log::SetStderrLevel(LogLevel::Warning); }

    // Makes an idle, collectable node: a kinematic trigger sphere of radius 0.5, so two nodes
    // touch when their centres are less than 1 apart. The position is in world space even when a
    // parent is given.
    WatchedNode* MakeNode(Vector3 position, Transform* parent = nullptr) {
        GameObject* go = GameObject::Create("Node" + std::to_string(nextId), parent);
        go->GetTransform()->SetPosition(position);
        go->SetLayer(IDLE);
        auto* rb = go->AddComponent<Rigidbody>();
        rb->SetKinematic(true);
        rb->SetUseGravity(false);
        go->AddComponent<SphereCollider>(0.5f)->SetTrigger(true);
        GameObject* model = GameObject::Create("Model", go->GetTransform());
        auto* node = go->AddComponent<WatchedNode>();
        node->SetTweenModel(model->GetTransform());
        node->thrown = &thrownOrder;
        node->id = nextId++;
        return node;
    }

    // A player standing at the origin with a first node, or none.
    void MakePlayer(float speed, bool withFirstNode = true) {
        playerGo = GameObject::Create("Player");
        auto* rb = playerGo->AddComponent<Rigidbody>();
        rb->SetKinematic(true);
        rb->SetUseGravity(false);
        playerGo->AddComponent<engine::BoxCollider>(Vector3(1.0f, 1.0f, 1.0f))->SetTrigger(true);
        stack = playerGo->AddComponent<StackManager>();
        stack->m_DistanceBetweenNodes = SPACING;
        stack->HeadNodePositionAsChild = {0, 0, SPACING};
        player = playerGo->AddComponent<ForwardStackController>();
        player->m_StackManager = stack;
        player->m_ForwardSpeed = speed;
        // Without a first node the stack stays empty, which is enough for tests that only run or
        // steer the player.
        if (!withFirstNode) return;
        WatchedNode* first = MakeNode({0, 0, SPACING}, playerGo->GetTransform());
        // MakeNode puts every node on the idle layer, but this one belongs to the chain from the
        // start.
        first->GetGameObject()->SetLayer(STACK);
        first->m_IsFirstNode = true;
        stack->m_StartingHeadNode = first;
    }

    // A chain of `count` settled nodes in front of a standing player.
    std::vector<INode*> Chain(int count) {
        // Speed 0 keeps the player at the origin, so the settled positions can be worked out from
        // SPACING alone.
        MakePlayer(0);
        // One frame lets the stack take in its starting node before others are added behind it.
        driver.Frame();
        // Starts at 1 because MakePlayer already supplied the first node. The new nodes begin off
        // to the side and behind, clear of the row, and slide into place during the second that
        // follows.
        for (int i = 1; i < count; ++i) stack->AddFollowingNode(*MakeNode({4.0f + float(i), 0, -5}), STACK);
        driver.Seconds(1.0f);
        std::vector<INode*> nodes;
        for (auto& n : stack->CollectedNodes()) nodes.push_back(n.Get());
        return nodes;
    }

    // A trigger box only 0.3 deep, so it can touch one node without reaching its neighbours 1.5
    // away. On layer 0 it also serves as the finish and as a buff gate.
    GameObject* Obstacle(Vector3 position, int layer, float width = 0.6f) {
        GameObject* go = GameObject::Create("Obstacle");
        go->GetTransform()->SetPosition(position);
        go->SetLayer(layer);
        go->AddComponent<engine::BoxCollider>(Vector3(width, 1, 0.3f))->SetTrigger(true);
        return go;
    }

    static void ClearWorld() {
        // Works on its own copy of the list, since destroying roots changes the scene's.
        // Afterwards playerGo, player and stack dangle until MakePlayer is called again.
        std::vector<GameObject*> roots = SceneManager::GetActiveScene()->RootGameObjects();
        for (GameObject* root : roots) DestroyImmediate(root);
    }

    // Finger 0 dragged sideways by dx pixels a frame for `frames` frames.
    void Drag(Vector2 from, float dx, int frames) {
        // The press gets a frame of its own so that it is seen before any movement. The finger is
        // still down on return, and the caller must release it.
        driver.Press(from);
        driver.Frame();
        for (int i = 1; i <= frames; ++i) {
            driver.Move(from + Vector2(dx * float(i), 0));
            driver.Frame();
        }
    }
};

TEST_F(ForwardStack, CollectedNodesLineUpAheadWithSpacingAndTrailSidewaysWithGrowingLag) {
    MakePlayer(5);
    for (float z : {6.0f, 11.0f, 16.0f}) MakeNode({0, 0, z});
    driver.Seconds(4.0f);
    ASSERT_EQ(stack->Count(), 4u);
    const float pz = playerGo->GetTransform()->Position().z;
    for (size_t i = 0; i < 4; ++i) {
        INode* n = stack->CollectedNodes()[i].Get();
        EXPECT_NEAR(n->GetTransform()->Position().z, pz + SPACING * float(i + 1), 0.25f) << "node " << i;
        EXPECT_FLOAT_EQ(n->LerpSpeed, 40.0f - float(i));
        EXPECT_EQ(n->State(), i == 0 ? State::IS_HEAD : State::MOVE);
    }
    // Two meanings of head: IS_HEAD marks the node riding the player at index 0, while
    // HeadNodeInStack is the newest one at the far end.
    EXPECT_EQ(stack->HeadNodeInStack(), stack->CollectedNodes().back().Get());

    // A drag to the right: the first node moves with the player, every
    // later one trails the one before it, and they all catch up.
    Drag({360, 640}, 40, 5);
    std::vector<float> x;
    for (auto& n : stack->CollectedNodes()) x.push_back(n->GetTransform()->Position().x);
    // The drag covers 5 * 40 = 200 pixels, which at the rate worked out in the steering test below
    // is about 1.6 units.
    EXPECT_GT(x[0], 1.0f);
    for (size_t i = 1; i < x.size(); ++i) EXPECT_LT(x[i], x[i - 1]) << "node " << i;
    driver.Release();
    driver.Seconds(1.5f);
    for (auto& n : stack->CollectedNodes()) EXPECT_NEAR(n->GetTransform()->Position().x, x[0], 0.05f);
}

TEST_F(ForwardStack, LerpSpeedFallsByOneDownTheChainAndStopsAtOne) {
    MakePlayer(0);
    driver.Frame();
    // With the first node this makes 46, so the last index is 45. The speed is 40 minus the index:
    // index 39 gives 1, and index 40 would give 0 but is held at 1.
    for (int i = 0; i < 45; ++i) stack->AddFollowingNode(*MakeNode({0, 0, -10}), STACK);
    const std::pair<size_t, float> cases[] = {{0, 40}, {1, 39}, {39, 1}, {40, 1}, {45, 1}};
    for (auto [index, speed] : cases) EXPECT_FLOAT_EQ(stack->CollectedNodes()[index]->LerpSpeed, speed) << index;
}

TEST_F(ForwardStack, ANodeInTheChainCollectsBehindTheNewestNode) {
    std::vector<INode*> chain = Chain(3);
    // The centres are 0.6 apart, within the 1.0 at which nodes touch, while the neighbours are
    // about 1.6 away.
    WatchedNode* idle = MakeNode({0.6f, 0, chain[1]->GetTransform()->Position().z});  // touches the middle node only
    driver.Frames(2);
    ASSERT_EQ(stack->Count(), 4u);
    EXPECT_EQ(stack->HeadNodeInStack(), idle);
    // The link goes to the node that was newest, not to the one that was touched. As the fourth in
    // line it gets speed 40 - 3 = 37.
    EXPECT_EQ(idle->HeadNode(), chain[2]->GetTransform());
    EXPECT_EQ(idle->GetGameObject()->GetLayer(), STACK);
    EXPECT_FLOAT_EQ(idle->LerpSpeed, 37.0f);
}

TEST_F(ForwardStack, ObstaclesCutAtTheNodeTheyTouch) {
    struct Case {
        const char* name;
        int layer;
        bool destroyed;
    };
    // Throwing has to come first: its chain has ids 0 to 4, which the expected order relies on,
    // while the second chain has ids 5 to 9.
    for (const Case& c : {Case{"throwing", THROW, false}, Case{"killing", KILL, true}}) {
        SCOPED_TRACE(c.name);
        ClearWorld();
        thrownOrder.clear();
        std::vector<INode*> chain = Chain(5);
        // The killing case destroys nodes, so survival is read through references and not through
        // the raw pointers.
        std::vector<Ref<INode>> refs(chain.begin(), chain.end());
        Obstacle(chain[2]->GetTransform()->Position() + Vector3(0.6f, 0, 0), c.layer);
        driver.Frames(2);
        ASSERT_EQ(stack->Count(), 2u);
        EXPECT_EQ(stack->HeadNodeInStack(), chain[1]);
        for (int i = 2; i < 5; ++i) EXPECT_EQ(bool(refs[size_t(i)]), !c.destroyed) << "node " << i;
        if (!c.destroyed) {
            // Throwing starts at the far end and works back to the touched node, which is thrown
            // too.
            EXPECT_EQ(thrownOrder, (std::vector<int>{4, 3, 2}));
        }
    }
}

TEST_F(ForwardStack, ThrownNodesLandAheadAndAreCollectedAgain) {
    std::vector<INode*> chain = Chain(3);
    const float z = chain[2]->GetTransform()->Position().z;
    stack->RemoveAllUptoThis(chain[2]);
    EXPECT_EQ(chain[2]->GetTransform()->GetParent(), nullptr);
    EXPECT_FALSE(chain[2]->AvaiableForPickup());
    // The flight lasts between 0.3 and 0.6 s: still under way at this check and landed by the
    // next.
    driver.Seconds(0.3f);
    EXPECT_EQ(chain[2]->State(), State::HIT_DEBUFF);
    driver.Seconds(0.3f);
    ASSERT_EQ(chain[2]->State(), State::IDLE);
    EXPECT_TRUE(chain[2]->AvaiableForPickup());
    const Vector3 landed = chain[2]->GetTransform()->Position();
    // A node lands 20 to 24 ahead of where it was thrown and between -3 and 2 sideways; the 0.01
    // allows for rounding.
    EXPECT_GE(landed.z, z + 20 - 0.01f);
    EXPECT_LE(landed.z, z + 24 + 0.01f);
    EXPECT_GE(landed.x, -3.01f);
    EXPECT_LE(landed.x, 2.01f);
    EXPECT_NEAR(landed.y, 0.0f, 0.01f);
    EXPECT_EQ(chain[2]->GetGameObject()->GetLayer(), IDLE);

    // Run the player into it.
    playerGo->GetTransform()->SetPosition({landed.x, 0, 0});
    player->m_ForwardSpeed = 10;
    // Thrown from z = 4.5, the node lies between 24.5 and 28.5, and 3 s at speed 10 carries the
    // player 30.
    driver.Seconds(3.0f);
    EXPECT_GE(stack->IndexOf(chain[2]), 0);
}

TEST_F(ForwardStack, AnEmptiedChainIsGameOverAndTheNextPickupStartsANewOne) {
    std::vector<INode*> chain = Chain(2);
    int emptied = 0;
    stack->OnChainEmptied().Add([&] { ++emptied; });
    // Created after the chain is built, so only messages from the collision onwards are counted.
    LogCapture log;
    // Touching the node at index 0 cuts there, so the whole chain goes in one hit.
    Obstacle(chain[0]->GetTransform()->Position(), THROW, 3.0f);
    driver.Frames(2);
    EXPECT_EQ(stack->Count(), 0u);
    EXPECT_EQ(stack->HeadNodeInStack(), nullptr);
    EXPECT_EQ(log.Count("GAME OVER"), 1);
    EXPECT_EQ(emptied, 1);

    WatchedNode* fresh = MakeNode({0, 0, 6});
    player->m_ForwardSpeed = 5;
    // The player covers 10 units and meets the new node at about z = 5, well past the obstacle at
    // 1.5 and short of the thrown nodes, which land more than 20 ahead. That is why exactly one
    // node is held.
    driver.Seconds(2.0f);
    ASSERT_EQ(stack->Count(), 1u);
    EXPECT_EQ(fresh->State(), State::IS_HEAD);
    EXPECT_EQ(fresh->GetTransform()->GetParent(), playerGo->GetTransform());
    EXPECT_EQ(fresh->GetTransform()->LocalPosition(), stack->HeadNodePositionAsChild);
}

TEST_F(ForwardStack, RemoveFromStackTakesTheNodeGivenAndTheNodesAheadOfIt) {
    std::vector<INode*> chain = Chain(5);
    std::vector<Ref<INode>> refs(chain.begin(), chain.end());
    WatchedNode* stranger = MakeNode({3, 0, 3});
    // A node that is not in the chain must leave it as it was, rather than cut at some default
    // index.
    stack->RemoveFromStack(stranger, 0);
    EXPECT_EQ(stack->Count(), 5u);

    // The nodes leave the chain at once, but their objects live on for the delay given: present at
    // 0.4 s, gone at 0.6 s.
    stack->RemoveFromStack(chain[2], 0.5f);
    ASSERT_EQ(stack->Count(), 2u);
    EXPECT_EQ(stack->HeadNodeInStack(), chain[1]);
    driver.Seconds(0.4f);
    for (int i = 2; i < 5; ++i) EXPECT_TRUE(refs[size_t(i)]) << "too early, node " << i;
    driver.Seconds(0.2f);
    for (int i = 2; i < 5; ++i) EXPECT_FALSE(refs[size_t(i)]) << "node " << i;
    EXPECT_TRUE(refs[0] && refs[1]);
}

TEST_F(ForwardStack, NodesDestroyedBehindTheChainsBackAreDroppedAndTheRestRelinked) {
    std::vector<INode*> chain = Chain(4);
    Destroy(chain[1]->GetGameObject());
    // Destroy takes effect later than the call, so the stack gets frames in which to notice the
    // gap and close it.
    driver.Frames(2);
    ASSERT_EQ(stack->Count(), 3u);
    EXPECT_EQ(chain[2]->HeadNode(), chain[0]->GetTransform());

    // The first node goes: the next one rides the player.
    DestroyImmediate(chain[0]->GetGameObject());
    driver.Frame();
    ASSERT_EQ(stack->Count(), 2u);
    EXPECT_EQ(chain[2]->State(), State::IS_HEAD);
    EXPECT_EQ(chain[2]->GetTransform()->GetParent(), playerGo->GetTransform());
    EXPECT_EQ(chain[3]->HeadNode(), chain[2]->GetTransform());
    driver.Seconds(0.5f);
    // Two nodes remain, so the former index 3 is now index 1 and settles at 2 * 1.5 = 3.
    EXPECT_NEAR(chain[3]->GetTransform()->Position().z, 2 * SPACING, 0.1f);

    for (INode* n : {chain[2], chain[3]}) DestroyImmediate(n->GetGameObject());
    // Starts after the nodes are gone but before the frame, because the stack finds out and
    // reports the empty chain while that frame runs.
    LogCapture log;
    driver.Frame();
    EXPECT_EQ(stack->Count(), 0u);
    EXPECT_EQ(log.Count("GAME OVER"), 1);
}

TEST_F(ForwardStack, TheFinishStopsThePlayerAndSwitchesToTheCornCamForGood) {
    GameObject* rig = GameObject::Create("Cameras");
    auto* def = GameObject::Create("Default", rig->GetTransform())->AddComponent<VirtualCamera>();
    auto* corn = GameObject::Create("CornCam", rig->GetTransform())->AddComponent<VirtualCamera>();
    corn->GetGameObject()->SetActive(false);
    auto* switcher = rig->AddComponent<CameraSwitcher>();
    switcher->m_Configs = {{def, Bindings::Cameras::Default}, {corn, Bindings::Cameras::CornCam}};
    MakePlayer(5);
    player->m_CameraSwitcher = switcher;
    // On layer 0 and not an obstacle layer, so it does not cut the chain. At speed 5 the player
    // gets there in little over a second.
    GameObject* finish = Obstacle({0, 0, 6}, 0, 10);
    finish->SetTag("Finish");
    driver.Seconds(2.0f);
    EXPECT_TRUE(player->ReachedFinish());
    EXPECT_FALSE(player->MoveEnabled);
    EXPECT_EQ(switcher->CurrentCamera(), Bindings::Cameras::CornCam);
    // The exact comparison after 3 more seconds shows that the player has stopped dead, not merely
    // slowed.
    const float z = playerGo->GetTransform()->Position().z;
    driver.Seconds(3.0f);
    EXPECT_EQ(playerGo->GetTransform()->Position().z, z);
    EXPECT_EQ(switcher->CurrentCamera(), Bindings::Cameras::CornCam);
    EXPECT_TRUE(corn->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(def->GetGameObject()->ActiveSelf());
}

TEST_F(ForwardStack, ThePlayerRunsAlongWorldZWhateverItFacesAndOnlyWhileEnabled) {
    struct Case {
        float yaw;
        bool enabled;
        float expectZ;
    };
    // At 90 degrees the player faces along x, so moving by its own forward direction would show up
    // as x = 5 and z = 0.
    for (Case c : {Case{0, true, 5}, Case{90, true, 5}, Case{180, true, 5}, Case{0, false, 0}}) {
        ClearWorld();
        MakePlayer(5, false);
        playerGo->GetTransform()->SetEulerAngles({0, c.yaw, 0});
        player->MoveEnabled = c.enabled;
        driver.Seconds(1.0f);
        EXPECT_NEAR(playerGo->GetTransform()->Position().z, c.expectZ, 0.05f) << "yaw " << c.yaw;
        EXPECT_NEAR(playerGo->GetTransform()->Position().x, 0.0f, 1e-4f);
    }
}

TEST_F(ForwardStack, ADragThatStartsOnTheUiDoesNotSteerAndLiftingStopsAtOnce) {
    Input::SetOverGuiTest([](Vector2 p) { return p.x < 100; });
    MakePlayer(0, false);
    // The finger starts at x = 50 on the UI and ends at 150, off it. It must not steer even then,
    // because where the press began decides.
    Drag({50, 640}, 20, 5);
    EXPECT_EQ(playerGo->GetTransform()->Position().x, 0.0f);
    driver.Release();
    driver.Frame();
    Drag({360, 640}, 20, 5);
    const float x = playerGo->GetTransform()->Position().x;
    // Five frames of 20 pixels, each scaled by 0.4 and the 0.02 s frame time, give 0.8.
    EXPECT_NEAR(x, 5 * 0.02f * 0.4f * 20, 1e-3f);
    driver.Release();
    driver.Frame();
    EXPECT_EQ(player->SwipeDelta(), Vector3(0));
    driver.Frames(3);
    EXPECT_EQ(playerGo->GetTransform()->Position().x, x);
    // The test function was set through a static call, so it is removed here rather than left for
    // later tests.
    Input::SetOverGuiTest({});
}

TEST_F(ForwardStack, BuffsSeeOnlyStackedNodesPassing) {
    std::vector<INode*> chain = Chain(2);
    WatchedNode* idle = MakeNode({-4, 0, 3});
    // The gate is 20 wide at z = 3, so it touches both the idle node at x = -4 and the chain's
    // second node, but not the first at z = 1.5. Only the stacked one may be reported, and only
    // once.
    GameObject* gate = Obstacle({0, 0, 3}, 0, 20);
    auto* buff = gate->AddComponent<CountingBuff>();
    driver.Frames(2);
    ASSERT_EQ(buff->passed.size(), 1u);
    EXPECT_EQ(buff->passed[0], chain[1]);
    (void)idle;
}

TEST(ForwardStackSO, ItemsByKindAndADuplicateKindRefused) {
    ForwardStackSO so;
    so.ItemsListDB = {{ForwardStackItemTypes::NODE, "Tub"}, {ForwardStackItemTypes::GATE_1, "Gate"},
                      {ForwardStackItemTypes::NODE, "Other"}};
    EXPECT_THROW(so.InitItemsList(), std::invalid_argument);
    // The two entries before the repeated kind stay in place, and NODE keeps its first value.
    EXPECT_EQ(so.GetItemsListDB().size(), 2u);
    EXPECT_EQ(so.GetItemsListDB().at(ForwardStackItemTypes::NODE), "Tub");
    so.ItemsListDB.pop_back();
    // The map still holds NODE and GATE_1 from the failed call, so a second call must not take its
    // own earlier entries for duplicates.
    so.InitItemsList();
    EXPECT_EQ(so.GetItemsListDB().size(), 2u);
}

} // namespace
