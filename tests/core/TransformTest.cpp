/*
 * Covers the math and transform layer: rotation conventions, placement through parents, change
 * versions, child order, component alignment, random ranges and animation curves. Most transform
 * tests build a small hierarchy, change one node and read another, because a node's world
 * placement depends on its ancestors. Reads are placed between changes on purpose, so that both
 * freshly changed and already computed placements are exercised.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Recorder.h"

using namespace engine;
using namespace coretest;

namespace {

// Variadic because the preprocessor splits a braced value such as {10, 20, 30} at its commas;
// __VA_ARGS__ puts it back together. The trace adds the call's own text to a failure, which would
// otherwise point only into the helper, and the do/while keeps that trace to a single statement.
#define ExpectNear(...) do { SCOPED_TRACE(#__VA_ARGS__); ExpectNearImpl(__VA_ARGS__); } while (0)
void ExpectNearImpl(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class Transforms : public ::testing::Test, public EngineFixture {};

TEST_F(Transforms, EulerAnglesRoundTripAndAxesFollowTheConvention) {
    for (Vector3 e : {Vector3{0, 0, 0}, Vector3{30, 0, 0}, Vector3{0, 90, 0}, Vector3{0, 0, 45}, Vector3{10, 20, 30},
                      Vector3{350, 200, 10}, Vector3{80, 270, 300}}) {
        Quaternion q = EulerToQuaternion(e);
        // Compares rotations and not angles, since different Euler triples can describe the same
        // rotation.
        Quaternion back = EulerToQuaternion(QuaternionToEuler(q));
        EXPECT_LT(AngleBetween(q, back), 0.01f) << e.x << "," << e.y << "," << e.z;
    }
    ExpectNear(QuaternionToEuler(EulerToQuaternion({10, 20, 30})), {10, 20, 30}, 1e-3f);
    ExpectNear(EulerToQuaternion({0, 90, 0}) * Vec3::Forward, Vec3::Right);  // Y turns forward to the right
    ExpectNear(EulerToQuaternion({90, 0, 0}) * Vec3::Forward, Vec3::Down);   // X pitches forward down
    ExpectNear(LookRotation(Vec3::Right) * Vec3::Forward, Vec3::Right);
}

TEST_F(Transforms, WorldPlacementThroughParentsAndSetParentModes) {
    GameObject* parent = GameObject::Create("P");
    parent->GetTransform()->SetPosition({10, 0, 0});
    parent->GetTransform()->SetEulerAngles({0, 90, 0});
    parent->GetTransform()->SetLocalScale({2, 2, 2});
    GameObject* child = GameObject::Create("C");
    child->GetTransform()->SetPosition({0, 0, 1});

    // With true the world placement is kept and the local values absorb the difference: under a
    // parent scaled by 2, a world scale of 1 means a local scale of 0.5.
    child->GetTransform()->SetParent(parent->GetTransform(), true);
    ExpectNear(child->GetTransform()->Position(), {0, 0, 1});
    ExpectNear(child->GetTransform()->LossyScale(), {1, 1, 1});

    child->GetTransform()->SetParent(nullptr, true);
    child->GetTransform()->SetLocalPosition({0, 0, 1});
    // With false the local values are kept and the world placement changes: (0, 0, 1) becomes (2,
    // 0, 0) through the parent's scale and turn, and its position adds 10 on X.
    child->GetTransform()->SetParent(parent->GetTransform(), false);
    ExpectNear(child->GetTransform()->LocalPosition(), {0, 0, 1});
    ExpectNear(child->GetTransform()->Position(), {12, 0, 0});  // rotated to +X, scaled by 2

    uint64_t v = child->GetTransform()->ChangeVersion();
    parent->GetTransform()->Translate({0, 1, 0}, Space::World);
    EXPECT_GT(child->GetTransform()->ChangeVersion(), v) << "an ancestor's move bumps the child's version";
    v = child->GetTransform()->ChangeVersion();
    parent->GetTransform()->Translate({0, 1, 0}, Space::World);  // again, before anyone read it
    EXPECT_GT(child->GetTransform()->ChangeVersion(), v) << "a second change of a dirty node counts too";
    parent->GetTransform()->Translate({0, -1, 0}, Space::World);
    // The three moves add up to one unit on Y (1 + 1 - 1), though the position was not read
    // between them.
    ExpectNear(child->GetTransform()->Position(), {12, 1, 0});
    // The same path backwards: taking off the parent's position (10, 1, 0) leaves (2, 0, 0),
    // turning back gives (0, 0, 2), and dividing by the scale gives (0, 0, 1).
    ExpectNear(parent->GetTransform()->InverseTransformPoint({12, 1, 0}), {0, 0, 1});
}

// A move touches the node alone; what lies under it sees the move through
// its ancestors: versions keep rising (also across a move to a parent that
// changed less often) and world placements follow a grandparent.
TEST_F(Transforms, VersionsAndWorldPlacementsFollowAncestorsAndNewParents) {
    Transform* busy = GameObject::Create("Busy")->GetTransform();
    Transform* calm = GameObject::Create("Calm")->GetTransform();
    Transform* mid = GameObject::Create("Mid", busy)->GetTransform();
    Transform* leaf = GameObject::Create("Leaf", mid)->GetTransform();
    leaf->SetLocalPosition({0, 0, 1});
    // Fifty moves push this branch's version far above that of the calm one, which the change of
    // parent below depends on. The last position is 49.
    for (int i = 0; i < 50; ++i) busy->SetPosition({float(i), 0, 0});
    ExpectNear(leaf->Position(), {49, 0, 1});
    busy->SetPosition({5, 0, 0});  // the grandparent moves after the leaf's matrix was built
    ExpectNear(leaf->Position(), {5, 0, 1});
    // glm stores matrices by column, so index 3 is the translation.
    ExpectNear(Vector3(leaf->LocalToWorldMatrix()[3]), {5, 0, 1});

    std::vector<uint64_t> seen{leaf->ChangeVersion(), mid->ChangeVersion()};
    mid->SetParent(calm, false);  // under a parent with a far lower version
    // A version that fell with the new parent could look unchanged or older to code that remembers
    // the last one it saw, so it has to rise above the old value.
    EXPECT_GT(mid->ChangeVersion(), seen[1]);
    EXPECT_GT(leaf->ChangeVersion(), seen[0]);
    ExpectNear(leaf->Position(), {0, 0, 1});
    seen = {leaf->ChangeVersion(), mid->ChangeVersion()};
    calm->SetPosition({0, 3, 0});
    EXPECT_GT(leaf->ChangeVersion(), seen[0]);
    ExpectNear(leaf->Position(), {0, 3, 1});
    mid->SetParent(nullptr, true);
    // Two changes happened since the value was stored, the calm node's move and this detaching, so
    // the version must have risen by at least two.
    EXPECT_GT(leaf->ChangeVersion(), seen[0] + 1);
    ExpectNear(leaf->Position(), {0, 3, 1});
}

TEST_F(Transforms, ChildOrderLookAtAndReparentingRules) {
    GameObject* root = GameObject::Create("R");
    Transform* r = root->GetTransform();
    auto* a = GameObject::Create("A", r)->GetTransform();
    auto* b = GameObject::Create("B", r)->GetTransform();
    auto* c = GameObject::Create("C", r)->GetTransform();
    // The order goes from A, B, C to C, A, B here, and to B, C, A after B is set to index 0.
    c->SetAsFirstSibling();
    EXPECT_EQ(r->GetChild(0), c);
    EXPECT_EQ(a->GetSiblingIndex(), 1);
    b->SetSiblingIndex(0);
    EXPECT_EQ(r->GetChild(0), b);

    LogCapture log;
    r->SetParent(a);  // a cycle is refused
    EXPECT_EQ(r->GetParent(), nullptr);
    EXPECT_TRUE(log.Contains("is inside"));

    a->SetPosition({0, 0, 0});
    // The target is a point, not a direction; from the origin the two agree once normalized.
    a->LookAt(Vector3{5, 0, 5});
    ExpectNear(a->Forward(), glm::normalize(Vector3{1, 0, 1}));

    // Moving under an inactive parent deactivates.
    GameObject* off = GameObject::Create("Off");
    off->SetActive(false);
    b->SetParent(off->GetTransform());
    EXPECT_FALSE(b->GetGameObject()->ActiveInHierarchy());
    // The node's own flag is untouched; it is inactive only through its new parent.
    EXPECT_TRUE(b->GetGameObject()->ActiveSelf());
}

// A component that keeps a block of fields on a cache line of its own.
struct AlignedBlock : Component {
    // Aligning one member raises the alignment of the whole component to 64, so the storage that
    // holds it must honour that too.
    alignas(64) float hot[4] = {};
};
struct Small : Component {
    int value = 0;
};

TEST_F(Transforms, OverAlignedComponentsAreAllocatedAtTheirAlignment) {
    // Enough to need several chunks, mixed with plain components of other sizes.
    std::vector<GameObject*> made;
    for (int i = 0; i < 200; ++i) {
        GameObject* go = GameObject::Create("A" + std::to_string(i));
        go->AddComponent<Small>();
        auto* block = go->AddComponent<AlignedBlock>();
        EXPECT_EQ(reinterpret_cast<uintptr_t>(go->GetTransform()) % alignof(Transform), 0u) << i;
        EXPECT_EQ(reinterpret_cast<uintptr_t>(block->hot) % 64, 0u) << i;
        made.push_back(go);
    }
    // Blocks given back are handed out again at the same alignment.
    for (size_t i = 0; i < made.size(); i += 2) DestroyImmediate(made[i]);
    // Even indices of the 200 were destroyed, so there are 100 freed objects to match these 100
    // new ones.
    for (int i = 0; i < 100; ++i) {
        GameObject* go = GameObject::Create("B" + std::to_string(i));
        auto* block = go->AddComponent<AlignedBlock>();
        EXPECT_EQ(reinterpret_cast<uintptr_t>(go->GetTransform()) % alignof(Transform), 0u) << i;
        EXPECT_EQ(reinterpret_cast<uintptr_t>(block->hot) % 64, 0u) << i;
    }
}

TEST_F(Transforms, RandomIsReproducibleAndRangesKeepTheirBounds) {
    // The same seed must replay the same sequence, so the floats below are compared exactly and
    // without a tolerance.
    Random::InitState(42);
    std::vector<float> first;
    for (int i = 0; i < 5; ++i) first.push_back(Random::Range(0.0f, 1.0f));
    Random::InitState(42);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Random::Range(0.0f, 1.0f), first[size_t(i)]);

    bool sawMin = false;
    for (int i = 0; i < 2000; ++i) {
        // The integer range leaves out its upper bound, giving 3, 4 or 5, while the float range
        // below may touch both ends.
        int v = Random::Range(3, 6);
        EXPECT_GE(v, 3);
        EXPECT_LT(v, 6);
        sawMin |= v == 3;
        float f = Random::Range(-2.0f, 2.0f);
        EXPECT_GE(f, -2.0f);
        EXPECT_LE(f, 2.0f);
        EXPECT_LE(glm::length(Random::InsideUnitSphere()), 1.0f + 1e-5f);
        EXPECT_NEAR(glm::length(Random::OnUnitCircle()), 1.0f, 1e-4f);
    }
    // Shows that the lower bound really can be drawn; missing it in 2000 even draws from three
    // values is practically impossible.
    EXPECT_TRUE(sawMin);
    // An empty integer range gives back its lower bound.
    EXPECT_EQ(Random::Range(5, 5), 5);
}

} // namespace

// A straight line from (0, 0) to (2, 4) gives 2 at time 1. Before the first key and after the
// last, the curve holds the end value instead of extending the slope. A curve with no keys
// evaluates to 0.
TEST(AnimationCurves, HermiteKeysHoldTheirEndsAndPassThroughKeys) {
    AnimationCurve lin = AnimationCurve::Linear(0, 0, 2, 4);
    EXPECT_FLOAT_EQ(lin.Evaluate(1), 2);
    EXPECT_FLOAT_EQ(lin.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(lin.Evaluate(3), 4);
    AnimationCurve bell{{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}};
    EXPECT_FLOAT_EQ(bell.Evaluate(0.5f), 1);
    // Halfway between values 0 and 1 with flat tangents, the Hermite blend is 3 * 0.25 - 2 * 0.125
    // = 0.5.
    EXPECT_FLOAT_EQ(bell.Evaluate(0.25f), 0.5f);  // zero tangents: symmetric ease
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.3f), 0);
}
