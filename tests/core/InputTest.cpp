/*
 * Feeds pointer and key events through the driver and reads them back from the static Input state
 * and its finger events. An event given to the driver is checked after the next Frame. Down and up
 * flags last for one frame, while the held state stays until a release or a loss of focus.
 */
#include <gtest/gtest.h>

#include "Recorder.h"

using namespace engine;
using namespace coretest;

namespace {

class Inputs : public ::testing::Test, public EngineFixture {};

TEST_F(Inputs, PointerFlagsLastExactlyOneFrame) {
    driver.Press({100, 200});
    driver.Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::MousePosition(), Vector2(100, 200));
    driver.Frame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    driver.Release();
    driver.Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    driver.Frame();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));

    driver.Key(KeyCode::C, true);
    driver.Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::C));
    driver.Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::C));
    EXPECT_TRUE(Input::GetKey(KeyCode::C));
}

TEST_F(Inputs, FingerEventsDeltasScalingAndOverGui) {
    Screen::SetSize(1440, 2560);  // twice the reference: scaled deltas are halved
    Input::SetOverGuiTest([](Vector2 p) { return p.y > 2000; });
    std::vector<std::string> events;
    Vector2 lastScaled{0}, swipeScaled{0};
    Input::OnFingerDown().Add([&](const Finger& f) { events.push_back("down" + std::to_string(f.index) + (f.isOverGui ? "ui" : "")); });
    Input::OnFingerUpdate().Add([&](const Finger& f) {
        lastScaled = f.ScaledDelta();
        swipeScaled = f.SwipeScaledDelta();
    });
    Input::OnFingerUp().Add([&](const Finger& f) { events.push_back("up" + std::to_string(f.index)); });

    driver.Press({100, 100});
    driver.Frame();
    driver.Move({140, 100});
    driver.Frame();
    // The pointer moved 40 pixels, halved to 20.
    EXPECT_EQ(lastScaled, Vector2(20, 0));
    driver.Move({160, 120});
    driver.Frame();
    EXPECT_EQ(lastScaled, Vector2(10, 10));
    // The swipe is measured from the press, not the last frame: (60, 20) halved. It is checked
    // before the second finger goes down, because the listener stores whichever finger reported
    // last.
    EXPECT_EQ(swipeScaled, Vector2(30, 10));
    driver.Press({700, 2100}, 3);
    driver.Frame();
    EXPECT_EQ(Input::Fingers().size(), 2u);
    driver.Release();
    driver.Release(3);
    // Both fingers are already released, so losing focus must not add a second "up" for either.
    engine.SendApplicationFocus(false);
    driver.Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"down0", "down3ui", "up0", "up3"}));
    EXPECT_TRUE(Input::Fingers().empty());
}

TEST_F(Inputs, FocusLossReleasesWhatIsHeld) {
    driver.Press({1, 1});
    driver.Key(KeyCode::Space, true);
    driver.Frame();
    engine.SendApplicationFocus(false);
    driver.Frame();
    EXPECT_FALSE(Input::GetMouseButton(0));
    // Nothing called Release; the loss of focus itself produces the up flag, so code waiting for a
    // release still gets one.
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
}

} // namespace
