/*
 * Checks what physics queries report to game code: raycasts, sphere overlaps, rays through screen
 * points and mouse messages. The query tests place boxes at known coordinates, so each expected
 * distance follows from a centre and a half size. The mouse test goes the whole way, from scripted
 * pointer input through a camera and a pick to a component's callbacks, and runs a frame after
 * each input. Transforms moved by code need a sync or a step before queries see them.
 */
#include <gtest/gtest.h>

#include "ContactRecorder.h"
#include "engine/physics/CameraView.h"
#include "engine/physics/MouseHandler.h"

using namespace engine;
using namespace phystest;

namespace {

class Queries : public ::testing::Test, public PhysicsFixture {};

// Four boxes in a row along the ray, each 1 deep, with front faces at z = 1.5, 3.5, 5.5 and 7.5.
// Each differs from the others in layer, trigger flag or distance, so the name of the box hit
// shows which filter applied.
TEST_F(Queries, RaycastsHonourLayerMasksTriggersAndLength) {
    GameObject* near = Box("Near", {0, 0, 2}, {1, 1, 1});
    near->SetLayer(8);
    GameObject* zone = Box("Zone", {0, 0, 4}, {1, 1, 1}, true);
    GameObject* far = Box("Far", {0, 0, 6}, {1, 1, 1});
    GameObject* hidden = Box("Hidden", {0, 0, 8}, {1, 1, 1});
    hidden->SetLayer(2);  // "Ignore Raycast"
    Ray ray{{0, 0, 0}, {0, 0, 1}};

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.collider->GetGameObject(), near);
    EXPECT_NEAR(hit.distance, 1.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 1.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);

    struct Case {
        uint32_t mask;
        QueryTriggerInteraction q;
        float length;
        const char* expect;  // nullptr: no hit
    };
    // Without layer 8 the ray passes Near; the global setting then counts the trigger, while
    // Ignore goes on to Far. Naming layer 2 in the mask reaches Hidden, so only the default mask
    // leaves it out. The last two rays stop short of the faces at 5.5 and 1.5.
    Case cases[] = {
        {~LayerMask::Bit(8), QueryTriggerInteraction::UseGlobal, INFINITE_DISTANCE, "Zone"},
        {~LayerMask::Bit(8), QueryTriggerInteraction::Ignore, INFINITE_DISTANCE, "Far"},
        {LayerMask::Bit(2), QueryTriggerInteraction::Ignore, INFINITE_DISTANCE, "Hidden"},
        {DEFAULT_RAYCAST_LAYERS & ~LayerMask::Bit(8), QueryTriggerInteraction::Ignore, 5.0f, nullptr},
        {LayerMask::Bit(8), QueryTriggerInteraction::Ignore, 1.4f, nullptr},
    };
    for (const Case& c : cases) {
        RaycastHit h;
        bool any = Physics::Raycast(ray, h, c.length, c.mask, c.q);
        if (!c.expect) {
            EXPECT_FALSE(any) << std::hex << c.mask;
            continue;
        }
        // ASSERT leaves the test on a miss, before the hit's collider is read.
        ASSERT_TRUE(any) << c.expect;
        EXPECT_EQ(h.collider->GetGameObject()->GetName(), c.expect);
    }

    // One collider alone: the one behind is hit through the near one.
    ASSERT_TRUE(far->GetComponent<BoxCollider>()->Raycast(ray, hit, 10.0f));
    EXPECT_NEAR(hit.distance, 5.5f, 1e-3f);
    EXPECT_FALSE(far->GetComponent<BoxCollider>()->Raycast(ray, hit, 5.0f));

    // Nearest first, triggers included; Hidden stays out through the default mask.
    std::vector<RaycastHit> all = Physics::RaycastAll(ray);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].collider->GetGameObject(), near);
    EXPECT_EQ(all[1].collider->GetGameObject(), zone);
    EXPECT_EQ(all[2].collider->GetGameObject(), far);

    // Moved by code: seen after the next step (or SyncTransforms).
    near->GetTransform()->SetPosition({5, 0, 2});
    // The box now spans x from 4.5 to 5.5, clear of the ray. The zone is still in line, so the
    // next cast ignores triggers to reach Far.
    Physics::SyncTransforms();
    ASSERT_TRUE(Physics::Raycast(ray, hit, INFINITE_DISTANCE, DEFAULT_RAYCAST_LAYERS, QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider->GetGameObject(), far);
}

