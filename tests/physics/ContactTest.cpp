/*
 * Checks which contact callbacks arrive, in which step, in what order and with what data, mostly
 * by stepping a small scene and comparing the journal with expected lines. Each test gets its own
 * engine through the fixture, places boxes and balls, attaches recorders to the objects it wants
 * to hear from, and runs frames. Since Take empties the journal, a call between two actions
 * separates the callbacks of one from those of the other. Some tests ask Physics directly, through
 * overlaps, raycasts or statistics, where no callback would show the result.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ContactRecorder.h"
#include "engine/physics/MeshCollider.h"

using namespace engine;
using namespace phystest;
using Lines = std::vector<std::string>;

namespace {

class Contacts : public ::testing::Test, public PhysicsFixture {};

// A ball without gravity flying along +X through a trigger 1 m wide.
GameObject* FlyingBall(float x0, float speed) {
    // Gravity is off so that the path stays on the X axis and the position after n steps is simply
    // x0 + n * speed * 0.02.
    GameObject* ball = PhysicsFixture::Ball("Ball", {x0, 0, 0}, 0.25f, false);
    ball->GetComponent<Rigidbody>()->SetVelocity({speed, 0, 0});
    ball->AddComponent<ContactRecorder>("ball");
    return ball;
}

TEST_F(Contacts, BodyMovingThroughStaticAndKinematicTriggersEntersOnceAndExitsOnce) {
    struct Case {
        const char* name;
        bool kinematicTrigger;
    };
    // Both cases run in one engine, so the objects of the first must be gone before the second
    // begins.
    for (Case c : {Case{"static", false}, Case{"kinematic", true}}) {
        SCOPED_TRACE(c.name);
        GameObject* zone = Box("Zone", {0, 0, 0}, {1, 1, 1}, true);
        zone->SetTag("DeepFry");
        if (c.kinematicTrigger) zone->AddComponent<Rigidbody>()->SetKinematic(true);
        zone->AddComponent<ContactRecorder>("zone");
        GameObject* ball = FlyingBall(-2.0f, 5.0f);  // 0.1 m per step
        bool inside = false;
        // The -1 also catches a missing callback: it puts the computed x at -2, far outside both
        // tolerances below.
        int enterStep = -1, exitStep = -1;
        // 60 steps of 0.1 m carry the ball from -2 to 4, well past the far side of the zone, so
        // the exit has time to arrive.
        for (int step = 0; step < 60; ++step) {
            driver.Frame();
            for (const auto& line : Take()) {
                if (line == "ball.TriggerEnter:Zone/DeepFry") {
                    // The flag makes enter and exit alternate: a second enter without an exit
                    // between them fails here, and an exit without an enter fails below.
                    EXPECT_FALSE(inside);
                    inside = true;
                    enterStep = step;
                } else if (line == "ball.TriggerExit:Zone/DeepFry") {
                    EXPECT_TRUE(inside);
                    inside = false;
                    exitStep = step;
                } else if (line != "zone.TriggerEnter:Ball/Untagged" && line != "zone.TriggerExit:Ball/Untagged") {
                    ADD_FAILURE() << "unexpected " << line;
                }
            }
        }
        // Exact shape test: the sphere touches the box from x = -0.75 to 0.75.
        float enterX = -2.0f + 0.1f * float(enterStep + 1), exitX = -2.0f + 0.1f * float(exitStep + 1);
        // The edge is the box half width plus the radius, 0.5 + 0.25. Steps land on multiples of
        // 0.1, so the first touching one is near -0.7 (step index 12), and the tolerance is one
        // step length plus a little for rounding.
        EXPECT_NEAR(enterX, -0.75f, 0.101f);
        EXPECT_NEAR(exitX, 0.75f, 0.101f);
        EXPECT_FALSE(inside);
        DestroyImmediate(zone);
        DestroyImmediate(ball);
        Take();
    }
}

TEST_F(Contacts, StaysEveryStepAndTwoStaticCollidersNeverReport) {
    GameObject* zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
    zone->AddComponent<ContactRecorder>("zone", true);
    GameObject* wall = Box("Wall", {0, 0, 0}, {1, 1, 1});
    wall->AddComponent<ContactRecorder>("wall", true);
    // The ball spans y from 0.65 to 0.95: under the zone's top at 1, over the wall's top at 0.5.
    // The wall lies wholly inside the zone, so a report between two static colliders would show up
    // as a "wall." line or an extra one from the zone.
    GameObject* ball = Ball("Ball", {0, 0.8f, 0}, 0.15f, false);  // in the zone, above the wall
    driver.Frames(3);
    Lines got = Take();
    int stays = 0, enters = 0;
    for (auto& l : got) {
        EXPECT_EQ(l.find("wall."), std::string::npos) << l;
        if (l == "zone.TriggerEnter:Ball/Untagged") enters++;
        if (l == "zone.TriggerStay:Ball/Untagged") stays++;
    }
    EXPECT_EQ(enters, 1);
    // The first of the three steps reports the enter and the other two a stay each; a step does
    // not give both for the same pair.
    EXPECT_EQ(stays, 2);
    (void)ball;
}

// Pairs keep who listens to them; a handler that arrives while a pair
// touches is heard within the refresh (32 steps), not only by new pairs.
TEST_F(Contacts, AStayHandlerAddedWhileAPairTouchesHearsItsStays) {
    GameObject* zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
    Ball("Ball", {0, 0, 0}, 0.15f, false);
    // The pair is already touching with no recorder present, so the enter has passed before the
    // handler is added.
    driver.Frames(5);
    zone->AddComponent<ContactRecorder>("zone", true);
    driver.Frames(40);
    const Lines got = Take();
    // At worst the handler is noticed after 32 of the 40 steps, which leaves 8 stays.
    EXPECT_GE(std::count(got.begin(), got.end(), "zone.TriggerStay:Ball/Untagged"), 8);
}

TEST_F(Contacts, AColliderSwitchedOffExitsInTheNextDeliveryAndOneDestroyedAtOnce) {
    GameObject* zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
    zone->AddComponent<ContactRecorder>("zone");
    GameObject* a = Ball("A", {0, 0, 0}, 0.2f, false);
    // Centres 0.5 m apart with radii of 0.2 leave a gap of 0.1, so A and B touch the zone but not
    // each other. B has no recorder, so only the zone speaks for that pair.
    GameObject* b = Ball("B", {0.5f, 0, 0}, 0.2f, false);
    a->AddComponent<ContactRecorder>("a");
    driver.Frame();
    // Drops the enter lines of the first step; from here on each Take holds the effect of one
    // action.
    Take();

    a->GetComponent<SphereCollider>()->SetEnabled(false);
    EXPECT_TRUE(Take().empty()) << "no callback from inside SetEnabled";
    driver.Frame();
    // The comparison includes the order: the zone's line comes before the ball's. A disabled
    // collider's own object still hears the exit, unlike an inactive object further down.
    EXPECT_EQ(Take(), (Lines{"zone.TriggerExit:A/Untagged", "a.TriggerExit:Zone/Untagged"}));
    driver.Frame();
    EXPECT_TRUE(Take().empty()) << "no enter while disabled";
    a->GetComponent<SphereCollider>()->SetEnabled(true);
    driver.Frame();
    EXPECT_EQ(Take(), (Lines{"zone.TriggerEnter:A/Untagged", "a.TriggerEnter:Zone/Untagged"}));

    // Destroyed, it cannot be named later: the zone hears it leave at once.
    DestroyImmediate(b);
    EXPECT_EQ(Take(), (Lines{"zone.TriggerExit:B/Untagged"}));
    a->SetActive(false);  // the inactive side hears nothing
    EXPECT_TRUE(Take().empty());
    driver.Frame();
    EXPECT_EQ(Take(), (Lines{"zone.TriggerExit:A/Untagged"}));
    // Extra steps show that the exit is not delivered a second time.
    driver.Frames(2);
    EXPECT_TRUE(Take().empty());
}

TEST_F(Contacts, CallbacksMayDestroyOrSwitchOffEitherSideWhileContactsAreDelivered) {
    // Three balls enter a trigger in the same step: the trigger destroys the
    // first at once, switches the second's collider off and itself off on the third.
    GameObject* zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
    auto* rec = zone->AddComponent<ContactRecorder>("zone");
    rec->onEnter = [zone](Collider& other) {
        // Bound by reference, so it must not be read once the object is destroyed; the else-if
        // chain sees to that, because after the "A" branch no further comparison runs.
        const std::string& name = other.GetGameObject()->GetName();
        if (name == "A") DestroyImmediate(other.GetGameObject());
        else if (name == "B") other.SetEnabled(false);
        else zone->GetComponent<BoxCollider>()->SetEnabled(false);
    };
    float x = -0.6f;
    for (const char* n : {"A", "B", "C"}) {
        // The balls stand 0.6 m apart, more than the 0.4 m of two radii, so they have no contacts
        // among themselves to disturb the list.
        GameObject* b = Ball(n, {x, 3, 0}, 0.2f, false);
        x += 0.6f;
        b->GetComponent<Rigidbody>()->SetVelocity({0, -50, 0});  // all arrive in the first step
        // Adding 32 to an ASCII capital gives the small letter, so object "A" gets recorder id "a"
        // and the two sides can be told apart in the journal.
        b->AddComponent<ContactRecorder>(std::string(1, char(n[0] + 32)));
    }
    driver.Frames(3);
    Lines got = Take();
    // A, destroyed, left the world at once; B and the zone, switched off,
    // end their contacts in the next delivery.
    Lines want{"zone.TriggerEnter:A/Untagged", "zone.TriggerExit:A/Untagged", "zone.TriggerEnter:B/Untagged",
               "zone.TriggerEnter:C/Untagged", "zone.TriggerExit:B/Untagged", "b.TriggerExit:Zone/Untagged",
               "c.TriggerExit:Zone/Untagged", "zone.TriggerExit:C/Untagged"};
    // The balls log no enter, because the zone's handler runs first and has by then destroyed the
    // ball or switched off one of the colliders. B and C still hear the exit, while A is gone and
    // hears nothing.
    EXPECT_EQ(got, want);
}

TEST_F(Contacts, TagChangedInACallbackIsSeenByTheNextOneAndChildCollidersReportToTheBody) {
    // The ladle: a kinematic body with a trigger on a child; the station's
    // tag is changed by the first callback, as a tray does when collected.
    GameObject* ladle = GameObject::Create("Ladle");
    ladle->AddComponent<Rigidbody>()->SetKinematic(true);
    ladle->AddComponent<ContactRecorder>("ladle");
    GameObject* dip = GameObject::Create("Dip", ladle->GetTransform());
    dip->AddComponent<SphereCollider>(0.5f)->SetTrigger(true);
    // Both the child with the collider and the parent with the body carry a recorder, so each
    // contact of the one trigger gives two lines, the child's first.
    auto* dipRec = dip->AddComponent<ContactRecorder>("dip");
    dipRec->onEnter = [](Collider& other) {
        if (other.CompareTag("Collect")) other.GetGameObject()->SetTag("Untagged");
    };
    GameObject* tray = Box("Tray", {3, 0, 0}, {1, 1, 1}, true);
    tray->SetTag("Collect");
    for (int i = 0; i < 60; ++i) {
        // The sphere of radius 0.5 meets the tray, which spans x from 2.5 to 3.5, while the ladle
        // is between 2 and 4. The last target is 6, so both the enter and the exit fall within the
        // loop.
        ladle->GetComponent<Rigidbody>()->MovePosition({0.1f * float(i + 1), 0, 0});
        driver.Frame();
    }
    Lines got = Take();
    // The recorder logs before its hook runs, so the dip still sees "Collect"; the ladle, told
    // about the same contact afterwards, already reads "Untagged".
    Lines want{"dip.TriggerEnter:Tray/Collect", "ladle.TriggerEnter:Tray/Untagged", "dip.TriggerExit:Tray/Untagged",
               "ladle.TriggerExit:Tray/Untagged"};
    EXPECT_EQ(got, want);
}

TEST_F(Contacts, TriggersAndOverlapsMeetTriangleMeshesOnTheirSurfaceOnly) {
    // An open box of triangles (floor and four walls, 2 m wide, 1 m high) on a
    // kinematic body; a small trigger inside its hollow touches no triangle.
    auto mesh = std::make_shared<MeshData>();
    mesh->positions = {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}, {-1, 1, -1}, {1, 1, -1}, {1, 1, 1}, {-1, 1, 1}};
    // Ten triangles, three indices each: two for the floor and two for each wall. No triangle
    // closes the top.
    mesh->indices = {0, 1, 2, 0, 2, 3, 0, 4, 5, 0, 5, 1, 1, 5, 6, 1, 6, 2, 2, 6, 7, 2, 7, 3, 3, 7, 4, 3, 4, 0};
    GameObject* bowl = GameObject::Create("Bowl");
    bowl->AddComponent<MeshCollider>(mesh);
    auto* body = bowl->AddComponent<Rigidbody>();
    body->SetKinematic(true);
    bowl->AddComponent<ContactRecorder>("bowl");
    // The cube spans y from 0.3 to 0.7 and 0.2 m to each side, clear of the floor at 0 and the
    // walls at 1 m.
    Box("Oil", {0, 0.5f, 0}, {0.4f, 0.4f, 0.4f}, true);
    driver.Frames(2);
    EXPECT_TRUE(Take().empty()) << "inside the hollow, inside the mesh's box";
    EXPECT_TRUE(Physics::OverlapSphere({0, 0.5f, 0}, 0.3f).size() == 1u) << "only the trigger";
    // This sphere reaches down to y = -0.05 and so cuts the floor, while its top at 0.15 stays
    // below the trigger. The one hit is the mesh itself.
    EXPECT_EQ(Physics::OverlapSphere({0, 0.05f, 0}, 0.1f, ~LayerMask::Bit(2), QueryTriggerInteraction::Ignore).size(), 1u);
    for (int i = 1; i <= 10; ++i) {  // the floor rises through the trigger
        // The floor reaches the trigger's underside at 0.3 near the sixth move and stops at 0.5,
        // still inside it, so an enter is expected but no exit.
        body->MovePosition({0, 0.05f * float(i), 0});
        driver.Frame();
    }
    EXPECT_EQ(Take(), (Lines{"bowl.TriggerEnter:Oil/Untagged"}));
}

TEST_F(Contacts, CollisionEnterAndExitReachBothSidesWithContactData) {
    GameObject* floor = Box("Floor", {0, -0.5f, 0}, {10, 1, 10});
    floor->AddComponent<ContactRecorder>("floor");
    GameObject* ball = Ball("Ball", {0, 1, 0}, 0.25f);
    auto* rec = ball->AddComponent<ContactRecorder>("ball");
    // Stops at the first frame that logs anything, with 100 frames as the limit, so the landing
    // step need not be known.
    bool landed = driver.Until([&] { return !Journal().empty(); }, 100);
    ASSERT_TRUE(landed);
    // Sorting leaves open which side is told first; this test only asks that both are.
    auto sorted = [](Lines l) {
        std::sort(l.begin(), l.end());
        return l;
    };
    EXPECT_EQ(sorted(Take()), (Lines{"ball.CollisionEnter:Floor/Untagged", "floor.CollisionEnter:Ball/Untagged"}));
    // Has to be an ASSERT: GetContact(0) below needs at least one contact.
    ASSERT_GE(rec->lastEnter.contactCount, 1);
    EXPECT_GT(rec->lastEnter.GetContact(0).normal.y, 0.9f) << "normal points from the floor to the ball";
    EXPECT_LT(rec->lastEnter.relativeVelocity.y, -1.0f);
    // The collision names the other side's body, and the floor has none.
    EXPECT_EQ(rec->lastEnter.rigidbody, nullptr);
    ball->GetComponent<Rigidbody>()->SetPosition({0, 5, 0});
    driver.Frame();
    EXPECT_EQ(sorted(Take()), (Lines{"ball.CollisionExit:Floor/Untagged", "floor.CollisionExit:Ball/Untagged"}));
}

TEST_F(Contacts, LayerMatrixStopsContactsAndCollisions) {
    Physics::IgnoreLayerCollision(8, 9);
    // Asked with the layers swapped, because the setting belongs to the pair and not to an order.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
    GameObject* floor = Box("Floor", {0, -0.5f, 0}, {10, 1, 10});
    floor->SetLayer(8);
    GameObject* zone = Box("Zone", {0, 1, 0}, {1, 1, 1}, true);
    zone->SetLayer(8);
    zone->AddComponent<ContactRecorder>("zone");
    // Starts at the centre of the zone, so a trigger that disregarded the matrix would report in
    // the first step.
    GameObject* ball = Ball("Ball", {0, 1, 0}, 0.25f);
    ball->SetLayer(9);
    driver.Frames(60);
    EXPECT_TRUE(Take().empty());
    EXPECT_LT(ball->GetTransform()->Position().y, -1.0f) << "fell through the ignored floor";
    ball->SetLayer(0);
    ball->GetComponent<Rigidbody>()->SetPosition({0, 1, 0});
    // Clears the speed gained in the long fall, so the ball drops from rest this time.
    ball->GetComponent<Rigidbody>()->SetVelocity({0, 0, 0});
    driver.Frames(60);
    // The floor's top is at y = 0, so a resting ball has its centre one radius above it.
    EXPECT_NEAR(ball->GetTransform()->Position().y, 0.25f, 0.02f) << "layer change noticed";
    Lines got = Take();
    EXPECT_FALSE(got.empty());
}

TEST_F(Contacts, ContactThresholdAppliesToBodiesAddedBeforeTheFirstStep) {
    // Bullet pads boxes by a process-wide threshold; a world must not build
    // its first bodies with whatever another world (or Bullet) left there.
    PhysicsSettings s = Physics::Settings();
    s.contactBreakingThreshold = 0.05f;
    Physics::ApplySettings(s);
    Physics::SyncTransforms();
    s.contactBreakingThreshold = 0.001f;
    Physics::ApplySettings(s);
    // Both objects are created after the second ApplySettings, so only the 0.001 threshold may
    // apply to them. The gap of 0.02 m lies between the two values: padding of 0.05 would bring
    // the boxes together, 0.001 does not.
    Box("Floor", {0, -0.5f, 0}, {2, 1, 2});
    Ball("Ball", {0, 0.12f, 0}, 0.1f, false);  // 2 cm above the floor
    driver.Frame();
    EXPECT_EQ(Physics::GetStats().manifolds, 0) << "boxes padded by the old threshold meet";
}

TEST_F(Contacts, ReparentingAStaticColliderUnderABodyMakesItPartOfTheBody) {
    GameObject* body = Ball("Body", {0, 5, 0}, 0.25f, false);
    GameObject* fin = Box("Fin", {2, 5, 0}, {0.5f, 0.5f, 0.5f});
    EXPECT_EQ(fin->GetComponent<BoxCollider>()->AttachedRigidbody(), nullptr);
    fin->GetTransform()->SetParent(body->GetTransform());
    // The new parent is taken up during the step, so the attached body is checked only after a
    // frame.
    driver.Frame();
    EXPECT_EQ(fin->GetComponent<BoxCollider>()->AttachedRigidbody(), body->GetComponent<Rigidbody>());
    body->GetComponent<Rigidbody>()->SetVelocity({0, 0, 1});
    driver.Frames(10);
    // 10 steps of 0.02 s at 1 m/s make 0.2 m.
    EXPECT_NEAR(fin->GetTransform()->Position().z, 0.2f, 0.02f) << "the child rides with the body";
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray{{2, 10, fin->GetTransform()->Position().z}, {0, -1, 0}}, hit));
    EXPECT_EQ(hit.collider, fin->GetComponent<BoxCollider>());
    EXPECT_EQ(hit.GetRigidbody(), body->GetComponent<Rigidbody>());
    // Removes only the component, so the parent object and the fin live on. The fin must be static
    // again and still be found by the ray without another step.
    DestroyImmediate(body->GetComponent<Rigidbody>());
    EXPECT_EQ(fin->GetComponent<BoxCollider>()->AttachedRigidbody(), nullptr) << "static again";
    EXPECT_TRUE(Physics::Raycast(Ray{{2, 10, fin->GetTransform()->Position().z}, {0, -1, 0}}, hit));
}

} // namespace
