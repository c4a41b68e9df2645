// The tutorial hand, the slider hint, the pulse, the spinner and the grey filter.
#include "ExtrasWorld.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "zimra/ui/CPIHandMarker.h"
#include "zimra/ui/GrayscaleScript.h"
#include "zimra/ui/HandSliderUI.h"
#include "zimra/ui/Pulse.h"
#include "zimra/ui/RotateTransform.h"

using namespace extrastest;

namespace {

// Drives five small UI behaviours through simulated touches and fixed frames and reads the results
// back from transforms, active flags and camera passes. The fixture builds a fresh world per test,
// and Picture hangs an image under its canvas for a component to act on. A test adds the
// component, sets its fields before the first frame runs, then advances the driver and compares. A
// driver frame lasts 0.02 s here, so the waits are chosen to land just before or just after a
// timed change.
class MotionWidgets : public ::testing::Test {
protected:
    testsupport::TempFolder folder{"popcorn-uiextras-motion"};
    ExtrasWorld w{folder.Path()};

    engine::GameObject* Picture(const char* name) {
        return engine::ui::CreateImage(name, w.canvas)->GetGameObject();
    }
};

TEST_F(MotionWidgets, HandMarkerFollowsTheFingerAndHidesAfterItsDelay) {
    engine::GameObject* hand = Picture("Hand");
    // The hand starts hidden, so seeing it active after the press proves that the touch turned it
    // on.
    hand->SetActive(false);
    auto* marker = w.canvas->GetGameObject()->AddComponent<CPIHandMarker>();
    marker->m_HandParent = hand;
    marker->m_DisableHandAfter = 0.5f;
    w.driver.Press({100, 200});
    w.driver.Frame();
    EXPECT_TRUE(hand->ActiveSelf());
    w.driver.Move({300, 400});
    w.driver.Frame();
    EXPECT_EQ(hand->GetTransform()->Position(), engine::Vector3(300, 400, 0));
    w.driver.Release();
    // 0.4 s is short of the 0.5 s delay. The frame and the 0.2 s that follow bring the total to
    // about 0.62 s, past it.
    w.driver.Seconds(0.4f);
    EXPECT_TRUE(hand->ActiveSelf()) << "still within the delay";
    w.driver.Move({320, 420});
    w.driver.Frame();
    EXPECT_EQ(hand->GetTransform()->Position(), engine::Vector3(300, 400, 0)) << "no finger: the hand stays";
    w.driver.Seconds(0.2f);
    EXPECT_FALSE(hand->ActiveSelf());

    // A new touch within the delay keeps it shown, with no hidden frame between.
    w.driver.Press({100, 100});
    w.driver.Frame();
    w.driver.Release();
    w.driver.Seconds(0.3f);
    w.driver.Press({150, 150});
    bool hidden = false;
    // 30 frames are 0.6 s, longer than the 0.5 s delay. A hide still pending from the first
    // release would fall inside this loop, so every frame is checked and not just the last.
    for (int i = 0; i < 30; ++i) {
        w.driver.Frame();
        hidden = hidden || !hand->ActiveSelf();
    }
    EXPECT_FALSE(hidden);
    w.driver.Release();
    w.driver.Seconds(0.6f);
    EXPECT_FALSE(hand->ActiveSelf());
}

TEST_F(MotionWidgets, SliderHandStaysInsideItsTrack) {
    engine::GameObject* track = Picture("Track");
    engine::GameObject* hand = engine::ui::CreateImage("Hand", track->GetTransform())->GetGameObject();
    track->SetActive(false);
    auto* slider = w.canvas->GetGameObject()->AddComponent<HandSliderUI>();
    slider->m_TrackerParent = track;
    slider->m_Hand = hand->GetTransform();
    w.driver.Press({360, 300});
    w.driver.Frame();
    EXPECT_TRUE(track->ActiveSelf());
    // The finger goes far past the right end, and the last two moves are both beyond it. The
    // hand's position is read relative to the track and has to stop at 400.
    for (float x : {500.0f, 5000.0f, 9000.0f}) {
        w.driver.Move({x, 300});
        w.driver.Frame();
    }
    EXPECT_FLOAT_EQ(hand->GetTransform()->LocalPosition().x, 400.0f);
    // Coming back from the far right, the same limit holds on the other side, at -400.
    for (float x : {200.0f, -8000.0f}) {
        w.driver.Move({x, 300});
        w.driver.Frame();
    }
    EXPECT_FLOAT_EQ(hand->GetTransform()->LocalPosition().x, -400.0f);
    w.driver.Release();
    w.driver.Frame();
    EXPECT_FALSE(track->ActiveSelf());
}

TEST_F(MotionWidgets, PulseScalesUpThenDownAndLoops) {
    engine::GameObject* go = Picture("Reward");
    auto* pulse = go->AddComponent<Pulse>();
    pulse->scaleUpTo = {2, 3};
    pulse->scaleUpTime = 0.4f;
    pulse->scaleDownTo = {1, 1};
    pulse->scaleDownTime = 0.2f;
    w.driver.Frame();  // its first frame builds the pulse and runs 0.02 s of it
    // With the first frame's 0.02 s this makes 0.4 s, exactly scaleUpTime, so the scale is read at
    // its peak of (2, 3).
    w.driver.Seconds(0.38f);
    EXPECT_NEAR(go->GetTransform()->LocalScale().x, 2.0f, 1e-3);
    EXPECT_NEAR(go->GetTransform()->LocalScale().y, 3.0f, 1e-3);
    // The targets are given as x and y alone, and z is driven to 0 along with them.
    EXPECT_FLOAT_EQ(go->GetTransform()->LocalScale().z, 0.0f);
    w.driver.Seconds(0.2f);
    EXPECT_NEAR(go->GetTransform()->LocalScale().x, 1.0f, 1e-3);
    // Now 0.2 s into the second round, halfway through its 0.4 s climb from 1 to 2. The bound of
    // 1.2 leaves room for the shape of the easing.
    w.driver.Seconds(0.2f);
    EXPECT_GT(go->GetTransform()->LocalScale().x, 1.2f) << "the next round grows again";
    EXPECT_EQ(pulse->PulseSequence().CompletedLoops(), 1);
    // Duration(true) counts the loops as well: one round is 0.4 + 0.2 = 0.6 s, times LOOPS.
    EXPECT_EQ(pulse->PulseSequence().Duration(true), Pulse::LOOPS * 0.6f);
}

TEST_F(MotionWidgets, SpinnerTurnsTenDegreesASecondOfRealTimeEvenWhenTheGameIsPaused) {
    engine::GameObject* go = Picture("Spinner");
    go->GetTransform()->SetEulerAngles({0, 0, 90});
    auto* spin = go->AddComponent<RotateTransform>();
    // With game time stopped, a spinner that used scaled time would stay at 90. One real second
    // takes it down to 80, as the angle decreases.
    engine::Time::SetTimeScale(0);
    w.driver.Seconds(1.0f);
    EXPECT_NEAR(go->GetTransform()->EulerAngles().z, 80.0f, 0.05f);
    // Time scale is set through a static call, so it is put back to 1 here. The next two seconds
    // then show the same rate at normal scale: 80 - 20 = 60.
    engine::Time::SetTimeScale(1);
    w.driver.Seconds(2.0f);
    EXPECT_NEAR(go->GetTransform()->EulerAngles().z, 60.0f, 0.05f);
    go->GetTransform()->SetEulerAngles({30, 20, 60});
    w.driver.Frame();
    EXPECT_NEAR(go->GetTransform()->EulerAngles().x, 0.0f, 0.05f) << "only the turn about Z is kept";
    EXPECT_NEAR(go->GetTransform()->EulerAngles().y, 0.0f, 0.05f);
    go->GetTransform()->SetEulerAngles({0, 0, 60});
    // Deactivating the object clears IsRotation at once, and the second that follows must leave
    // the angle at 60.
    go->SetActive(false);
    EXPECT_FALSE(spin->IsRotation);
    w.driver.Seconds(1.0f);
    EXPECT_NEAR(go->GetTransform()->EulerAngles().z, 60.0f, 0.05f);
}

TEST_F(MotionWidgets, GreyFilterIsACameraPassWhileEnabled) {
    auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    auto* grey = camera->GetGameObject()->AddComponent<GrayscaleScript>();
    w.driver.Frame();
    // An ASSERT, because the next line indexes the first pass and must not run on an empty list.
    ASSERT_EQ(camera->FullScreenPasses().size(), 1u);
    EXPECT_EQ(camera->FullScreenPasses()[0].second, grey->_material);
    EXPECT_TRUE(grey->_material->GetShader()->IsFullScreenPass());
    // Both switches take effect without a frame in between: disabling removes the pass, and
    // enabling puts back a single one instead of adding a second.
    grey->SetEnabled(false);
    EXPECT_TRUE(camera->FullScreenPasses().empty());
    grey->SetEnabled(true);
    EXPECT_EQ(camera->FullScreenPasses().size(), 1u) << "the same material again";
    EXPECT_EQ(camera->FullScreenPasses()[0].second, grey->_material);
}

} // namespace