TEST_F(Queries, OverlapSphereIsExactAndHonoursTheMask) {
    GameObject* box = Box("Box", {0, 0, 0}, {1, 1, 1});
    GameObject* ball = Ball("Ball", {3, 0, 0}, 0.5f, false);
    ball->SetLayer(9);
    GameObject* zone = Box("Zone", {0, 3, 0}, {1, 1, 1}, true);
    // Near the box's corner: inside its bounding box reach, outside the box.
    EXPECT_FALSE(Physics::CheckSphere({0.8f, 0.8f, 0.8f}, 0.4f));
    // The nearest box point is the corner (0.5, 0.5, 0.5), about 0.35 away, so it touches. The
    // sphere before this one is 0.3 off on each axis, about 0.52 in all, and misses.
    EXPECT_TRUE(Physics::CheckSphere({0.75f, 0.75f, 0.5f}, 0.4f));
    std::vector<Collider*> out;
    // The sphere covers x from 0.3 to 2.7, so it reaches 0.2 into both the box and the ball. With
    // the mask only the ball is left, and it must come first in the reused vector.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({1.5f, 0, 0}, 1.2f, out), 2);
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({1.5f, 0, 0}, 1.2f, out, LayerMask::Bit(9)), 1);
    EXPECT_EQ(out.at(0)->GetGameObject(), ball);
    // The centre lies on the zone's lower face, and the solid box ends far below at y = 0.5. The
    // one hit is therefore the trigger.
    EXPECT_EQ(Physics::OverlapSphere({0, 2.5f, 0}, 0.2f).size(), 1u);
    EXPECT_TRUE(Physics::OverlapSphere({0, 2.5f, 0}, 0.2f, LayerMask::EVERYTHING, QueryTriggerInteraction::Ignore).empty());
    (void)box;
    (void)zone;
}

TEST(ScreenRay, ThroughCentreAndCornersOfAPerspectiveCamera) {
    CameraView cam;
    cam.position = {0, 1, -10};
    cam.verticalFov = 90;
    cam.aspect = 2;
    cam.nearClip = 1;
    Vector2 screen{200, 100};
    Ray centre = ScreenPointToRay(cam, {100, 50}, screen);
    EXPECT_NEAR(centre.direction.z, 1.0f, 1e-5f);
    // Rays start on the near plane: -10 + 1 = -9.
    EXPECT_NEAR(centre.origin.z, -9.0f, 1e-5f);
    Ray topRight = ScreenPointToRay(cam, {200, 100}, screen);
    // tan(45) = 1: up 1 and right 2 per unit forward.
    EXPECT_NEAR(topRight.direction.y / topRight.direction.z, 1.0f, 1e-4f);
    EXPECT_NEAR(topRight.direction.x / topRight.direction.z, 2.0f, 1e-4f);
    cam.rotation = AngleAxis(90, Vec3::Up);  // looks along +X
    Ray turned = ScreenPointToRay(cam, {100, 50}, screen);
    EXPECT_NEAR(turned.direction.x, 1.0f, 1e-5f);
}

// Counts each message separately, so a release away from the button can be told from a click.
class Switch : public Component, public MouseHandler {
public:
    int downs = 0, ups = 0, clicks = 0;
    void OnMouseDown() override { downs++; }
    void OnMouseUp() override { ups++; }
    void OnMouseUpAsButton() override { clicks++; }
};

TEST_F(Queries, MouseUpAsButtonOnlyWhenReleasedOverTheSameCollider) {
    Screen::SetSize(100, 100);
    // From z = -10 the middle pixel (50, 50) looks straight at the button at the origin, while (5,
    // 5) looks past it.
    SetMainCameraProvider([] {
        CameraView v;
        v.position = {0, 0, -10};
        v.aspect = 1;
        return std::optional<CameraView>(v);
    });
    GameObject* button = Box("Button", {0, 0, 0}, {1, 1, 1});
    auto* sw = button->AddComponent<Switch>();
    driver.Press({50, 50});
    driver.Frame();
    driver.Release();
    driver.Frame();
    EXPECT_EQ(sw->downs, 1);
    EXPECT_EQ(sw->ups, 1);
    EXPECT_EQ(sw->clicks, 1);
    // Pressed on it, released beside it: up but no click.
    driver.Press({50, 50});
    driver.Frame();
    driver.Move({5, 5});
    driver.Frame();
    driver.Release();
    driver.Frame();
    // The release goes to the object that was pressed, even with the pointer elsewhere.
    EXPECT_EQ(sw->ups, 2);
    EXPECT_EQ(sw->clicks, 1);
    // Pressed beside, released on it: nothing.
    driver.Press({5, 5});
    driver.Frame();
    driver.Move({50, 50});
    driver.Frame();
    driver.Release();
    driver.Frame();
    // Still the two earlier presses: a press that starts beside the button adds none.
    EXPECT_EQ(sw->downs, 2);
    EXPECT_EQ(sw->clicks, 1);
}

} // namespace
