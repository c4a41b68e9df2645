/*
 * Walks, turns and stops a character through its navigation-mesh movement handler on a flat 40 by
 * 40 floor, in frames of 0.02 s. A test sets a steering vector and advances the driver; a small
 * component then calls Move and Rotate on the handler once a frame, and results are read from the
 * agent's transform. The fixture builds the mesh before it creates the character and runs one
 * frame before the test body starts.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/Core.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "zimra/input/NavmeshBasedMovementHandler.h"

using namespace engine;
using namespace Zimra::Tech;

namespace {

// Steering set by the test.
struct ScriptedInput : IInputHandler {
    Vector3 steer{0};
    // Even the smallest nonzero steering counts as a finger down.
    bool IsFingerDown() const override { return glm::length(steer) > 0; }
    Vector3 SwipeScaledDelta() const override { return steer; }
    Vector3 ScaledDelta() const override { return steer; }
};

// Moves and turns every frame, as the player's moving states do.
struct Mover : Component {
    IMovementHandler* handler = nullptr;
    void Update() override {
        handler->Move();
        handler->Rotate();
    }
};

struct MovementFixture : ::testing::Test {
    Engine engine;
    HeadlessDriver driver{engine, 0.02f};
    ScriptedInput* input = nullptr;
    NavmeshBasedMovementHandler* handler = nullptr;
    NavMeshAgent* agent = nullptr;

    MovementFixture() {
        GameObject* floor = GameObject::Create("Floor");
        floor->GetTransform()->SetPosition({0, -0.1f, 0});
        floor->AddComponent<BoxCollider>(Vector3(40, 0.2f, 40));
        EXPECT_TRUE(floor->AddComponent<NavMeshSurface>()->BuildNavMesh());
        GameObject* character = GameObject::Create("Character");
        agent = character->AddComponent<NavMeshAgent>();
        // With the agent's own turning off, the turn rate measured below comes from Rotate.
        agent->updateRotation = false;
        input = character->AddComponent<ScriptedInput>();
        handler = character->AddComponent<NavmeshBasedMovementHandler>();
        handler->m_Agent = agent;
        handler->m_InputHandler = input;
        // Mover calls through this pointer without a check, so it has to be set before the first
        // frame runs.
        character->AddComponent<Mover>()->handler = handler;
        driver.Frame();
    }
    Transform* T() const { return agent->GetTransform(); }
};

TEST_F(MovementFixture, ZeroSteeringLeavesTheCharacterAsItStood) {
    T()->SetEulerAngles({0, 40, 0});
    Vector3 at = T()->Position();
    // Not zero, so the reported speed is this small length, yet the character must neither drift
    // nor turn.
    input->steer = Vector3(0.000001f, 0, 0);
    driver.Frames(10);
    EXPECT_LT(glm::length(T()->Position() - at), 1e-4f);
    EXPECT_NEAR(T()->EulerAngles().y, 40.0f, 1e-3f);
    EXPECT_FLOAT_EQ(handler->CurrentSpeed(), 0.000001f);
}

TEST_F(MovementFixture, SpeedFollowsTheKnobNotTheMoveFactor) {
    input->steer = {0.3f, 0, 0.4f};
    EXPECT_FLOAT_EQ(handler->CurrentSpeed(), 0.5f);
    handler->m_MoveSpeed = 50;
    EXPECT_FLOAT_EQ(handler->CurrentSpeed(), 0.5f);

    // d * dt * m_MoveSpeed per frame: 0.5 * 0.02 * 50 = 0.5 units.
    Vector3 start = T()->Position();
    driver.Frames(4);
    Vector3 moved = T()->Position() - start;
    // Four frames give 4 * 0.3 * 0.02 * 50 = 1.2 units along x, and the same sum with 0.4 gives
    // 1.6 along z.
    EXPECT_NEAR(moved.x, 4 * 0.3f * 0.02f * 50, 0.02f);
    EXPECT_NEAR(moved.z, 4 * 0.4f * 0.02f * 50, 0.02f);
}

TEST_F(MovementFixture, TurnsTowardsTheSteeringAtTheRotationSpeed) {
    T()->SetEulerAngles({0, 0, 0});  // facing +Z
    input->steer = {0, 0, -0.01f};   // behind: a half turn
    // Holds the character in place; the turn needs just the direction of the steering, so a length
    // of 0.01 is enough.
    handler->m_MoveSpeed = 0;
    driver.Frames(5);
    // 1000 degrees per second, 0.02 s frames: 20 degrees a frame.
    EXPECT_NEAR(AngleBetween(T()->Rotation(), Quaternion(1, 0, 0, 0)), 100.0f, 0.5f);
    // Nine frames at 20 degrees make the full 180.
    driver.Frames(4);  // 0.18 s in all
    EXPECT_NEAR(AngleBetween(T()->Rotation(), LookRotation({0, 0, -1})), 0.0f, 0.5f);
}

TEST_F(MovementFixture, ArrivalWaitsForThePathAndTheStoppingDistance) {
    agent->SetStoppingDistance(0.3f);
    handler->MoveToDestination({6, 0, 0});
    // Asked before a frame has run, when the path is still being worked out.
    EXPECT_FALSE(NavigationUtility::HasAgentReachedDestination(*agent)) << "path pending";
    driver.Frames(10);
    EXPECT_GT(agent->RemainingDistance(), agent->StoppingDistance());
    EXPECT_FALSE(NavigationUtility::HasAgentReachedDestination(*agent));
    ASSERT_TRUE(driver.Until([&] { return NavigationUtility::HasAgentReachedDestination(*agent); }, 600));
    EXPECT_NEAR(T()->Position().x, 6.0f, 0.4f);

    // A path cleared within the stopping distance counts as arrived.
    handler->MoveToDestination(T()->Position() + Vector3(0.1f, 0, 0));
    driver.Frame();
    // The target was 0.1 away and the stopping distance is 0.3.
    agent->ResetPath();
    EXPECT_TRUE(NavigationUtility::HasAgentReachedDestination(*agent));
}

} // namespace
