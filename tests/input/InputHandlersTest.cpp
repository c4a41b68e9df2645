#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/ui/Ui.h"
#include "zimra/input/JoystickBasedInputHandler.h"
#include "zimra/input/TouchBasedBehaviour.h"
#include "zimra/input/TouchBasedInputHandler.h"

using namespace engine;
using namespace Zimra::Tech;

namespace {

struct InputFixture : ::testing::Test {
    Engine engine;
    HeadlessDriver driver{engine, 0.02f};
    InputFixture() { Screen::SetSize(720, 1280); }
};

void ExpectVec(const Vector3& got, const Vector3& want, float eps = 1e-3f) {
    EXPECT_NEAR(got.x, want.x, eps);
    EXPECT_NEAR(got.y, want.y, eps);
    EXPECT_NEAR(got.z, want.z, eps);
}

TEST_F(InputFixture, TouchHandlerPassesScaledDragsThroughAndKeepsOneDownFlag) {
    auto* touch = GameObject::Create("Input")->AddComponent<TouchBasedInputHandler>();
    ExpectVec(touch->SwipeScaledDelta(), Vector3(0));
    ExpectVec(touch->ScaledDelta(), Vector3(0));

    driver.Press({100, 100});
    driver.Frame();
    EXPECT_TRUE(touch->IsFingerDown());
    driver.Move({130, 140});
    driver.Frame();
    driver.Move({150, 140});
    driver.Frame();
    // 720 wide screen: one scaled unit per pixel.
    ExpectVec(touch->SwipeScaledDelta(), {50, 40, 0});
    ExpectVec(touch->ScaledDelta(), {20, 0, 0});

    // A second finger, then the first lifted: the flag drops though one still touches.
    driver.Press({600, 600}, 1);
    driver.Frame();
    driver.Release(0);
    driver.Frame();
    EXPECT_FALSE(touch->IsFingerDown());
    driver.Release(1);
    driver.Frame();
    // After release the vectors are the lifted finger's record.
    EXPECT_EQ(touch->Finger().index, 1);

    // Half the screen width on a 1440 wide screen is still 360 scaled units.
    Screen::SetSize(1440, 2560);
    driver.Press({100, 100});
    driver.Frame();
    driver.Move({820, 100});
    driver.Frame();
    ExpectVec(touch->SwipeScaledDelta(), {360, 0, 0});
}

TEST_F(InputFixture, JoystickHandlerMapsTheStickOntoTheGround) {
    ui::Canvas* canvas = ui::CreateCanvas("Canvas");
    ui::Joystick* stick = ui::CreateJoystick("Stick", canvas->GetTransform(), ui::JoystickType::Fixed, 200);
    stick->SetDeadZone(0.2f);
    auto* handler = GameObject::Create("Input")->AddComponent<JoystickBasedInputHandler>();
    handler->m_JoyStick = stick;
    const Vector2 centre{360, 640};

    // Inside the control's dead zone: zero, though a finger is down.
    driver.Press(centre);
    driver.Frame();
    driver.Move(centre + Vector2(10, -10));
    driver.Frame();
    EXPECT_TRUE(handler->IsFingerDown());
    ExpectVec(handler->SwipeScaledDelta(), Vector3(0));

    // (0.5, -1) past the rim reads on the unit circle; a half push right and full back:
    driver.Move(centre + Vector2(50, 0));
    driver.Frame();
    ExpectVec(handler->SwipeScaledDelta(), {0.5f, 0, 0});
    driver.Move(centre + Vector2(0, -100));
    driver.Frame();
    ExpectVec(handler->SwipeScaledDelta(), {0, 0, -1});
    ExpectVec(handler->ScaledDelta(), {0, 0, -1});

    driver.Release();
    driver.Frame();
    EXPECT_FALSE(handler->IsFingerDown());
    ExpectVec(handler->SwipeScaledDelta(), Vector3(0));
}

struct CountingTouch : TouchBasedBehaviour {
    int downs = 0, ups = 0;
    void OnFingerDown(const engine::Finger&) override { ++downs; }
    void OnFingerUp(const engine::Finger&) override { ++ups; }
};

TEST_F(InputFixture, TouchBehaviourHearsFingersOnlyWhileActive) {
    auto* b = GameObject::Create("Hand")->AddComponent<CountingTouch>();
    auto tap = [&] {
        driver.Press({10, 10});
        driver.Frame();
        driver.Release();
        driver.Frame();
    };
    tap();
    EXPECT_EQ(b->downs, 1);
    EXPECT_EQ(b->ups, 1);
    b->SetEnabled(false);
    tap();
    EXPECT_EQ(b->downs, 1);
    b->SetEnabled(true);
    b->GetGameObject()->SetActive(false);
    b->GetGameObject()->SetActive(true);  // re-adding never doubles the listeners
    driver.Press({10, 10});
    driver.Frame();
    EXPECT_TRUE(b->IsFingerDown());
    driver.Release();
    driver.Frame();
    EXPECT_EQ(b->downs, 2);
    EXPECT_EQ(b->ups, 2);
    EXPECT_FALSE(b->IsFingerDown());
}

} // namespace
