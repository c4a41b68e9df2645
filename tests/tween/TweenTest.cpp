/*
 * Checks the tween API by creating tweens, stepping the fixture's driver a counted number of
 * frames and comparing the animated value, the handle state and the callback counts with
 * hand-computed results. Time is the shared thread: at 0.02 s per frame a one-second tween halves
 * at frame 25 and ends at frame 50, and linear easing is set wherever a midpoint must be easy to
 * predict. Callbacks capture test locals by reference, so a tween must be finished, killed or no
 * longer stepped once those locals go. The groups go from timing and loops to handle control,
 * bound targets, animated shapes, and callbacks that change the tween set during an update.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/tween/TweenSystem.h"

using namespace engine;
using namespace tweentest;

namespace {

using Timing = TweenTest;

TEST_F(Timing, MoveReachesItsEndOnTimeAndCompletesOnce) {
    Transform* t = MakeTransform();
    int completes = 0, kills = 0;
    Tween tw = Tween::Move(t, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completes; }).OnKill([&] {
        ++kills;
    });
    // A tween plays from its creation, before a single frame has run; no explicit Play is needed.
    EXPECT_TRUE(tw.IsPlaying());
    driver.Frames(25);
    ExpectNear(t->Position(), {5, 0, 0});
    EXPECT_NEAR(tw.Elapsed(), 0.5f, 1e-4f);
    // 25 + 24 = 49 frames are 0.98 s, one frame short of the end, so completion must not have
    // fired yet.
    driver.Frames(24);
    EXPECT_EQ(completes, 0);
    driver.Frame();  // 50 x 0.02 s
    ExpectNear(t->Position(), {10, 0, 0});
    EXPECT_EQ(completes, 1);
    // Natural completion also ends the tween, so OnKill runs once here without a call to Kill.
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(tw.IsActive());
    // Further frames would expose a tween that stays in the update after its end and completes
    // again.
    driver.Frames(5);
    EXPECT_EQ(completes, 1);
}

// No ease is set, so the default applies: at half time OutQuad gives 1 - (1 - 0.5)^2 = 0.75, where
// a linear tween would give 0.5.
TEST_F(Timing, DefaultEaseIsOutQuad) {
    Transform* t = MakeTransform();
    Tween::LocalMoveX(t, 1.0f, 1.0f);
    driver.Frames(25);
    EXPECT_NEAR(t->LocalPosition().x, 0.75f, 1e-4f);  // OutQuad(0.5)
    EXPECT_EQ(DEFAULT_EASE, Ease::OutQuad);
}

TEST_F(Timing, DelayWaitsAndStartValuesAreReadWhenTheTweenStarts) {
    Transform* t = MakeTransform();
    int starts = 0;
    Tween::MoveY(t, 10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] { ++starts; });
    driver.Frames(20);  // 0.4 s: still waiting
    // The exact comparison holds because nothing may write the position during the delay, not even
    // the start value.
    EXPECT_EQ(t->Position().y, 0.0f);
    EXPECT_EQ(starts, 0);
    t->SetPosition({3, 4, 5});  // moved during the delay: the tween starts from here
    driver.Frames(5 + 25);      // delay over, then half the tween
    EXPECT_EQ(starts, 1);
    // The start y is read as 4, so halfway is 4 + (10 - 4) * 0.5 = 7; a start read at creation
    // would give 5. MoveY drives one axis, so x and z keep the values set during the delay.
    ExpectNear(t->Position(), {3, 7, 5});
    driver.Frames(25);
    ExpectNear(t->Position(), {3, 10, 5});
}

TEST_F(Timing, RelativeEndIsAnOffsetFromTheStart) {
    Transform* t = MakeTransform("T", {1, 2, 3});
    Tween::LocalMoveY(t, 4.0f, 0.25f).SetRelative();
    Tween::Scale(t, Vector3(0.5f), 0.25f).SetRelative();
    // 0.25 s is 12.5 frames, so the thirteenth passes the end and the value must be clamped there:
    // y = 2 + 4 = 6 and scale = 1 + 0.5 = 1.5.
    driver.Frames(13);
    ExpectNear(t->LocalPosition(), {1, 6, 3});
    ExpectNear(t->LocalScale(), Vector3(1.5f));
}

// Loops: (loops, type) -> value at sample times of a linear 0 -> 1 tween of 0.2 s.
struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    // Frame counts are measured from the tween's start, not from the previous sample, and must
    // ascend because the test advances by the difference.
    std::vector<std::pair<int, float>> samples;  // frame count, expected value
    int stepCompletes;                            // after the last sample
    // Also decides the handle check: a completed tween must be inactive, an endless one still
    // active.
    bool completed;
};

// One loop is 10 frames. Incremental carries the end of each loop into the next, so frame 15 is 1
// + 0.5 = 1.5. Yoyo runs every second loop backwards: in the endless case frame 110 ends the
// eleventh loop, a forward one, at 1, and frame 115 is halfway back with 11 steps counted. Restart
// is not sampled at an inner loop boundary, where the value drops from 1 to 0.
TEST_F(Timing, LoopsRestartYoyoIncrementalAndEndless) {
    const std::vector<LoopCase> cases = {
        {"restart x3", 3, LoopType::Restart, {{5, 0.5f}, {15, 0.5f}, {25, 0.5f}, {30, 1.0f}}, 3, true},
        {"yoyo x2", 2, LoopType::Yoyo, {{5, 0.5f}, {10, 1.0f}, {15, 0.5f}, {20, 0.0f}}, 2, true},
        {"yoyo x3", 3, LoopType::Yoyo, {{15, 0.5f}, {25, 0.5f}, {30, 1.0f}}, 3, true},
        {"incremental x3", 3, LoopType::Incremental, {{5, 0.5f}, {15, 1.5f}, {30, 3.0f}}, 3, true},
        {"endless yoyo", -1, LoopType::Yoyo, {{15, 0.5f}, {105, 0.5f}, {110, 1.0f}, {115, 0.5f}}, 11, false},
    };
    for (const auto& c : cases) {
        // Starts outside the range of expected values, so a setter that did not run cannot pass as
        // a correct sample.
        float value = -1;
        int steps = 0;
        bool completed = false;
        Tween tw = Tween::Value(0.0f, 1.0f, 0.2f, [&](float v) { value = v; })
                       .SetEase(Ease::Linear)
                       .SetLoops(c.loops, c.type)
                       .OnStepComplete([&] { ++steps; })
                       .OnComplete([&] { completed = true; });
        int frames = 0;
        for (auto [at, expected] : c.samples) {
            driver.Frames(at - frames);
            frames = at;
            EXPECT_NEAR(value, expected, 1e-4f) << c.name << " at frame " << at;
        }
        EXPECT_EQ(steps, c.stepCompletes) << c.name;
        EXPECT_EQ(completed, c.completed) << c.name;
        EXPECT_EQ(tw.IsActive(), !c.completed) << c.name;
        // The endless case is still running here, and its callbacks refer to locals of this
        // iteration; killing it keeps the next iteration's frames from calling into them. For the
        // finished cases the call does nothing.
        tw.Kill();
    }
}

TEST_F(Timing, OwnTimeScaleAndGlobalTimeScale) {
    Transform* fast = MakeTransform("Fast");
    Transform* slow = MakeTransform("Slow");
    Tween::MoveX(fast, 1.0f, 1.0f).SetEase(Ease::Linear).SetTimeScale(2.0f);
    Tween held = Tween::MoveX(slow, 1.0f, 1.0f).SetEase(Ease::Linear).SetTimeScale(0.5f);
    driver.Frames(10);
    // Ten frames are 0.2 s: the fast tween advances 0.2 * 2 = 0.4 and the slow one 0.2 * 0.5 =
    // 0.1.
    EXPECT_NEAR(fast->Position().x, 0.4f, 1e-4f);
    EXPECT_NEAR(slow->Position().x, 0.1f, 1e-4f);
    Time::SetTimeScale(0.5f);
    driver.Frames(10);
    // The two scales multiply: 0.2 s * 0.5 * 2 adds 0.2 to the fast tween, and the slow one gains
    // 0.2 * 0.5 * 0.5 = 0.05, reaching the 0.15 checked below.
    EXPECT_NEAR(fast->Position().x, 0.6f, 1e-4f);
    // A scale of zero holds the tween in place without pausing it, so the slow one must still be
    // at 0.15 ten frames later.
    held.SetTimeScale(0.0f);
    driver.Frames(10);
    EXPECT_NEAR(slow->Position().x, 0.15f, 1e-4f);
    EXPECT_EQ(held.TimeScale(), 0.0f);
}

TEST_F(Timing, RealtimeTweensRunWhileGameTimeTweensFreeze) {
    Transform* game = MakeTransform("Game");
    Transform* real = MakeTransform("Real");
    Tween::MoveX(game, 1.0f, 1.0f).SetEase(Ease::Linear);
    bool realDone = false;
    Tween::MoveX(real, 1.0f, 1.0f).SetEase(Ease::Linear).SetRealtime().OnComplete([&] { realDone = true; });
    // Set before the first frame, so the game-time tween has not moved at all when it freezes.
    Time::SetTimeScale(0.0f);
    driver.Frames(25);
    EXPECT_EQ(game->Position().x, 0.0f);
    EXPECT_NEAR(real->Position().x, 0.5f, 1e-4f);
    driver.Frames(25);
    EXPECT_TRUE(realDone);
    EXPECT_EQ(game->Position().x, 0.0f);
    // The frozen second is not caught up: after 25 more frames the game-time tween is at 0.5, as
    // if it had just begun.
    Time::SetTimeScale(1.0f);
    driver.Frames(25);
    EXPECT_NEAR(game->Position().x, 0.5f, 1e-4f);
}

// ---------------------------------------------------------------- kill and complete

using Control = TweenTest;

TEST_F(Control, KillWithAndWithoutCompletion) {
    Transform* a = MakeTransform("A");
    Transform* b = MakeTransform("B");
    int completeA = 0, completeB = 0, killA = 0, killB = 0;
    Tween ta = Tween::MoveX(a, 10.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completeA; }).OnKill([&] { ++killA; });
    Tween tb = Tween::MoveX(b, 10.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completeB; }).OnKill([&] { ++killB; });
    driver.Frames(25);
    ta.Kill();
    // Passing true applies the end value and runs OnComplete before the tween is killed; the plain
    // Kill above leaves the value at 5 and skips OnComplete.
    tb.Kill(true);
    EXPECT_NEAR(a->Position().x, 5.0f, 1e-4f) << "killed where it stands";
    EXPECT_NEAR(b->Position().x, 10.0f, 1e-4f) << "completed first";
    EXPECT_EQ(completeA, 0);
    EXPECT_EQ(completeB, 1);
    EXPECT_EQ(killA, 1);
    EXPECT_EQ(killB, 1);
    // The handles are inert now.
    EXPECT_FALSE(ta.IsActive());
    EXPECT_FALSE(tb.IsPlaying());
    ta.Kill(true);
    tb.Complete();
    // Setters on an ended handle still return something to chain on, but they must neither revive
    // the tween nor attach the new callback.
    ta.SetLoops(3).SetEase(Ease::InBack).OnComplete([&] { ++completeA; }).Play();
    EXPECT_EQ(ta.Duration(), 0.0f);
    // 60 frames are 1.2 s, longer than the tween's duration, so a revived tween would have time to
    // move the object or complete.
    driver.Frames(60);
    EXPECT_EQ(completeA, 0);
    EXPECT_EQ(killB, 1);
    EXPECT_NEAR(a->Position().x, 5.0f, 1e-4f);
}

// Loops 2 and 4 of the yoyo run backwards, so the last one ends at 0. Complete goes straight
// there, skipping the delay and counting a single step instead of four.
TEST_F(Control, CompleteJumpsToTheEndOfTheLastLoopButNotForEndlessTweens) {
    float value = -1;
    int steps = 0, completes = 0;
    Tween yoyo = Tween::Value(0.0f, 1.0f, 1.0f, [&](float v) { value = v; })
                     .SetLoops(4, LoopType::Yoyo)
                     .SetDelay(1.0f)
                     .OnStepComplete([&] { ++steps; })
                     .OnComplete([&] { ++completes; });
    yoyo.Complete();  // before it started: start values are read, then the end applies
    EXPECT_EQ(value, 0.0f) << "an even yoyo ends at its start";
    EXPECT_EQ(steps, 1) << "the loops in between fire nothing";
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(yoyo.IsActive());

    // An endless tween has no last loop and so no end to jump to. After ten frames the value is
    // still below 1, and neither Complete nor Kill(true) may push it there.
    Tween endless = Tween::Value(0.0f, 1.0f, 1.0f, [&](float v) { value = v; }).SetLoops(-1);
    driver.Frames(10);
    endless.Complete();
    EXPECT_TRUE(endless.IsActive());
    endless.Kill(true);  // completion has no effect; the kill does
    EXPECT_FALSE(endless.IsActive());
    EXPECT_LT(value, 1.0f);
}

TEST_F(Control, PauseAndPlay) {
    Transform* t = MakeTransform();
    Tween tw = Tween::MoveX(t, 1.0f, 1.0f).SetEase(Ease::Linear);
    driver.Frames(10);
    tw.Pause();
    // Paused and ended are different states: a paused tween is not playing, but its handle stays
    // active and can resume.
    EXPECT_FALSE(tw.IsPlaying());
    EXPECT_TRUE(tw.IsActive());
    driver.Frames(10);
    // The ten paused frames do not count: the value stays at 0.2, then the next ten add 0.2 with
    // no jump.
    EXPECT_NEAR(t->Position().x, 0.2f, 1e-4f);
    tw.Play();
    driver.Frames(10);
    EXPECT_NEAR(t->Position().x, 0.4f, 1e-4f);
}

// The counter-panel pattern: an endless punch that pauses itself at the end
// of each loop and is played again on demand; each play gives one punch.
TEST_F(Control, EndlessTweenPausingItselfAtEachLoopEndReplaysOnePassPerPlay) {
    Transform* label = MakeTransform();
    const Vector3 rest = label->LocalScale();
    int punches = 0;
    // Declared empty and assigned on the next line so that the callback can capture the handle by
    // reference and find the finished tween in it when it runs.
    Tween punch;
    punch = Tween::PunchScale(label, rest * 0.5f, 0.15f, 2, 1.0f).SetLoops(-1).OnStepComplete([&] {
        ++punches;
        punch.Pause();
        // Puts the rest scale back by hand, so the label is at its exact starting size for as long
        // as the tween is paused.
        label->SetLocalScale(rest);
    });
    // Paused before its first frame, so the 20 frames that follow, enough for two loops, must not
    // produce a punch.
    punch.Pause();
    driver.Frames(20);
    EXPECT_EQ(punches, 0);
    for (int i = 0; i < 3; ++i) {
        if (!punch.IsPlaying()) punch.Play();
        // One frame puts the punch under way, so the second check finds it playing and leaves it
        // alone.
        driver.Frame();
        if (!punch.IsPlaying()) punch.Play();  // a second change mid-punch does not restart it
        // 20 frames are 0.4 s against a loop of 0.15 s, so more than one punch would be counted if
        // the pause inside the callback did not hold.
        driver.Frames(20);
        EXPECT_EQ(punches, i + 1);
        ExpectNear(label->LocalScale(), rest);
    }
}

TEST_F(Control, KillAllAndKillByTarget) {
    Transform* a = MakeTransform("A");
    Transform* b = MakeTransform("B");
    Tween::MoveX(a, 1.0f, 1.0f);
    Tween::Scale(a, 2.0f, 1.0f);
    Tween tb = Tween::MoveX(b, 1.0f, 1.0f);
    float v = 0;
    // This tween has no target object, so neither KillTarget call can match it; it is the one left
    // for KillAll to count.
    Tween::Value(0.0f, 1.0f, 1.0f, [&](float x) { v = x; });
    EXPECT_EQ(Tween::ActiveCount(), 4);
    EXPECT_EQ(Tween::KillTarget(a->GetGameObject()), 2) << "by the GameObject of a transform target";
    EXPECT_EQ(Tween::KillTarget(b, true), 1) << "by the transform itself";
    // No frame has run yet, so the end value can only come from the completing kill.
    EXPECT_NEAR(b->Position().x, 1.0f, 1e-5f);
    EXPECT_FALSE(tb.IsActive());
    EXPECT_EQ(Tween::KillAll(), 1);
    EXPECT_EQ(Tween::ActiveCount(), 0);
    // The killed tweens must not write again; their values are still the ones from before the
    // first frame.
    driver.Frames(5);
    EXPECT_EQ(a->Position().x, 0.0f);
    EXPECT_EQ(v, 0.0f);
}

// ---------------------------------------------------------------- targets

using Targets = TweenTest;

// Covers both ways of losing a target: Destroy, which takes effect later, and DestroyImmediate. In
// both cases the tween must end through OnKill without OnComplete and without logging anything.
TEST_F(Targets, TweenOnADestroyedTargetEndsQuietly) {
    LogCapture log;
    Transform* deferred = MakeTransform("Deferred");
    Transform* immediate = MakeTransform("Immediate");
    int completes = 0, kills = 0;
    Tween a = Tween::Move(deferred, {1, 1, 1}, 1.0f).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
    Tween b = Tween::Scale(immediate, 3.0f, 1.0f).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
    driver.Frames(5);
    Destroy(deferred->GetGameObject());
    DestroyImmediate(immediate->GetGameObject());
    // Gives the deferred destruction time to happen and the tween update time to notice that both
    // targets are gone.
    driver.Frames(2);
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(kills, 2);
    // Asking an ended tween to complete must not run OnComplete late or reach for the destroyed
    // transform.
    a.Kill(true);
    b.Complete();
    EXPECT_EQ(completes, 0);
    EXPECT_TRUE(log.Text().empty()) << log.Text();
}

// A component with a plain getter and setter, for tweens bound through member function pointers.
// Counting the setter calls shows whether a tween still writes, even if it would write the same
// value again.
class Gauge : public Component {
public:
    float fill = 0;
    int writes = 0;
    float Fill() const { return fill; }
    void SetFill(const float& v) {
        fill = v;
        ++writes;
    }
};

TEST_F(Targets, GenericTweenBoundToAnObjectStopsWithIt) {
    auto* gauge = GameObject::Create("G")->AddComponent<Gauge>();
    Tween::To(gauge, &Gauge::Fill, &Gauge::SetFill, 1.0f, 1.0f).SetEase(Ease::Linear);
    driver.Frames(25);
    EXPECT_NEAR(gauge->fill, 0.5f, 1e-4f);
    // Taken before the kill, so one more frame can prove that the setter is no longer called.
    int writes = gauge->writes;
    EXPECT_EQ(Tween::KillTarget(gauge->GetGameObject()), 1) << "the component's object finds it";
    driver.Frame();
    EXPECT_EQ(gauge->writes, writes);

    Tween again = Tween::To(gauge, &Gauge::Fill, &Gauge::SetFill, 0.0f, 1.0f);
    driver.Frame();
    // From here the gauge pointer dangles, so the test checks the handle only; a tween that still
    // called the getter or setter would touch freed memory.
    DestroyImmediate(gauge->GetGameObject());  // the gauge is gone: no call may reach it
    driver.Frames(60);
    EXPECT_FALSE(again.IsActive());
}

TEST(TweenHandles, HandleOfAnEarlierEngineIsInert) {
    // Lives outside the inner scope so that the handle outlasts the engine that created its tween.
    Tween old;
    {
        Engine first;
        // A value tween accepts a null setter: it still runs and keeps time, with nothing to
        // report to.
        old = Tween::Value(0.0f, 1.0f, 5.0f, nullptr);
        EXPECT_TRUE(old.IsActive());
    }
    EXPECT_FALSE(old.IsActive()) << "no engine";
    Engine second;
    HeadlessDriver driver(second, 0.02f);
    float v = 0;
    Tween fresh = Tween::Value(0.0f, 1.0f, 1.0f, [&](float x) { v = x; });  // the same slot as `old`
    EXPECT_FALSE(old.IsActive());
    EXPECT_FALSE(old == fresh);
    // Calls through the stale handle must not reach the new tween, even though both use the same
    // slot; a handle that compared slots alone would kill or pause the wrong one.
    old.Kill();
    old.Pause();
    driver.Frames(5);
    EXPECT_TRUE(fresh.IsPlaying());
    EXPECT_GT(v, 0.0f);
}

// ---------------------------------------------------------------- shapes

using Shapes = TweenTest;

TEST_F(Shapes, PunchReturnsToTheStartValue) {
    Transform* t = MakeTransform();
    t->SetLocalScale(Vector3(2.0f));
    t->SetLocalEulerAngles({0, 0, 30});
    const Quaternion startRotation = t->LocalRotation();
    float peak = 0;
    // With one swing and a linear ease the peak falls at half time: 0.2 s is frame 10, where the
    // scale is 2 + 1.02 = 3.02. The callback records the largest sample, so a later overshoot
    // would also show.
    Tween::PunchScale(t, Vector3(1.02f), 0.4f, 1, 0.0f).SetEase(Ease::Linear).OnUpdate([&] {
        peak = std::max(peak, t->LocalScale().x);
    });
    Tween::PunchRotation(t, {0, 0, 15}, 0.5f, 10, 1.0f).SetRealtime();
    driver.Frames(10);  // the middle of the one-swing punch
    EXPECT_NEAR(t->LocalScale().x, 3.02f, 1e-3f);
    // 30 frames in all are 0.6 s, past the end of the 0.4 s scale punch and the 0.5 s rotation
    // punch.
    driver.Frames(20);
    EXPECT_NEAR(peak, 3.02f, 1e-3f);
    ExpectNear(t->LocalScale(), Vector3(2.0f));
    // Compares by angle because q and -q are the same rotation, which a component check would
    // miss.
    EXPECT_LT(AngleBetween(t->LocalRotation(), startRotation), 1e-3f);
}

TEST_F(Shapes, PunchWaveSwingsAndSettles) {
    // Two swings, full elasticity: out to +1, back to -0.5, home.
    Transform* t = MakeTransform();
    std::vector<float> xs;
    Tween::PunchPosition(t, {1, 0, 0}, 0.3f, 2, 1.0f).SetEase(Ease::Linear).OnUpdate([&] {
        xs.push_back(t->LocalPosition().x);
    });
    driver.Frames(20);
    // The tween lasts 15 frames and OnUpdate stops with it, so five of the 20 frames add no entry.
    // The fixed indices below need this size: entry 4 is the fifth frame, at 0.1 s.
    ASSERT_EQ(xs.size(), 15u);
    EXPECT_NEAR(xs[4], 1.0f, 1e-3f);   // 0.1 s
    EXPECT_NEAR(xs[9], -0.5f, 1e-3f);  // 0.2 s
    EXPECT_NEAR(xs.back(), 0.0f, 1e-5f);
}

TEST_F(Shapes, ShakeMovesAndEndsAtTheStartPosition) {
    // The parent is off the origin, so mixing up local and world position would show as an offset
    // of 5 in x.
    Transform* parent = MakeTransform("Rig", {5, 0, 0});
    Transform* cam = GameObject::Create("Cam", parent)->GetTransform();
    cam->SetLocalPosition({0, 2, -10});
    float farthest = 0;
    std::vector<Vector3> offsets;
    Tween tw = Tween::ShakePosition(cam, 0.5f, 1.0f, 10, 0.0f, true).OnUpdate([&] {
        Vector3 o = cam->LocalPosition() - Vector3(0, 2, -10);
        farthest = std::max(farthest, glm::length(o));
        offsets.push_back(o);
    });
    driver.Frames(30);
    EXPECT_FALSE(tw.IsActive());
    EXPECT_GT(farthest, 0.3f);
    // A strength of 1 bounds each axis separately, so the longest possible offset is the diagonal
    // (1, 1, 1), of length sqrt(3).
    EXPECT_LE(farthest, std::sqrt(3.0f) + 1e-4f);
    ExpectNear(cam->LocalPosition(), {0, 2, -10});
    // No randomness: every offset lies on one line through the start.
    const Vector3 dir = SafeNormalize(offsets[2]);
    // Offsets near zero have no meaningful direction and are skipped. The absolute value accepts
    // both sides of the line, since a shake swings forth and back.
    for (const Vector3& o : offsets)
        if (glm::length(o) > 1e-4f) {
            EXPECT_GT(std::fabs(glm::dot(SafeNormalize(o), dir)), 0.999f);
        }
}

TEST_F(Shapes, LinearPathRunsAtConstantSpeedThroughThePoints) {
    Transform* t = MakeTransform();
    // Lengths 3 and 4 (a 3-4-5 corner), then a zero-length repeat.
    Tween::Path(t, {{3, 0, 0}, {3, 4, 0}, {3, 4, 0}}, 0.7f).SetEase(Ease::Linear);
    driver.Frames(15);  // 0.3 s: 3 units, at the corner
    ExpectNear(t->Position(), {3, 0, 0});
    driver.Frames(10);  // 0.5 s: 5 units
    // Five units along the path are the first leg of 3 plus 2 of the second. Speed is 7 units in
    // 0.7 s, whatever the length of each leg.
    ExpectNear(t->Position(), {3, 2, 0});
    // The repeated last point adds a leg of length 0, which must take no time and must not disturb
    // the end position.
    driver.Frames(10);
    ExpectNear(t->Position(), {3, 4, 0});

    // Local path in the parent's space, in 3D, through a lifted midpoint.
    Transform* parent = MakeTransform("P", {0, 0, 10});
    Transform* item = GameObject::Create("Item", parent)->GetTransform();
    Tween::LocalPath(item, {{0, 0, 0}, {1, 1.5f, 1}, {2, 0, 2}}, 0.3f, {PathType::Linear, 10});
    // 15 frames are exactly 0.3 s, so only the end is checked and the default ease plays no part.
    // The local end (2, 0, 2) under a parent at z = 10 is (2, 0, 12) in the world.
    driver.Frames(15);
    ExpectNear(item->Position(), {2, 0, 12});
}

TEST_F(Shapes, CurvedPathPassesThroughItsPoints) {
    Transform* t = MakeTransform();
    bool passed = false;
    Tween::Path(t, {{2, 2, 0}, {4, 0, 0}}, 1.0f, {PathType::CatmullRom, 20}).SetEase(Ease::Linear).OnUpdate([&] {
        // Tests for nearness on some frame, because the curve is only seen at frame steps and need
        // not land exactly on the point.
        if (glm::length(t->Position() - Vector3(2, 2, 0)) < 0.1f) passed = true;
    });
    driver.Frames(50);
    EXPECT_TRUE(passed);
    ExpectNear(t->Position(), {4, 0, 0});
}

TEST_F(Shapes, RotateTakesTheShortestWayAndRotateByAddsAboutAWorldAxis) {
    Transform* needle = MakeTransform("Needle");
    needle->SetEulerAngles({0, 0, -1});
    Tween::Rotate(needle, {0, 0, -179}, 1.0f).SetEase(Ease::Linear);
    driver.Frames(25);
    // From -1 to -179 the short way is 178 degrees and the long way 182. Half of the short way is
    // -90, which EulerAngles reports as 270; the end, -179, reads as 181.
    EXPECT_NEAR(needle->EulerAngles().z, 270.0f, 0.05f) << "through -90, not through 180";
    driver.Frames(25);
    EXPECT_NEAR(needle->EulerAngles().z, 181.0f, 0.05f);

    Transform* ladle = MakeTransform("Ladle");
    // Turned by 90 degrees first, so that the object's own right axis differs from the world's and
    // a rotation about the wrong one would fail.
    ladle->SetEulerAngles({0, 90, 0});
    const Quaternion start = ladle->Rotation();
    Tween::RotateBy(ladle, Vec3::Right, -115.0f, 0.6f);
    driver.Frames(30);
    // The turn multiplies from the left, which applies it in world space after the start rotation.
    EXPECT_LT(AngleBetween(ladle->Rotation(), AngleAxis(-115.0f, Vec3::Right) * start), 0.05f);
}

TEST_F(Shapes, IntegerValueTweenRoundsAndReportsEveryStep) {
    std::vector<int> ranks;
    Tween::Value(100, 90, 1.0f, [&](int r) {
        // Stores a value only when it changes. The tween falls 10 in 50 frames, or 0.2 per frame,
        // so each integer is reported for several frames and none can be skipped.
        if (ranks.empty() || ranks.back() != r) ranks.push_back(r);
    }).SetEase(Ease::Linear);
    driver.Frames(50);
    std::vector<int> expected;
    for (int r = 100; r >= 90; --r) expected.push_back(r);
    EXPECT_EQ(ranks, expected);
}

TEST_F(Shapes, GenericColourAlphaAndAxisTweens) {
    Color c{1, 0, 0, 1};
    Vector2 anchored{10, 20};
    Tween::To([&] { return c; }, [&](const Color& v) { c = v; }, Color{0, 0, 1, 1}, 1.0f).SetEase(Ease::Linear);
    Vector2 size{100, 50};
    // The index 0 selects x: it goes from 10 to -90 and is at -40 halfway, while y must come back
    // as the 20 it was.
    Tween::ToAxis([&] { return anchored; }, [&](const Vector2& v) { anchored = v; }, 0, -90.0f, 1.0f)
        .SetEase(Ease::Linear);
    Tween::To([&] { return size; }, [&](const Vector2& v) { size = v; }, Vector2{120, 50}, 1.0f).SetEase(Ease::Linear);
    Color text{1, 1, 1, 0};
    Tween::Fade([&] { return text; }, [&](const Color& v) { text = v; }, 1.0f, 0.5f).SetEase(Ease::Linear);
    driver.Frames(25);
    EXPECT_NEAR(c.r, 0.5f, 1e-4f);
    EXPECT_NEAR(c.b, 0.5f, 1e-4f);
    EXPECT_NEAR(anchored.x, -40.0f, 1e-3f);
    EXPECT_EQ(anchored.y, 20.0f);
    EXPECT_NEAR(size.x, 110.0f, 1e-3f);
    // The fade takes 0.5 s, so at frame 25 it is finished while the other three are halfway. It
    // changes alpha alone and leaves the colour channels as they were.
    EXPECT_EQ(text.a, 1.0f);
    EXPECT_EQ(text.r, 1.0f);
}

// ---------------------------------------------------------------- callbacks

using Callbacks = TweenTest;

TEST_F(Callbacks, CreatingAndKillingTweensInsideCallbacksIsSafe) {
    Transform* needle = MakeTransform();
    int swings = 0;
    // An endless chain of two tweens, each started by the other's completion.
    std::function<void()> forward, backward;
    // Holds whichever tween of the chain is running, so the test can stop the chain from outside.
    Tween current;
    forward = [&] {
        current = Tween::MoveX(needle, 1.0f, 0.1f).OnComplete([&] {
            ++swings;
            backward();
        });
    };
    backward = [&] {
        current = Tween::MoveX(needle, 0.0f, 0.1f).OnComplete([&] {
            ++swings;
            forward();
        });
    };
    // A swing is 0.1 s, or 5 frames, so 20 frames hold about four. The check below asks for three,
    // leaving room for a frame lost at each handover.
    forward();
    // Many tweens made from one callback (the storage grows mid-update), one killing itself.
    std::vector<Tween> burst;
    Tween::Value(0.0f, 1.0f, 0.05f, nullptr).OnComplete([&] {
        for (int i = 0; i < 600; ++i) burst.push_back(Tween::Value(0.0f, 1.0f, 0.1f, nullptr));
    });
    Tween self;
    // The handle is assigned before a frame runs, so the callback already finds the right tween in
    // it, and the kill happens while that same tween is being updated.
    self = Tween::Value(0.0f, 1.0f, 1.0f, nullptr).OnUpdate([&] { self.Kill(); });
    driver.Frames(20);
    EXPECT_GE(swings, 3);
    EXPECT_FALSE(self.IsActive());
    ASSERT_EQ(burst.size(), 600u);
    EXPECT_FALSE(burst.front().IsActive()) << "the burst ran its 0.1 s";
    current.Kill();  // stop the chain: its completion never runs
    const int before = swings;
    driver.Frames(20);
    EXPECT_EQ(swings, before);
    // Counts everything the test made: the chain, the burst of 600, the tween that started it and
    // the one that killed itself.
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(Callbacks, KillAllInsideACompletionEndsTheOthers) {
    int completes = 0;
    Tween::Value(0.0f, 1.0f, 0.1f, nullptr).OnComplete([&] {
        ++completes;
        // Runs in the middle of an update and with the calling tween among the active ones; the
        // count below shows that it still completes only once.
        Tween::KillAll();
    });
    Tween other = Tween::Value(0.0f, 1.0f, 1.0f, nullptr).OnComplete([&] { ++completes; });
    // 0.2 s is past the end of the first tween but far from the end of the second, whose
    // completion must not run when it is killed.
    driver.Frames(10);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(other.IsActive());
}

TEST_F(Callbacks, AThrowingCallbackIsLoggedAndTheUpdateGoesOn) {
    // The test needs the exception to be logged and the frame to continue, so strict mode is
    // turned off first.
    engine.SetStrict(false);
    LogCapture log;
    Transform* t = MakeTransform();
    Tween::Value(0.0f, 1.0f, 0.1f, nullptr).OnComplete([] { throw std::runtime_error("boom"); });
    // Created after the throwing tween and still running when that one fails at 0.1 s, so reaching
    // its end at 0.2 s shows that the update carried on.
    Tween::MoveX(t, 1.0f, 0.2f);
    driver.Frames(15);
    EXPECT_TRUE(log.Contains("Exception in tween callback OnComplete: boom")) << log.Text();
    EXPECT_NEAR(t->Position().x, 1.0f, 1e-5f);
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(Callbacks, AThrowingSetterEndsItsTweenOnly) {
    engine.SetStrict(false);
    LogCapture log;
    Transform* t = MakeTransform();
    // The value type is given explicitly because it cannot be deduced from lambdas. The setter
    // accepts values up to 0.5, so the tween fails around its halfway point.
    Tween bad = Tween::To<float>([] { return 0.0f; }, [](const float& v) {
        if (v > 0.5f) throw std::runtime_error("no such property");
    }, 1.0f, 1.0f).SetEase(Ease::Linear);
    Tween::MoveX(t, 1.0f, 1.0f);
    driver.Frames(50);
    // About half of the frames are still to come when the setter first throws, so a count of one
    // shows that the tween was killed and not tried again.
    EXPECT_EQ(log.Count("Exception in tween update: no such property; the tween is killed"), 1) << log.Text();
    EXPECT_FALSE(bad.IsActive());
    EXPECT_NEAR(t->Position().x, 1.0f, 1e-5f);
}

// Each loop is two frames, so four frames finish the tween and the fifth shows that nothing
// follows the kill. At the inner loop boundary the step comes before that frame's update, while at
// the final end the update comes first.
TEST_F(Callbacks, OrderWithinOneTween) {
    std::vector<std::string> order;
    Tween::Value(0.0f, 1.0f, 0.04f, [&](float) { order.push_back("value"); })
        .SetLoops(2)
        .OnStart([&] { order.push_back("start"); })
        .OnUpdate([&] { order.push_back("update"); })
        .OnStepComplete([&] { order.push_back("step"); })
        .OnComplete([&] { order.push_back("complete"); })
        .OnKill([&] { order.push_back("kill"); });
    driver.Frames(5);
    const std::vector<std::string> expected = {
        "start", "value", "update",                                           // 0.02
        "value", "step", "value", "update",                                   // 0.04: loop end, loop 2 at 0
        "value", "update",                                                    // 0.06
        "value", "update", "step", "complete", "kill"};                       // 0.08
    EXPECT_EQ(order, expected);
}

} // namespace
