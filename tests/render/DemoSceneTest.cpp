// The demo scene headless: a scripted click through the SDL input backend
// reaches the button's listener, a drag moves the joystick (and the ball),
// and the camera brain blends to the close camera when the director switches.
#include <gtest/gtest.h>

#include "Demo.h"
#include "engine/core/Core.h"
#include "engine/input/SdlInput.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Joystick.h"

using namespace engine;

namespace {

struct DemoScene : ::testing::Test {
    Engine engine;
    HeadlessDriver driver{engine, 1.0f / 30.0f};
    demo::DemoDirector* director = nullptr;

    DemoScene() {
        Screen::SetSize(720, 1280);
        SceneManager::LoadScene(demo::RegisterDemoScene());
        driver.Frames(2);
        director = FindObjectOfType<demo::DemoDirector>();
    }
};

TEST_F(DemoScene, AClickOnTheButtonThroughSdlReachesItsListener) {
    ASSERT_NE(director, nullptr);
    SdlInput input;
    input.SetViewport(720, 1280, 720, 1280);
    auto mouse = [&](Uint32 type, Vector2 screen) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = int(screen.x);
        e.button.y = int(1280 - screen.y);  // SDL counts from the top
        input.Handle(e);
    };
    LogCapture log;
    mouse(SDL_MOUSEBUTTONDOWN, demo::BUTTON_CENTER);
    driver.Frame();
    EXPECT_TRUE(Input::GetFinger(0)->isOverGui);
    mouse(SDL_MOUSEBUTTONUP, demo::BUTTON_CENTER);
    driver.Frame();
    EXPECT_EQ(director->clicks, 1);
    EXPECT_TRUE(log.Contains("Demo button clicked (1)"));

    // A press that slides off the button before release is no click.
    mouse(SDL_MOUSEBUTTONDOWN, demo::BUTTON_CENTER);
    driver.Frame();
    mouse(SDL_MOUSEBUTTONUP, {100, 700});
    driver.Frame();
    EXPECT_EQ(director->clicks, 1);
}

TEST_F(DemoScene, ADragOnTheJoystickMovesItsValueAndTheBall) {
    auto* stick = dynamic_cast<ui::Joystick*>(director->joystick.Get());
    ASSERT_NE(stick, nullptr);
    Vector3 before = director->ball->Position();
    driver.Press(demo::JOYSTICK_CENTER);
    driver.Frame();
    driver.Move(demo::JOYSTICK_CENTER + Vector2(demo::JOYSTICK_SIZE * 0.25f, 0));
    driver.Frame();
    EXPECT_NEAR(stick->Direction().x, 0.5f, 0.05f);
    EXPECT_NEAR(stick->Direction().y, 0.0f, 0.05f);
    driver.Frames(10);
    EXPECT_GT(director->ball->Position().x, before.x + 0.5f);
    driver.Release();
    driver.Frame();
    EXPECT_EQ(stick->Direction(), Vector2(0));
}

TEST_F(DemoScene, TheBrainBlendsFromTheWideToTheCloseCamera) {
    CameraBrain* brain = FindObjectOfType<CameraBrain>();
    ASSERT_NE(brain, nullptr);
    EXPECT_EQ(brain->ActiveVirtualCamera(), director->wide.Get());
    driver.Seconds(director->firstSwitchAfter + 0.2f);
    EXPECT_EQ(brain->ActiveVirtualCamera(), director->close.Get());
    EXPECT_TRUE(brain->IsBlending());
    driver.Seconds(brain->blendTime);
    EXPECT_FALSE(brain->IsBlending());
    // The frame shows the screen canvas, the world-space label, and the
    // scene's objects in one batch per mesh and material.
    const FrameData& f = Renderer::Get().BuildFrame();
    ASSERT_EQ(f.ui.layers.size(), 2u);
    EXPECT_NE(f.ui.layers[0].worldSpace, f.ui.layers[1].worldSpace);
    EXPECT_GE(f.cameras.at(0).opaque.size(), 5u);
    EXPECT_TRUE(f.settings.fog);
}

} // namespace
