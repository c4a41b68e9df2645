// The crowd solver held against Bullet in the same scenes: a kinematic ladle
// (a floor and four walls) that bobs and tilts with a pile of kernels in it.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "ContactRecorder.h"
#include "engine/physics/MeshCollider.h"

using namespace engine;
using namespace phystest;

namespace {

// Kernel radius. Spacing, resting height and the penetration limits below all scale with it.
constexpr float R = 0.06f;
constexpr float HALF = 0.6f;   // the ladle's inner half width
constexpr float WALL = 0.5f;   // wall height

// Counts its trigger contacts, as a kernel does.
class Inside : public Component {
public:
    // Keyed by collider address, so a repeated enter for the same collider counts once and an exit
    // for one that is not held changes nothing.
    std::set<const Collider*> in;
    void OnTriggerEnter(Collider& other) override { in.insert(&other); }
    void OnTriggerExit(Collider& other) override { in.erase(&other); }
};

class Ladle : public Component {
public:
    Vector3 home{0, 1, 0};
    // The pose is worked out from the time at the end of the coming step, not added to the last
    // pose, so the motion cannot drift and both solvers get the same path. It bobs by 0.15, sways
    // by 0.3 along z and tilts by 8 degrees. The Rigidbody is used unchecked, so it must be on the
    // object before the first step.
    void FixedUpdate() override {
        float t = Time::fixedTime() + Time::fixedDeltaTime();
        auto* rb = GetComponent<Rigidbody>();
        rb->MovePosition(home + Vector3(0, 0.15f * std::sin(t * 3.0f), 0.3f * std::sin(t * 1.3f)));
        rb->MoveRotation(AngleAxis(8.0f * std::sin(t * 2.0f), Vec3::Right));
    }
};

struct Scene {
    Engine engine;
    HeadlessDriver driver{engine, 0.02f};
    GameObject* ladle = nullptr;
    GameObject* oil = nullptr;
    std::vector<GameObject*> kernels;

