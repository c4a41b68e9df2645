/*
 * Steps a physics world and checks how bodies respond: capacity, drag, forces, constraints,
 * kinematic motion, changing colliders and fast collisions. The tests create objects, set them up
 * through Rigidbody and the colliders, advance the world with the driver and then compare
 * positions and velocities with values worked out by hand. One frame is one step of 0.02 s, and
 * the expected numbers depend on that. Where a test runs several scenarios in one world, it
 * destroys the objects of each before the next begins.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>

#include "ContactRecorder.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"

using namespace engine;
using namespace phystest;

namespace {

// PhysicsFixture brings the engine, the driver and the Ball and Box helpers.
class Bodies : public ::testing::Test, public PhysicsFixture {};

// The sweep-and-prune broadphase has a fixed handle array: one body or
// collider more than it holds is refused with an error, never written past it.
TEST_F(Bodies, NothingBeyondTheBroadphaseCapacityEntersTheWorld) {
    engine.SetStrict(true);
    EXPECT_EQ(PhysicsSettings{}.maxObjects, 32000);  // the game's; a small one keeps the test quick
    // Starts from the current settings, so that only the capacity changes.
    PhysicsSettings settings = Physics::Settings();
    settings.maxObjects = 300;
    Physics::ApplySettings(settings);
    const int capacity = 300;
    std::vector<GameObject*> objects;
    objects.reserve(size_t(capacity));
    for (int i = 0; i < capacity; ++i) {
        GameObject* go = GameObject::Create("Kernel");
        // Rows of 20 with 2 units between centres, so spheres of radius 0.5 never touch. Object 45
        // is in column 5 of row 2, at x = -10 and z = -16.
        go->GetTransform()->SetPosition({float(i % 20) * 2.0f - 20.0f, 0, float(i / 20) * 2.0f - 20.0f});
        // Bodies, and statics and triggers without a body: each takes a handle.
        if (i % 3 == 0) go->AddComponent<Rigidbody>();
        else go->AddComponent<SphereCollider>(0.5f)->SetTrigger(i % 3 == 2);
        objects.push_back(go);
    }
    struct Case {
        const char* name;
        std::function<void(GameObject*)> add;
    };
    // The same three kinds that fill the world, since each must be refused at the limit.
    const Case cases[] = {
        {"a body", [](GameObject* go) { go->AddComponent<Rigidbody>(); }},
        {"a static collider", [](GameObject* go) { go->AddComponent<BoxCollider>(Vector3(1)); }},
        {"a trigger", [](GameObject* go) { go->AddComponent<BoxCollider>(Vector3(1))->SetTrigger(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* extra = GameObject::Create("OneTooMany");
        try {
            c.add(extra);
            ADD_FAILURE() << "accepted";
        } catch (const std::length_error& error) {
            // The message must give the capacity and, below, the name of the object, so that the
            // culprit can be found in a large scene.
            EXPECT_NE(std::string(error.what()).find("The physics world is full (300"), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find("OneTooMany"), std::string::npos) << error.what();
        }
        // Removes the refused object, so the next case meets exactly 300 again.
        DestroyImmediate(extra);
    }
    driver.Frame();  // the world still steps

    // A collider on a body adds no handle of its own; a freed handle is free again.
    objects[0]->AddComponent<SphereCollider>(0.5f);
    // objects[1] is a static collider, so exactly one handle comes free. The new body takes it,
    // and its sphere must fit without another.
    DestroyImmediate(objects[1]);
    GameObject* again = GameObject::Create("Again");
    again->AddComponent<Rigidbody>();
    again->AddComponent<SphereCollider>(0.5f);
    driver.Frame();
    // Nor can the capacity shrink below what the world holds.
    settings.maxObjects = 10;
    // About 300 handles are in use, so a capacity of 10 must be refused with the same type of
    // exception.
    EXPECT_THROW(Physics::ApplySettings(settings), std::length_error);
}

TEST_F(Bodies, DragFollowsTheDocumentedRule) {
    GameObject* go = Ball("Ball", {0, 0, 0}, 0.1f, false);
    auto* rb = go->GetComponent<Rigidbody>();
    rb->SetDrag(2.0f);
    rb->SetAngularDrag(1.0f);
    rb->SetVelocity({10, 0, 0});
    rb->SetAngularVelocity({0, 4, 0});
    driver.Frames(5);
    // Each step divides the velocity by 1 + drag * 0.02. With drag 2 that is 1.04, and after five
    // steps 10 has dropped to about 8.22. The spin is divided by 1.02 a step and falls from 4 to
    // about 3.62.
    float k = std::pow(1.0f / (1.0f + 2.0f * 0.02f), 5.0f);
    float ka = std::pow(1.0f / (1.0f + 1.0f * 0.02f), 5.0f);
    EXPECT_NEAR(rb->Velocity().x, 10.0f * k, 1e-3f);
    EXPECT_NEAR(rb->AngularVelocity().y, 4.0f * ka, 1e-3f);
}

TEST_F(Bodies, ForceModes) {
    struct Case {
        ForceMode mode;
        float expectedVelocity;  // after one step, mass 2, push 10 along X
    };
    // Force and Acceleration act over the step of 0.02 s, Impulse and VelocityChange at once; only
    // Force and Impulse divide by the mass. The same push of 10 on a mass of 2 thus gives 0.1,
    // 0.2, 5 and 10.
    Case cases[] = {
        {ForceMode::Force, 10.0f / 2.0f * 0.02f},
        {ForceMode::Acceleration, 10.0f * 0.02f},
        {ForceMode::Impulse, 10.0f / 2.0f},
        {ForceMode::VelocityChange, 10.0f},
    };
    for (const Case& c : cases) {
        GameObject* go = Ball("Ball", {0, 0, 0}, 0.1f, false);
        auto* rb = go->GetComponent<Rigidbody>();
        // Without this, drag would slow the spin the torque gives.
        rb->SetAngularDrag(0);
        rb->SetMass(2.0f);
        rb->AddForce({10, 0, 0}, c.mode);
        rb->AddTorque({0, 1, 0}, c.mode);
        driver.Frame();
        EXPECT_NEAR(rb->Velocity().x, c.expectedVelocity, 1e-4f) << int(c.mode);
        EXPECT_GT(rb->AngularVelocity().y, 0.0f);
        driver.Frame();
        // A force left in the accumulator would be applied again here and raise the velocity.
        EXPECT_NEAR(rb->Velocity().x, c.expectedVelocity, 1e-4f) << "a force acts for one step only";
        // All the balls start at the origin, so the next one would overlap this one.
        DestroyImmediate(go);
    }
}

TEST_F(Bodies, ConstraintsAndGravity) {
    GameObject* go = Ball("Ball", {0, 10, 0}, 0.1f);
    auto* rb = go->GetComponent<Rigidbody>();
    // Gravity and the torque both work against the freeze, while x stays free.
    rb->SetConstraints(FREEZE_POSITION_Y | FREEZE_ROTATION);
    rb->AddForce({1, 0, 0}, ForceMode::VelocityChange);
    rb->AddTorque({5, 5, 5}, ForceMode::VelocityChange);
    driver.Frames(10);
    EXPECT_FLOAT_EQ(go->GetTransform()->Position().y, 10.0f);
    // Ten steps are 0.2 s, at 1 m/s.
    EXPECT_NEAR(go->GetTransform()->Position().x, 0.2f, 1e-3f);
    EXPECT_EQ(rb->AngularVelocity(), Vector3(0));
    rb->SetConstraints(CONSTRAINTS_NONE);
    driver.Frames(10);
    // While frozen the ball must not have stored up any fall speed. Released, it starts from rest
    // and reaches 9.81 * 0.2 = 1.962 m/s.
    EXPECT_NEAR(rb->Velocity().y, -9.81f * 0.2f, 0.01f);
}

TEST_F(Bodies, KinematicFloorMovedByCodeCarriesARestingBox) {
    // The top of the platform is at y = 0, exactly where the underside of the crate begins.
    GameObject* platform = Box("Platform", {0, -0.25f, 0}, {4, 0.5f, 4});
    auto* prb = platform->AddComponent<Rigidbody>();
    prb->SetKinematic(true);
    GameObject* crate = Box("Crate", {0, 0.25f, 0}, {0.5f, 0.5f, 0.5f});
    crate->AddComponent<Rigidbody>();
    driver.Frames(25);  // settle
    // Measured after settling, so that a small shift on landing does not count as being carried.
    float startX = crate->GetTransform()->Position().x;
    // Half the steps move the body, half its transform: both must carry.
    for (int i = 1; i <= 50; ++i) {
        // 0.01 a step is 0.5 m/s, and 50 steps make 0.5 m. The platform must have that velocity in
        // the solver, because friction is what takes the crate along.
        Vector3 p{0.01f * float(i), -0.25f, 0};
        if (i % 2) prb->MovePosition(p);
        else platform->GetTransform()->SetPosition(p);
        driver.Frame();
    }
    EXPECT_NEAR(platform->GetTransform()->Position().x, 0.5f, 1e-4f) << crate->GetTransform()->Position().x << " " << startX << " " << crate->GetTransform()->Position().y;
    // Allows a little slip while the crate picks up speed.
    EXPECT_NEAR(crate->GetTransform()->Position().x - startX, 0.5f, 0.05f);
    EXPECT_NEAR(crate->GetTransform()->Position().y, 0.25f, 0.02f);
}

TEST_F(Bodies, KinematicMoveHasTheVelocityOfTheMoveAndTheTransformFollowsAfterTheStep) {
    GameObject* go = Box("Ladle", {0, 0, 0}, {1, 1, 1});
    auto* rb = go->AddComponent<Rigidbody>();
    rb->SetKinematic(true);
    // Sets a target for the next step; the transform stays where it is until then.
    rb->MovePosition({0.1f, 0, 0});
    EXPECT_EQ(go->GetTransform()->Position().x, 0.0f) << "reached at the step, not before";
    driver.Frame();
    EXPECT_NEAR(go->GetTransform()->Position().x, 0.1f, 1e-5f);
    // 0.1 m in one step of 0.02 s is 5 m/s.
    EXPECT_NEAR(rb->Velocity().x, 5.0f, 1e-3f);
    rb->MoveRotation(AngleAxis(90, Vec3::Up));
    driver.Frame();
    EXPECT_NEAR(AngleBetween(go->GetTransform()->Rotation(), AngleAxis(90, Vec3::Up)), 0.0f, 0.1f);
}

TEST_F(Bodies, SphereRadiusGrowsWhileRunning) {
    Box("Floor", {0, -0.5f, 0}, {10, 1, 10});
    GameObject* kernel = Ball("Kernel", {0, 0.05f, 0}, 0.05f);
    kernel->AddComponent<ContactRecorder>("kernel");
    // The probe spans y from 0.40 to 0.50. The small kernel reaches up to 0.10, the grown one to
    // 0.60.
    GameObject* probe = Box("Probe", {0, 0.45f, 0}, {0.1f, 0.1f, 0.1f}, true);
    driver.Frames(20);
    EXPECT_NEAR(kernel->GetTransform()->Position().y, 0.05f, 0.01f);
    // The kernel also touches the floor, so contact lines other than trigger events are filtered
    // out.
    auto triggers = [] {
        std::vector<std::string> out;
        for (auto& l : Take())
            if (l.find("Trigger") != std::string::npos) out.push_back(l);
        return out;
    };
    EXPECT_TRUE(triggers().empty()) << "the probe is out of reach";
    kernel->GetComponent<SphereCollider>()->SetRadius(0.3f);
    driver.Frames(40);
    EXPECT_NEAR(kernel->GetTransform()->Position().y, 0.3f, 0.02f) << "pushed out of the floor";
    // Exactly one enter event: the overlap lasts for many steps and must not be reported again.
    EXPECT_EQ(triggers(), (std::vector<std::string>{"kernel.TriggerEnter:Probe/Untagged"}));
    // The point at 0.55 is above the probe and inside the grown kernel, so only the new radius can
    // give a hit.
    EXPECT_TRUE(Physics::CheckSphere({0, 0.55f, 0}, 0.01f)) << "queries see the new radius";
    (void)probe;
}

// A bowl-shaped open triangle mesh: floor disc and a sloped wall, no thickness.
std::shared_ptr<MeshData> Bowl(float floorRadius, float rimRadius, float height, int segments) {
    // Vertex 0 is the centre of the floor. After it, segment i has its floor point at 1 + 2i and
    // its rim point right behind.
    auto m = std::make_shared<MeshData>();
    m->positions.push_back({0, 0, 0});
    for (int i = 0; i < segments; ++i) {
        float a = 2 * Mathf::PI * float(i) / float(segments);
        m->positions.push_back({floorRadius * std::cos(a), 0, floorRadius * std::sin(a)});
        m->positions.push_back({rimRadius * std::cos(a), height, rimRadius * std::sin(a)});
    }
    for (int i = 0; i < segments; ++i) {
        // The modulo closes the ring: with 24 segments the last one has f0 = 47 and r0 = 48, and
        // joins f1 = 1 and r1 = 2.
        uint32_t f0 = 1 + 2 * uint32_t(i), r0 = f0 + 1;
        uint32_t f1 = 1 + 2 * uint32_t((i + 1) % segments), r1 = f1 + 1;
        // One triangle of the floor fan and two for the wall. By the right-hand rule they face up
        // and into the bowl; changing the index order would turn them outwards.
        m->indices.insert(m->indices.end(), {0, f1, f0, f0, f1, r1, f0, r1, r0});
    }
    return m;
}

TEST_F(Bodies, FastKernelDoesNotPassThroughAMovingMeshWithContinuousCollision) {
    struct Case {
        CollisionDetectionMode mode;
        bool expectInside;
    };
    // The discrete run is the control: it must fall through, which shows that the throw is fast
    // enough to need continuous detection.
    for (Case c : {Case{CollisionDetectionMode::Continuous, true}, Case{CollisionDetectionMode::Discrete, false}}) {
        GameObject* ladle = GameObject::Create("Ladle");
        ladle->AddComponent<MeshCollider>(Bowl(0.4f, 0.6f, 0.3f, 24));
        ladle->AddComponent<Rigidbody>()->SetKinematic(true);
        // Off the fan's centre vertex: a cast straight through a vertex shared
        // by every floor triangle finds none of them.
        GameObject* kernel = Ball("Kernel", {0.07f, 0.15f, 0.03f}, 0.05f, false);
        auto* rb = kernel->GetComponent<Rigidbody>();
        rb->SetDetectionMode(c.mode);
        rb->SetMass(0.01f);
        // Straight down through the floor at 15 m/s: 0.3 m per step.
        rb->SetVelocity({0, -15.0f, 0});
        for (int i = 0; i < 10; ++i) {
            // The bowl rises at 0.5 m/s, so the sweep has to deal with a mesh that moves as well.
            ladle->GetComponent<Rigidbody>()->MovePosition({0, 0.01f * float(i), 0});
            driver.Frame();
        }
        // Measured from the bowl, which has itself risen 0.09 by the last step.
        float y = kernel->GetTransform()->Position().y - ladle->GetTransform()->Position().y;
        EXPECT_EQ(y > 0.0f, c.expectInside) << "mode " << int(c.mode) << " y " << y;
        DestroyImmediate(ladle);
        DestroyImmediate(kernel);
    }
    // Thrown at 5 m/s against a steep wall while rolling on the floor: Bullet
    // alone would not sweep a body against an object it already touches.
    GameObject* ladle = GameObject::Create("Ladle");
    // The wall leans out by just 0.02 over a height of 0.6.
    ladle->AddComponent<MeshCollider>(Bowl(0.4f, 0.42f, 0.6f, 24));
    ladle->AddComponent<Rigidbody>()->SetKinematic(true);
    GameObject* kernel = Ball("Kernel", {0, 0.05f, 0}, 0.05f);
    kernel->GetComponent<Rigidbody>()->SetMass(0.01f);
    // Lets the kernel come to rest, so that it already touches the mesh when it is thrown.
    driver.Frames(5);
    // 0.1 m a step, the full diameter of the kernel.
    kernel->GetComponent<Rigidbody>()->SetVelocity({5, 0, 0});
    for (int i = 0; i < 50; ++i) {
        ladle->GetComponent<Rigidbody>()->MovePosition({0, 0.002f * float(i), 0});
        driver.Frame();
        Vector3 p = kernel->GetTransform()->Position() - ladle->GetTransform()->Position();
        // Checked after each step, so a kernel that slips out is reported at the step where it
        // happens. 0.42 is the radius of the rim.
        ASSERT_LT(std::hypot(p.x, p.z), 0.42f) << "step " << i;
        ASSERT_GT(p.y, 0.0f) << "step " << i;
    }
}

TEST_F(Bodies, CollidersOnChildrenFormOneBody) {
    Box("Floor", {0, -0.5f, 0}, {10, 1, 10});
    GameObject* dumbbell = GameObject::Create("Dumbbell");
    dumbbell->GetTransform()->SetPosition({0, 1, 0});
    for (float x : {-0.5f, 0.5f}) {
        GameObject* end = GameObject::Create("End", dumbbell->GetTransform());
        end->GetTransform()->SetLocalPosition({x, 0, 0});
        end->AddComponent<SphereCollider>(0.2f);
    }
    // The bar is much thinner than the end spheres. With both on the floor it hangs 0.15 clear of
    // it, so the centre rests at 0.2.
    dumbbell->AddComponent<CapsuleCollider>(0.05f, 1.0f, 0);
    // Added last, so the body has to gather colliders that exist already, on its own object and on
    // the children.
    auto* rb = dumbbell->AddComponent<Rigidbody>();
    driver.Frames(60);
    EXPECT_NEAR(dumbbell->GetTransform()->Position().y, 0.2f, 0.02f) << "rests on both ends";
    // The colliders on the children and the bar itself must all name the one body.
    for (Collider* c : dumbbell->GetComponentsInChildren<Collider>()) EXPECT_EQ(c->AttachedRigidbody(), rb);
    // Deactivating one end takes it out of the body: the other end and the bar tip over.
    dumbbell->GetTransform()->GetChild(0)->GetGameObject()->SetActive(false);
    driver.Frames(60);
    // With one sphere gone, that end of the bar sinks to its own radius of 0.05 while the other
    // stays near 0.2, which puts the centre at about 0.125.
    EXPECT_LT(dumbbell->GetTransform()->Position().y, 0.15f);
}

} // namespace
