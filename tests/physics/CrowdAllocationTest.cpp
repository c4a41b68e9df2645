// A crowd in a moving ladle, with a trigger its members cross, steps without
// allocating once its buffers have grown.
#include <gtest/gtest.h>

#include <cmath>

#include "ContactRecorder.h"
#include "support/CountingNew.h"

using namespace engine;
using namespace phystest;

namespace {

class Swing : public Component {
public:
    void FixedUpdate() override {
        // Aims at the time at the end of the coming step. At t = 0 the formula gives (0, 1, 0),
        // where the ladle is placed, so the motion starts without a jump.
        float t = Time::fixedTime() + Time::fixedDeltaTime();
        GetComponent<Rigidbody>()->MovePosition({0, 1 + 0.1f * std::sin(3 * t), 0.3f * std::sin(1.3f * t)});
    }
};

// Gives the trigger pairs a listener whose handlers only change an int, so they add nothing to the
// allocation count; a ContactRecorder would build strings.
class Count : public Component {
public:
    int in = 0;
    void OnTriggerEnter(Collider&) override { ++in; }
    void OnTriggerExit(Collider&) override { --in; }
};

TEST(CrowdAllocation, SteadyStepsAllocateNothing) {
    Engine engine;
    HeadlessDriver driver(engine, 0.02f);
    PhysicsSettings s = Physics::Settings();
    // Set here and not through PhysicsFixture, so the test uses the crowd solver whether or not
    // PHYSTEST_CROWD is defined.
    s.crowdSolver = true;
    Physics::ApplySettings(s);
    GameObject* ladle = GameObject::Create("Ladle");
    ladle->GetTransform()->SetPosition({0, 1, 0});
    for (Vector3 c : {Vector3(0, -0.1f, 0), Vector3(0.7f, 0.25f, 0), Vector3(-0.7f, 0.25f, 0), Vector3(0, 0.25f, 0.7f),
                      Vector3(0, 0.25f, -0.7f)}) {
        GameObject* p = GameObject::Create("Part", ladle->GetTransform());
        p->GetTransform()->SetLocalPosition(c);
        // The sign of y picks the floor, and a nonzero x picks the walls that are thin along x.
        // The inner faces end up 0.6 m from the centre.
        Vector3 size = c.y < 0 ? Vector3(1.6f, 0.2f, 1.6f) : (c.x != 0 ? Vector3(0.2f, 0.5f, 1.6f) : Vector3(1.6f, 0.5f, 0.2f));
        p->AddComponent<BoxCollider>(size);
    }
    ladle->AddComponent<Rigidbody>()->SetKinematic(true);
    ladle->AddComponent<Swing>();
    GameObject* zone = GameObject::Create("Zone");
    zone->GetTransform()->SetPosition({0.3f, 1.1f, 0});
    zone->AddComponent<BoxCollider>(Vector3(0.4f, 0.3f, 2))->SetTrigger(true);
    for (int i = 0; i < 200; ++i) {
        GameObject* go = GameObject::Create("Kernel");
        // Layers of 7 by 7, so 200 members fill four and put 4 in a fifth. The spacing of 0.13
        // exceeds the diameter of 0.12, so none overlap at the start.
        go->GetTransform()->SetPosition({-0.4f + 0.13f * float(i % 7), 1.1f + 0.13f * float(i / 49), -0.4f + 0.13f * float(i / 7 % 7)});
        auto* rb = go->AddComponent<Rigidbody>();
        rb->SetCrowdMember(true);
        go->AddComponent<SphereCollider>(0.06f);
        go->AddComponent<Count>();
    }
    driver.Frames(150);
    // Without this check, a scene with no crowd in it could pass.
    ASSERT_EQ(Physics::GetStats().crowdMembers, 200);
    long before = testsupport::AllocationCount();
    driver.Frames(100);
    EXPECT_EQ(testsupport::AllocationCount() - before, 0);
}

} // namespace