    // Applies the solver choice before any body is created and sets it explicitly each time, so a
    // scene does not depend on what the scene before it chose.
    Scene(bool crowd, int count, bool moving) {
        engine.SetStrict(true);
        PhysicsSettings s = Physics::Settings();
        s.crowdSolver = crowd;
        Physics::ApplySettings(s);
        ladle = GameObject::Create("Ladle");
        ladle->GetTransform()->SetPosition({0, 1, 0});
        auto part = [&](Vector3 size, Vector3 center) {
            GameObject* p = GameObject::Create("Part", ladle->GetTransform());
            p->GetTransform()->SetLocalPosition(center);
            p->AddComponent<BoxCollider>(size);
        };
        // Inner width plus two walls of 0.2: 1.2 + 0.4 = 1.6. The floor's centre is 0.1 below the
        // ladle's origin and its half height is 0.1, so its top is at local y = 0, world y = 1
        // while the ladle rests.
        const float w = 2 * HALF + 0.4f;
        part({w, 0.2f, w}, {0, -0.1f, 0});
        part({0.2f, WALL, w}, {HALF + 0.1f, WALL / 2, 0});
        part({0.2f, WALL, w}, {-HALF - 0.1f, WALL / 2, 0});
        part({w, WALL, 0.2f}, {0, WALL / 2, HALF + 0.1f});
        part({w, WALL, 0.2f}, {0, WALL / 2, -HALF - 0.1f});
        ladle->AddComponent<Rigidbody>()->SetKinematic(true);
        if (moving) ladle->AddComponent<Ladle>();
        // Not a child of the ladle, so it stays put while the ladle carries kernels in and out of
        // it.
        oil = GameObject::Create("Oil");
        oil->GetTransform()->SetPosition({0.2f, 1.1f, 0});
        oil->AddComponent<BoxCollider>(Vector3(0.5f, 0.2f, 2.0f))->SetTrigger(true);
        // A diameter plus a gap of 0.01, so neighbours start apart. Layers are 8 by 8: kernel 75
        // is in layer 1 with k = 11, so column 3, row 1, at (0.03, 1.20, -0.23).
        const float d = 2 * R + 0.01f;
        for (int i = 0; i < count; ++i) {
            int layer = i / 64, k = i % 64;
            Vector3 p(-0.36f + d * float(k % 8), 1.0f + R + 0.01f + d * float(layer), -0.36f + d * float(k / 8));
            GameObject* go = GameObject::Create("Kernel");
            go->GetTransform()->SetPosition(p);
            auto* rb = go->AddComponent<Rigidbody>();
            rb->SetMass(0.05f);
            rb->SetDrag(0.4f);
            rb->SetAngularDrag(0.5f);
            // Set in both modes. With crowdSolver off the tests still expect the member count to
            // be zero.
            rb->SetCrowdMember(true);
            go->AddComponent<SphereCollider>(R);
            go->AddComponent<Inside>();
            kernels.push_back(go);
        }
    }
    // Kernels inside the ladle's basin, in its own frame.
    int InLadle() const {
        // Tests centres in the ladle's own frame, so bobbing and tilting do not affect the count.
        // The height limit of 1.5 is well above the walls, so heaped kernels still count.
        int n = 0;
        Transform* t = ladle->GetTransform();
        for (GameObject* k : kernels) {
            Vector3 l = t->InverseTransformPoint(k->GetTransform()->Position());
            if (std::fabs(l.x) < HALF && std::fabs(l.z) < HALF && l.y > 0 && l.y < 1.5f) ++n;
        }
        return n;
    }
    float KineticEnergy() const {
        // Linear motion only; spin is left out.
        float e = 0;
        for (GameObject* k : kernels) {
            auto* rb = k->GetComponent<Rigidbody>();
            e += 0.5f * rb->Mass() * glm::dot(rb->Velocity(), rb->Velocity());
        }
        return e;
    }
    // Deepest overlap of two kernels or of a kernel and the floor (static ladle).
    float DeepestPenetration() const {
        // Starting at zero drops pairs that are apart, whose overlap comes out negative. Centres
        // 0.11 apart overlap by 0.12 - 0.11 = 0.01. The floor term takes the floor's top to be at
        // world y = 1.
        float deepest = 0;
        for (size_t i = 0; i < kernels.size(); ++i) {
            Vector3 a = kernels[i]->GetTransform()->Position();
            deepest = std::max(deepest, (1.0f + R) - a.y);
            for (size_t j = i + 1; j < kernels.size(); ++j)
                deepest = std::max(deepest, 2 * R - glm::length(a - kernels[j]->GetTransform()->Position()));
        }
        return deepest;
    }
};

TEST(Crowd, KeepsEveryKernelInAMovingLadleThatBulletKeeps) {
    // Indexed by the solver flag: 0 is Bullet, 1 the crowd solver. Each Scene is destroyed before
    // the next is built.
    int kept[2] = {0, 0};
    for (bool crowd : {false, true}) {
        Scene s(crowd, 192, true);
        s.driver.Frames(150);
        kept[crowd] = s.InLadle();
        EXPECT_EQ(Physics::GetStats().crowdMembers, crowd ? 192 : 0);
    }
    EXPECT_EQ(kept[1], 192);
    EXPECT_GE(kept[1], kept[0]);
}

TEST(Crowd, APileSettlesWithLessPenetrationThanBullet) {
    float energy[2], deepest[2];
    for (bool crowd : {false, true}) {
        Scene s(crowd, 192, false);
        s.driver.Frames(100);  // 2 s
        energy[crowd] = s.KineticEnergy();
        deepest[crowd] = s.DeepestPenetration();
    }
    // 2.5e-5 J a kernel: about 3 cm/s left.
    EXPECT_LT(energy[1], 192 * 2.5e-5f);
    EXPECT_LE(energy[1], energy[0]);
    EXPECT_LT(deepest[1], 0.1f * R);
    EXPECT_LE(deepest[1], deepest[0]);
}

TEST(Crowd, AKernelThrownAtFiveMetresASecondStaysInTheMovingLadle) {
    // At 5 m/s a kernel covers 0.1 in one 0.02 s frame, more than its radius and half the
    // thickness of a wall.
    for (Vector3 v : {Vector3(5, 0, 0), Vector3(-3.5f, -3.5f, 0), Vector3(0, -5, 4)}) {
        Scene s(true, 0, true);
        GameObject* go = GameObject::Create("Kernel");
        go->GetTransform()->SetPosition({0, 1.15f, 0});
        go->AddComponent<SphereCollider>(R);
        auto* rb = go->AddComponent<Rigidbody>();
        rb->SetCrowdMember(true);
        // The scene was built with no kernels, so this one has to be listed by hand for InLadle to
        // count it.
        s.kernels.push_back(go);
        s.driver.Frames(10);
        rb->SetVelocity(v);
        s.driver.Frames(100);
        EXPECT_EQ(s.InLadle(), 1) << v.x << " " << v.y << " " << v.z;
    }
}

TEST(Crowd, TriggersSeeTheKernelsAnExactTestSees) {
    Scene s(true, 192, true);
    auto* box = s.oil->GetComponent<BoxCollider>();
    // Samples every 0.34 s, at different phases of the ladle's motion, so missed exits show up as
    // well as missed entries.
    for (int round = 0; round < 6; ++round) {
        s.driver.Frames(17);
        Transform* t = s.oil->GetTransform();
        int exact = 0, reported = 0;
        for (GameObject* k : s.kernels) {
            Vector3 l = t->InverseTransformPoint(k->GetTransform()->Position());
            Vector3 he = box->Size() * 0.5f;
            // The point of the box nearest the centre; the sphere touches if that point is within
            // R. With l = (0.30, 0, 0) and a half width of 0.25 the squared distance is 0.0025,
            // below R * R = 0.0036, so it is in.
            Vector3 q = glm::clamp(l, -he, he);
            bool in = glm::dot(l - q, l - q) <= R * R;
            bool said = k->GetComponent<Inside>()->in.count(box) > 0;
            exact += in;
            reported += said;
            EXPECT_EQ(in, said) << "round " << round;
        }
        EXPECT_EQ(exact, reported);
    }
}

TEST(Crowd, QueriesAndRadiusChangesSeeMembers) {
    Scene s(true, 1, false);
    GameObject* k = s.kernels[0];
    s.driver.Frames(30);
    Vector3 p = k->GetTransform()->Position();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray{p + Vector3(0, 2, 0), Vec3::Down}, hit, 5.0f));
    EXPECT_EQ(hit.collider->GetGameObject(), k);
    EXPECT_NEAR(hit.point.y, p.y + R, 1e-4f);
    // The reach is 0.05 + 0.06 = 0.11 against an offset of 0.1, so the kernel is touched. The
    // query sphere's bottom is about 0.01 above the floor, which keeps the ladle out of the count.
    auto overlaps = Physics::OverlapSphere(p + Vector3(0.1f, 0, 0), 0.05f);
    EXPECT_EQ(overlaps.size(), 1u);
    // Popping: the wider sphere lifts off the floor at once.
    k->GetComponent<SphereCollider>()->SetRadius(2 * R);
    // Asked before any step, so the query must already work with the new radius.
    EXPECT_EQ(Physics::OverlapSphere(p + Vector3(0.1f, 0, 0), 0.05f).size(), 1u);
    s.driver.Frames(30);
    EXPECT_NEAR(k->GetTransform()->Position().y, 1.0f + 2 * R, 0.1f * R);
    // Without its collider it falls through everything.
    k->GetComponent<SphereCollider>()->SetEnabled(false);
    s.driver.Frames(30);
    // The floor's underside is at 0.8, so a height below 0.5 means the kernel has gone right
    // through.
    EXPECT_LT(k->GetTransform()->Position().y, 0.5f);
}

TEST(Crowd, AColliderACrowdMemberCannotCarrySendsItsBodyToBullet) {
    Scene s(true, 1, false);
    GameObject* k = s.kernels[0];
    // No frame has run yet: membership has to be counted as soon as the body is set up, and
    // dropped as soon as the box is added.
    EXPECT_EQ(Physics::GetStats().crowdMembers, 1);
    k->AddComponent<BoxCollider>(Vector3(0.1f));
    EXPECT_EQ(Physics::GetStats().crowdMembers, 0);
    s.driver.Frames(50);
    // An upright 0.1 box reaches only 0.05 down, so the sphere's radius still sets the resting
    // height of 1.06.
    EXPECT_NEAR(k->GetTransform()->Position().y, 1.06f, 0.02f) << "still resting on the ladle";
    EXPECT_GT(k->GetTransform()->Position().y, 0.9f);
}

} // namespace
