/*
 * Checks how sequences place tweens, intervals and callbacks on one timeline, and how they loop,
 * pause, end and nest. Each test builds a sequence and steps the fixture's driver by a number of
 * frames, 0.02 s each, then compares transforms or recorded events with values worked out by hand.
 * Linear easing is used wherever a value is read in mid-flight. Misuse, such as adding a started
 * tween, is checked through the captured log and through the sequence staying unchanged.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenFixture.h"

using namespace engine;
using namespace tweentest;

namespace {

using Sequences = TweenTest;

// The timeline is x 0-0.5, y 0-0.25, scale 0.1-0.2, z 0.5-1.0, then an empty stretch to 1.2.
// Insert places the scale at an absolute time and does not move the point where the next append
// goes.
TEST_F(Sequences, AppendJoinInsertIntervalAndCallbacksPlaceOnOneTimeline) {
    Transform* t = MakeTransform();
    std::vector<std::string> events;
    // Stamps each event with the time in hundredths of a second; adding 0.5 rounds, so 0.26 s
    // cannot become 25 through float error.
    auto note = [&](std::string what) { events.push_back(what + "@" + std::to_string(int(Time::time() * 100 + 0.5f))); };
    Sequence s = Sequence::Create();
    s.Append(Tween::MoveX(t, 1.0f, 0.5f).SetEase(Ease::Linear).OnComplete([&] { note("x"); }))
        .Join(Tween::MoveY(t, 1.0f, 0.25f).SetEase(Ease::Linear).OnComplete([&] { note("y"); }))
        .Append(Tween::MoveZ(t, 1.0f, 0.5f).SetEase(Ease::Linear).OnComplete([&] { note("z"); }))
        .Insert(0.1f, Tween::Scale(t, 2.0f, 0.1f).SetEase(Ease::Linear))
        .AppendInterval(0.2f)
        .AppendCallback([&] { note("callback"); })
        .InsertCallback(0.0f, [&] { note("first"); });
    s.OnComplete([&] { note("sequence"); });
    EXPECT_NEAR(s.Duration(), 1.2f, 1e-5f);

    driver.Frames(5);  // 0.1 s: the inserted scale starts now
    ExpectNear(t->LocalScale(), Vector3(1.0f));
    driver.Frames(5);  // 0.2 s
    // x has done 0.2 of 0.5 s (0.4), y 0.2 of 0.25 s (0.8).
    ExpectNear(t->Position(), {0.4f, 0.8f, 0});
    ExpectNear(t->LocalScale(), Vector3(2.0f));
    driver.Frames(15);  // 0.5 s
    ExpectNear(t->Position(), {1, 1, 0});
    driver.Frames(10);  // 0.7 s
    ExpectNear(t->Position(), {1, 1, 0.4f});
    driver.Frames(25);  // 1.2 s
    EXPECT_FALSE(s.IsActive());
    // Events carry the time of the frame that reaches them: the callback at 0 runs in the first
    // frame (2), and y, due at 0.25 s, in the frame that ends at 0.26 s. At 1.2 s the placed
    // callback comes before the sequence's own completion.
    const std::vector<std::string> expected = {"first@2", "y@26", "x@50", "z@100", "callback@120", "sequence@120"};
    EXPECT_EQ(events, expected);
}

// A thrown stack node: X and Z together over 0.5 s, a hop up and, from the
// hop's own completion, down again outside the sequence.
TEST_F(Sequences, JoinedMovesWithAHopEndTogether) {
    Transform* node = MakeTransform("Node", {0, 1, 0});
    bool landed = false;
    float landedAt = -1;
    Sequence s = Sequence::Create();
    s.Append(Tween::MoveX(node, -3.0f, 0.5f).SetEase(Ease::InOutSine))
        .Join(Tween::MoveZ(node, 22.0f, 0.5f).SetEase(Ease::InOutSine))
        .Join(Tween::LocalMoveY(node, 4.0f, 0.25f).SetRelative().OnComplete([node] {
            // Started from within a completion callback, this tween is independent of the
            // sequence, whose length stays 0.5 s.
            Tween::LocalMoveY(node, -4.0f, 0.25f).SetRelative();
        }));
    s.OnComplete([&] {
        landed = true;
        landedAt = Time::time();
    });
    // 0.26 s: the hop has added its 4 to the starting height of 1, and the way down has not moved
    // the node yet.
    driver.Frames(13);
    EXPECT_NEAR(node->Position().y, 5.0f, 1e-4f);
    // 0.56 s in all leaves the second hop, begun at 0.26 s, its full 0.25 s.
    driver.Frames(15);
    EXPECT_TRUE(landed);
    EXPECT_NEAR(landedAt, 0.5f, 1e-4f);
    ExpectNear(node->Position(), {-3, 1, 22}, 1e-3f);
}

TEST_F(Sequences, RestartLoopsReplayFromTheStartAndYoyoLoopsPlayBackwards) {
    // A pulse: up to 2, then down to 0.5, again and again.
    Transform* pulse = MakeTransform("Pulse");
    // Each loop begins again at scale 1, not at the 0.5 where the last one ended; otherwise the
    // two readings below would differ.
    Sequence s = Sequence::Create();
    s.Append(Tween::Scale(pulse, {2, 2, 0}, 0.5f).SetEase(Ease::Linear))
        .Append(Tween::Scale(pulse, {0.5f, 0.5f, 0}, 0.5f).SetEase(Ease::Linear));
    s.SetLoops(1000);
    driver.Frames(13);  // 0.26 s
    const Vector3 early = pulse->LocalScale();
    // 0.26 of 0.5 s is 0.52 of the way: from 1 to 2 gives 1.52, from 1 to 0 gives 0.48.
    ExpectNear(early, {1.52f, 1.52f, 0.48f});
    driver.Frames(50);  // 1.26 s: the same point of the second loop
    ExpectNear(pulse->LocalScale(), early);
    EXPECT_EQ(s.CompletedLoops(), 1);

    Transform* swing = MakeTransform("Swing");
    Sequence y = Sequence::Create();
    y.Append(Tween::MoveX(swing, 1.0f, 0.5f).SetEase(Ease::Linear))
        .Append(Tween::MoveY(swing, 1.0f, 0.5f).SetEase(Ease::Linear));
    y.SetLoops(2, LoopType::Yoyo);
    driver.Frames(75);  // 1.5 s: halfway back
    // The backward loop has undone the y move and is about to undo the x move.
    ExpectNear(swing->Position(), {1, 0, 0});
    driver.Frames(15);  // 1.8 s
    // 0.3 s into the reversed x move: 1 - 0.3 / 0.5 = 0.4.
    ExpectNear(swing->Position(), {0.4f, 0, 0});
    driver.Frames(10);
    ExpectNear(swing->Position(), {0, 0, 0});
    EXPECT_FALSE(y.IsActive());
}

// Three loops of 0.1 s take 15 frames; the five extra ones would reveal a callback that runs too
// often. The callbacks sit on the very edges of the loop, where one could easily be skipped or
// doubled.
TEST_F(Sequences, ChildCallbacksAndPlacedCallbacksRunOncePerLoop) {
    int childCompletes = 0, starts = 0, ends = 0;
    Sequence s = Sequence::Create();
    s.AppendCallback([&] { ++starts; })
        .Append(Tween::Value(0.0f, 1.0f, 0.1f, nullptr).OnComplete([&] { ++childCompletes; }))
        .AppendCallback([&] { ++ends; });
    s.SetLoops(3);
    driver.Frames(20);
    EXPECT_EQ(starts, 3);
    EXPECT_EQ(childCompletes, 3);
    EXPECT_EQ(ends, 3);
}

TEST_F(Sequences, KillEndsTheChildrenAndCompleteRunsThemToTheEnd) {
    Transform* a = MakeTransform("A");
    int completes = 0, kills = 0;
    // The counters tell the two endings apart: killing the sequence must run the child's kill
    // callback once and its completion not at all.
    Tween child = Tween::MoveX(a, 1.0f, 1.0f).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
    Sequence s = Sequence::Create();
    s.Append(child);
    driver.Frames(10);
    EXPECT_TRUE(child.IsPlaying());
    s.Pause();
    EXPECT_FALSE(child.IsPlaying()) << "a child plays with its sequence";
    s.Kill();
    EXPECT_FALSE(child.IsActive());
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(kills, 1);

    Transform* b = MakeTransform("B");
    std::vector<std::string> order;
    Sequence c = Sequence::Create();
    c.Append(Tween::MoveX(b, 1.0f, 1.0f).OnComplete([&] { order.push_back("x"); }))
        .AppendCallback([&] { order.push_back("callback"); })
        .Append(Tween::MoveY(b, 1.0f, 1.0f).OnComplete([&] { order.push_back("y"); }));
    c.OnComplete([&] { order.push_back("sequence"); });
    // Without a single frame run, both moves still reach their end values and the callbacks fire
    // in timeline order.
    c.Complete();  // before it ever ran
    ExpectNear(b->Position(), {1, 1, 0});
    EXPECT_EQ(order, (std::vector<std::string>{"x", "callback", "y", "sequence"}));
}

TEST_F(Sequences, ChildrenAreDrivenOnlyThroughTheirSequence) {
    LogCapture log;
    Transform* t = MakeTransform();
    Tween child = Tween::MoveX(t, 1.0f, 0.5f).SetEase(Ease::Linear);
    Sequence s = Sequence::Create();
    s.Append(child);
    // All three calls must leave the child as it is and only write to the log.
    child.Pause();
    child.Kill();
    child.Complete();
    EXPECT_TRUE(log.Contains("inside a sequence is ignored"));
    EXPECT_EQ(Tween::KillTarget(t), 0) << "kill by target leaves sequence children alone";
    EXPECT_EQ(Tween::ActiveCount(), 1) << "only the sequence is top-level";
    // 25 frames are exactly 0.5 s, so the child ends on time in spite of the calls above.
    driver.Frames(25);
    EXPECT_NEAR(t->Position().x, 1.0f, 1e-4f);
    EXPECT_FALSE(child.IsActive());
}

TEST_F(Sequences, RefusesStartedTweensEndlessChildrenPlayOneLoop) {
    LogCapture log;
    Transform* t = MakeTransform();
    Tween running = Tween::MoveX(t, 1.0f, 1.0f);
    // One frame is enough for the tween to count as started, which bars it from a sequence.
    driver.Frame();
    Sequence s = Sequence::Create();
    s.Append(running);
    EXPECT_TRUE(log.Contains("already started"));
    EXPECT_EQ(s.Duration(), 0.0f);
    // The refused tween still runs on its own, so it is ended here.
    running.Kill();

    float v = 0;
    s.Append(Tween::Value(0.0f, 1.0f, 0.2f, [&](float x) { v = x; }).SetLoops(-1).SetEase(Ease::Linear));
    EXPECT_TRUE(log.Contains("endless tween inside a sequence plays one loop"));
    EXPECT_NEAR(s.Duration(), 0.2f, 1e-6f);
    s.Append(s);  // itself
    EXPECT_TRUE(log.Contains("cannot contain itself"));
    driver.Frames(2);
    s.Append(Tween::Value(0.0f, 1.0f, 0.2f, nullptr));
    EXPECT_TRUE(log.Contains("the sequence has already started"));
    // 12 frames make 0.24 s, past the 0.2 s of the one accepted child. Had the late append been
    // taken, the sequence would last 0.4 s and still be active.
    driver.Frames(10);
    EXPECT_EQ(v, 1.0f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(Sequences, AChildWhoseTargetIsDestroyedIsSkippedAndTheRestPlays) {
    LogCapture log;
    Transform* doomed = MakeTransform("Doomed");
    Transform* kept = MakeTransform("Kept");
    bool done = false;
    Sequence s = Sequence::Create();
    s.Append(Tween::MoveX(doomed, 1.0f, 0.4f)).Join(Tween::MoveX(kept, 1.0f, 0.4f)).OnComplete([&] { done = true; });
    driver.Frames(5);
    // Destroyed 0.1 s into a 0.4 s move, while its tween is running.
    DestroyImmediate(doomed->GetGameObject());
    driver.Frames(20);
    EXPECT_TRUE(done);
    EXPECT_NEAR(kept->Position().x, 1.0f, 1e-5f);
    // Skipping the lost target is normal behaviour and must not log anything.
    EXPECT_TRUE(log.Text().empty()) << log.Text();
}

TEST_F(Sequences, NestedSequenceWithDelayAndRealtime) {
    Transform* t = MakeTransform();
    Sequence inner = Sequence::Create();
    inner.Append(Tween::MoveX(t, 1.0f, 0.2f).SetEase(Ease::Linear)).Append(Tween::MoveX(t, 0.0f, 0.2f).SetEase(Ease::Linear));
    Sequence outer = Sequence::Create();
    outer.AppendInterval(0.1f).Append(inner).Append(Tween::MoveY(t, 1.0f, 0.2f).SetEase(Ease::Linear));
    outer.SetDelay(0.1f).SetRealtime();
    // 0.1 + 0.4 + 0.2: the delay is not part of the duration.
    EXPECT_NEAR(outer.Duration(), 0.7f, 1e-5f);
    // Scaled time stands still from here, so only a sequence on real time can advance.
    Time::SetTimeScale(0.0f);
    driver.Frames(20);  // 0.4 s: 0.2 into the inner sequence
    // 0.4 s less 0.1 delay and 0.1 interval puts the inner sequence at its turning point, x = 1.
    ExpectNear(t->Position(), {1, 0, 0});
    driver.Frames(15);  // 0.7 s: the inner one is done, the last move half way
    // 0.6 s after the delay, the y move that began at 0.5 has done 0.1 of its 0.2 s.
    ExpectNear(t->Position(), {0, 0.5f, 0});
    driver.Frames(5);
    EXPECT_FALSE(outer.IsActive());
}

} // namespace
