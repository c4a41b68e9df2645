/*
 * Checks how virtual cameras steer the one real camera. Each test sets up virtual cameras, runs
 * frames, and then reads the real camera's transform and field of view. On a frame the brain picks
 * the live virtual camera by priority and recency, cuts or blends to its view, and adds any noise
 * on top. Changes to priority, target or gains therefore show only after the next frame.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/VirtualCamera.h"

using namespace engine;

namespace {

// Frames last 0.1 s and blends 1 s, so each frame is a tenth of a blend and tests can count
// progress in frames. The brain sits on the same object as the camera it moves.
struct Cameras : ::testing::Test {
    Engine engine;
    HeadlessDriver driver{engine, 0.1f};
    CameraBrain* brain = nullptr;
    Camera* camera = nullptr;

    Cameras() {
        GameObject* go = GameObject::Create("Main Camera");
        camera = go->AddComponent<Camera>();
        brain = go->AddComponent<CameraBrain>();
        brain->blendTime = 1.0f;
    }
    // The virtual camera becomes active as it is created, so the order of these calls settles ties
    // between equal priorities.
    VirtualCamera* Make(const char* name, int priority, Vector3 pos, float fov = 60) {
        GameObject* go = GameObject::Create(name);
        go->GetTransform()->SetPosition(pos);
        auto* v = go->AddComponent<VirtualCamera>();
        v->priority = priority;
        v->fieldOfView = fov;
        return v;
    }
    Vector3 Where() const { return camera->GetTransform()->Position(); }
};

TEST_F(Cameras, HighestPriorityActiveCameraIsLiveTiesGoToTheLatest) {
    // With cuts, each change of live camera is complete after one frame, so the position checks
    // need no blend arithmetic.
    brain->blendStyle = CameraBlendStyle::Cut;
    VirtualCamera* a = Make("A", 10, {0, 0, 0});
    VirtualCamera* b = Make("B", 20, {5, 0, 0});
    driver.Frame();
    EXPECT_EQ(brain->ActiveVirtualCamera(), b);
    EXPECT_EQ(Where(), Vector3(5, 0, 0));  // the first camera cuts
    b->GetGameObject()->SetActive(false);
    driver.Frame();
    EXPECT_EQ(brain->ActiveVirtualCamera(), a);
    VirtualCamera* c = Make("C", 10, {9, 0, 0});
    driver.Frame();
    EXPECT_EQ(brain->ActiveVirtualCamera(), c);  // same priority, activated later
    a->GetGameObject()->SetActive(false);
    a->GetGameObject()->SetActive(true);
    driver.Frame();
    EXPECT_EQ(brain->ActiveVirtualCamera(), a);  // re-activation counts as later
    // Switching off the component takes a camera out of the running just as deactivating its
    // object does.
    a->SetEnabled(false);
    c->SetEnabled(false);
    driver.Frame();
    EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr);
    EXPECT_EQ(Where(), Vector3(0, 0, 0));  // without a camera the view stays put
}

TEST_F(Cameras, SwitchBlendsWithEaseInOutOverTheBlendTime) {
    VirtualCamera* a = Make("A", 10, {0, 0, 0}, 40);
    VirtualCamera* b = Make("B", 5, {10, 0, 0}, 80);
    std::vector<std::pair<VirtualCamera*, VirtualCamera*>> switches;
    brain->CameraActivated().Add([&](VirtualCamera* from, VirtualCamera* to) { switches.emplace_back(from, to); });
    // The first camera must go live before b's priority is raised. Otherwise b would be the first
    // one and would cut in, with nothing to blend from.
    driver.Frame();
    b->priority = 30;
    driver.Frames(3);  // 0.3 of the blend
    float t = 0.3f;
    // At t = 0.3 this is 0.09 * 2.4 = 0.216, so x should be 2.16 and the field of view 48.64.
    float eased = t * t * (3 - 2 * t);
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_NEAR(Where().x, 10.0f * eased, 1e-4f);
    EXPECT_NEAR(camera->fieldOfView, 40.0f + 40.0f * eased, 1e-3f);
    driver.Frames(2);  // halfway: the curve is symmetric
    EXPECT_NEAR(Where().x, 5.0f, 1e-4f);
    // Ten frames have now passed since the switch, the full second, so the blend must have ended
    // exactly on b's values.
    driver.Frames(5);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_NEAR(Where().x, 10.0f, 1e-5f);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 80.0f);
    ASSERT_EQ(switches.size(), 2u);
    EXPECT_EQ(switches[0], std::make_pair((VirtualCamera*)nullptr, a));
    EXPECT_EQ(switches[1], std::make_pair(a, b));

    // Switching back mid-blend starts from the view of that moment.
    b->priority = 0;
    // Half way back to a, the view is near x = 5. A blend restarted from a's own place would drop
    // to about 0.28 on the next frame, while one from the current view rises to about 5.14.
    driver.Frames(5);
    b->priority = 30;
    Vector3 from = Where();
    driver.Frame();
    EXPECT_GT(Where().x, from.x);
    EXPECT_LT(Where().x, 10.0f);

    // A cut also ends a blend that is still running, so the view is on a after a single frame.
    brain->blendStyle = CameraBlendStyle::Cut;
    b->priority = 0;
    driver.Frame();
    EXPECT_NEAR(Where().x, 0.0f, 1e-5f);
}

TEST_F(Cameras, FramingKeepsTheDistanceBehindTheTargetAlongTheCamerasForward) {
    GameObject* target = GameObject::Create("Ladle");
    target->GetTransform()->SetPosition({1, 2, 3});
    VirtualCamera* v = Make("Follow", 10, {0, 0, 0});
    // Pitched down 30 degrees, forward is about (0, -0.5, 0.87). At distance 40 the camera belongs
    // 20 above the target and about 34.6 behind it.
    v->GetTransform()->SetEulerAngles({30, 0, 0});
    v->follow = target->GetTransform();
    v->Framing().cameraDistance = 40;
    driver.Frame();
    Vector3 forward = v->GetTransform()->Forward();
    EXPECT_NEAR(glm::length(Where() - (Vector3(1, 2, 3) - forward * 40.0f)), 0, 1e-4f);
    // Distance and target change together and the view must be exact one frame later, so framing
    // has no lag here.
    v->Framing().cameraDistance = 60;  // the dip zooms out
    target->GetTransform()->SetPosition({1, 2, 13});
    driver.Frame();
    EXPECT_NEAR(glm::length(Where() - (Vector3(1, 2, 13) - forward * 60.0f)), 0, 1e-4f);

    v->lookAt = target->GetTransform();
    // Without a follow target, framing no longer places the camera and its own position counts.
    // From (1, 2, 0) the target at (1, 2, 13) lies straight along +Z, which overrides the 30
    // degree pitch.
    v->follow.Reset();
    v->GetTransform()->SetPosition({1, 2, 0});
    driver.Frame();
    EXPECT_NEAR(glm::length(camera->GetTransform()->Forward() - Vector3(0, 0, 1)), 0, 1e-4f);
}

TEST_F(Cameras, NoiseGainsShakeTheViewAndZeroGainsStopItExactly) {
    VirtualCamera* v = Make("Shaky", 10, {0, 1, -5});
    driver.Frame();
    EXPECT_EQ(Where(), Vector3(0, 1, -5));
    v->Noise().amplitudeGain = 6;
    v->Noise().frequencyGain = 3;
    float moved = 0;
    // The shake may pass close to zero on any one frame, so the largest offset of several is
    // taken.
    for (int i = 0; i < 4; ++i) {
        driver.Frame();
        moved = std::max(moved, glm::length(Where() - Vector3(0, 1, -5)));
    }
    EXPECT_GT(moved, 0.01f);
    EXPECT_LT(moved, 6 * 0.05f * 2.0f);  // bounded by the profile's amplitude
    // Noise is added on the way to the real camera and never written into the virtual camera's
    // state, so it cannot pile up from frame to frame.
    EXPECT_EQ(v->State().position, Vector3(0, 1, -5));
    v->Noise().amplitudeGain = 0;
    v->Noise().frequencyGain = 0;
    driver.Frame();
    EXPECT_EQ(Where(), Vector3(0, 1, -5));
    // The quaternion's first number is w, so this is the identity: the shake has left no rotation
    // behind.
    EXPECT_LT(AngleBetween(camera->GetTransform()->Rotation(), Quaternion(1, 0, 0, 0)), 1e-3f);
}

} // namespace
