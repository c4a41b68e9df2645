/*
 * Drives coroutines that belong to a component and checks when they resume and what ends them.
 * Timer's routines append a labelled mark after a wait; the tests step the headless driver by
 * frames or seconds, then read the marks and the engine's count of live routines. Since marks keep
 * their order, they also show which routine resumed first.
 */
#include <gtest/gtest.h>

#include "Recorder.h"

using namespace engine;
using namespace coretest;

namespace {

class Timer : public Component {
public:
    std::vector<std::pair<std::string, float>> marks;  // label, game time
    bool flag = false;

    Routine GameWait(float s) {
        co_await Wait(s);
        marks.emplace_back("game", Time::time());
    }
    Routine RealWait(float s) {
        co_await WaitRealtime(s);
        marks.emplace_back("real", Time::realtimeSinceStartup());
    }
    Routine Frames() {
        int64_t f0 = Time::frameCount();
        co_await NextFrame();
        // Stores the number of frames waited, not a time, so 1 means it resumed on the very next
        // frame.
        marks.emplace_back("frame", float(Time::frameCount() - f0));
    }
    Routine UntilFlag() {
        co_await WaitUntil([this] { return flag; });
        marks.emplace_back("until", Time::time());
    }
    Routine Inner() {
        co_await Wait(0.1f);
        marks.emplace_back("inner", Time::time());
    }
    Routine Outer() {
        co_await Inner();
        marks.emplace_back("outer", Time::time());
    }
    Routine Forever() {
        for (;;) {
            co_await NextFrame();
            marks.emplace_back("tick", 0);
        }
    }
};

class Routines : public ::testing::Test, public EngineFixture {
protected:
    // Base classes are built before members, so the fixture's engine already exists when this
    // creates the object.
    Timer* timer = GameObject::Create("T")->AddComponent<Timer>();
};

TEST_F(Routines, GameTimeWaitsFollowTheTimeScale) {
    struct Case {
        float scale, wait, realSecondsToRun;
        bool expectDone;
    };
    // Game time is real time multiplied by the scale: at 0.4, 2.0 real seconds give 0.8 and the
    // one-second wait is still pending, while 2.6 give 1.04 and it is over. At scale 0 no amount
    // of real time ends it.
    for (Case c : {Case{1.0f, 1.0f, 1.02f, true}, Case{0.4f, 1.0f, 2.0f, false}, Case{0.4f, 1.0f, 2.6f, true},
                   Case{0.0f, 0.1f, 5.0f, false}}) {
        timer->marks.clear();
        Time::SetTimeScale(c.scale);
        timer->StartRoutine(timer->GameWait(c.wait));
        driver.Seconds(c.realSecondsToRun);
        EXPECT_EQ(!timer->marks.empty(), c.expectDone) << "scale " << c.scale << " after " << c.realSecondsToRun;
        // A wait left pending by an unfinished case would otherwise add its mark during the next
        // one.
        timer->StopAllRoutines();
        Time::SetTimeScale(1.0f);
    }
}

TEST_F(Routines, RealtimeWaitsRunWhileTheGameIsFrozen) {
    Time::SetTimeScale(0.0f);
    float start = Time::realtimeSinceStartup();
    timer->StartRoutine(timer->RealWait(0.5f));
    driver.Seconds(0.6f);
    ASSERT_EQ(timer->marks.size(), 1u);
    // The wait can end only on a frame, so the tolerance is just over one 0.02 step.
    EXPECT_NEAR(timer->marks[0].second - start, 0.5f, 0.021f);
    EXPECT_FLOAT_EQ(Time::time(), 0.0f);
}

TEST_F(Routines, NextFrameUntilAndNestedRoutines) {
    timer->StartRoutine(timer->Frames());
    timer->StartRoutine(timer->UntilFlag());
    timer->StartRoutine(timer->Outer());
    // Three frames are 0.06 seconds, so the inner wait of 0.1 is still pending when the flag is
    // set. That puts "until" ahead of "inner" in the marks.
    driver.Frames(3);
    timer->flag = true;
    driver.Seconds(0.2f);
    std::vector<std::string> labels;
    for (auto& [l, t] : timer->marks) labels.push_back(l);
    EXPECT_EQ(labels, (std::vector<std::string>{"frame", "until", "inner", "outer"}));
    EXPECT_EQ(timer->marks[0].second, 1.0f) << "NextFrame resumes exactly one frame later";
    EXPECT_EQ(engine.RoutineCount(), 0u);
}

TEST_F(Routines, StopWhenOwnerIsDisabledDeactivatedDestroyedOrStopped) {
    // Counts ticks since the start of the test; the marks are never cleared, so each expected
    // number below builds on the one before.
    auto ticks = [&] { return std::count_if(timer->marks.begin(), timer->marks.end(), [](auto& m) { return m.first == "tick"; }); };
    RoutineHandle h = timer->StartRoutine(timer->Forever());
    driver.Frames(3);
    EXPECT_EQ(ticks(), 3);
    timer->SetEnabled(false);
    timer->SetEnabled(true);
    driver.Frames(3);
    EXPECT_EQ(ticks(), 3) << "disabling stops the routine for good";

    timer->StartRoutine(timer->Forever());
    timer->GetGameObject()->SetActive(false);
    timer->GetGameObject()->SetActive(true);
    driver.Frames(2);
    EXPECT_EQ(ticks(), 3);

    h = timer->StartRoutine(timer->Forever());
    driver.Frame();
    timer->StopRoutine(h);
    driver.Frames(2);
    EXPECT_EQ(ticks(), 4);

    timer->StartRoutine(timer->Forever());
    timer->GetGameObject()->SetActive(false);
    LogCapture log;
    // On an inactive object the start is refused: the handle tests false and a message is logged.
    EXPECT_FALSE(timer->StartRoutine(timer->Forever()));
    EXPECT_TRUE(log.Contains("is not active"));
    timer->GetGameObject()->SetActive(true);
    timer->StartRoutine(timer->Forever());
    // The timer goes with its object, so from here on the check asks the engine and not the timer.
    DestroyImmediate(timer->GetGameObject());
    driver.Frames(2);
    EXPECT_EQ(engine.RoutineCount(), 0u);
}

class SelfStopper : public Component {
public:
    int steps = 0;
    Routine Run() {
        for (;;) {
            ++steps;
            // On the second pass the routine destroys its own owner while its body is still
            // running. What follows before the next suspension touches no member, because the
            // component is already gone.
            if (steps == 2) DestroyImmediate(GetGameObject());
            co_await NextFrame();
        }
    }
};

TEST_F(Routines, RoutineThatDestroysItsOwnerEndsSafely) {
    auto* s = GameObject::Create("S")->AddComponent<SelfStopper>();
    s->StartRoutine(s->Run());
    driver.Frames(4);
    EXPECT_EQ(engine.RoutineCount(), 0u);
}

} // namespace
