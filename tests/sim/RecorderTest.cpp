// The recorder rebuilds each frame's raw input from what it did: played into
// a fresh engine, the events give every frame the same fingers, pointer,
// buttons and keys, and the frames the same lengths.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/Core.h"
#include "game/sim/ReplayPlayer.h"
#include "game/sim/ReplayRecorder.h"

using namespace engine;
using namespace Popcorn::Sim;

namespace {

// The input state of one frame as the test compares it. The defaulted equality goes member by
// member with exact floats, so a pointer that is off by a rounding error already makes two frames
// differ.
struct InputSnapshot {
    std::vector<std::tuple<int, bool, Vector2, Vector2>> fingers;  // index, down, start, position
    Vector2 mouse{0};
    std::array<bool, 3> button{}, buttonDown{}, buttonUp{};
    bool keyA = false, keyADown = false, keyAUp = false;
    std::vector<int> downs, ups;  // finger events delivered this frame
    bool operator==(const InputSnapshot&) const = default;
};

// Snapshots the input after every frame, with the finger events it delivered.
class Watcher {
public:
    // The finger callbacks collect indices while a frame runs, and the FrameEnd hook stores them
    // with the state at the end of that frame. All three lambdas capture this, so a Watcher must
    // not be moved and must live as long as frames are ticked.
    Watcher() {
        Input::OnFingerDown().Add([this](const Finger& f) { m_Downs.push_back(f.index); });
        Input::OnFingerUp().Add([this](const Finger& f) { m_Ups.push_back(f.index); });
        Engine::Get().AddHook(EnginePhase::FrameEnd, [this](float) {
            const InputState& in = Engine::Get().InputData();
            InputSnapshot s;
            // Walks the slots in the engine's own order, so a playback that holds the same fingers
            // in another order also counts as different.
            for (int slot : in.order) {
                const Finger& f = in.fingers[size_t(slot)];
                s.fingers.push_back({f.index, f.isDown, f.startScreenPosition, f.screenPosition});
            }
            s.mouse = in.mousePosition;
            s.button = in.button;
            s.buttonDown = in.buttonDown;
            s.buttonUp = in.buttonUp;
            s.keyA = in.key[size_t(KeyCode::A)];
            s.keyADown = in.keyDown[size_t(KeyCode::A)];
            s.keyAUp = in.keyUp[size_t(KeyCode::A)];
            // Moving hands the lists to the snapshot but leaves the members in an unspecified
            // state; the clear calls below make sure the next frame starts with empty ones.
            s.downs = std::move(m_Downs);
            s.ups = std::move(m_Ups);
            m_Downs.clear();
            m_Ups.clear();
            frames.push_back(s);
        });
    }
    std::vector<InputSnapshot> frames;

private:
    std::vector<int> m_Downs, m_Ups;
};

// Before each frame i, script[i] queues that frame's raw input.
const std::vector<std::function<void()>> SCRIPT = {
    [] { InputFeed::Pointer(0, PointerPhase::Down, {10, 20}); },
    [] {
        InputFeed::Pointer(0, PointerPhase::Move, {12, 22});
        InputFeed::Pointer(0, PointerPhase::Move, {15, 25});  // only the last position shows
        InputFeed::Pointer(1, PointerPhase::Down, {100, 100});
    },
    [] {},  // nothing happens: nothing recorded
    [] {
        InputFeed::Pointer(0, PointerPhase::Up, {16, 26});
        InputFeed::Key(KeyCode::A, true);
    },
    [] {
        InputFeed::Pointer(2, PointerPhase::Down, {300, 40});  // a tap inside one frame
        InputFeed::Pointer(2, PointerPhase::Move, {302, 41});
        InputFeed::Pointer(2, PointerPhase::Up, {303, 42});
        // A is held since the frame before, so it ends this frame held again. A recorder that
        // compared only the state at frame ends would miss this release and press.
        InputFeed::Key(KeyCode::A, false);
        InputFeed::Key(KeyCode::A, true);
    },
    [] {
        InputFeed::Pointer(0, PointerPhase::Move, {50, 60});  // the mouse moving with no button held
        InputFeed::MouseButton(1, true, {50, 60});
        InputFeed::Pointer(1, PointerPhase::Move, {110, 90});
    },
    [] {
        // Button 1 was pressed in the frame before. It is released, pressed and released again
        // here, so a whole click lies between two frame ends.
        InputFeed::MouseButton(1, false, {50, 60});
        InputFeed::MouseButton(1, true, {50, 60});
        InputFeed::MouseButton(1, false, {50, 60});
        InputFeed::Key(KeyCode::A, false);
    },
    [] { InputFeed::ReleaseAll(); },
    [] { Screen::SetSize(1080, 1920, 320); },
};
// One length for each script entry, nine in all. They are uneven, so they cannot collapse into a
// single fixed length, and they include a long frame of 0.5 and one of zero length.
const float LENGTHS[] = {0.016f, 0.017f, 0.5f, 0.0f, 0.033f, 0.016f, 0.02f, 0.018f, 0.016f};

TEST(RecorderTest, PlayedBackInputGivesEveryFrameTheSameState) {
    Replay replay;
    std::vector<InputSnapshot> recorded;
    {
        // The inner block destroys the recording engine before the playback engine is built, as
        // Engine::Get() reaches only one. What the comparison needs is copied out first.
        Engine engine;
        Screen::SetSize(720, 1280);
        Watcher watcher;
        ReplayRecorder recorder;
        recorder.Start({.seed = 5, .scene = "Game", .level = 0, .kernels = 0, .bot = ""});
        for (size_t i = 0; i < SCRIPT.size(); ++i) {
            // The input is queued before the tick, so the frame that starts next is the one that
            // sees it.
            SCRIPT[i]();
            engine.Tick(LENGTHS[i]);
        }
        recorder.Stop();
        replay = recorder.Data();
        recorded = watcher.frames;
    }
    ASSERT_EQ(replay.frames, int64_t(SCRIPT.size()));
    ASSERT_EQ(replay.fixedFrame, 0.0f);
    // Replay frames count from 1: frame 1 has LENGTHS[0].
    for (size_t i = 0; i < SCRIPT.size(); ++i) EXPECT_EQ(replay.FrameLength(int64_t(i + 1)), LENGTHS[i]) << i;
    for (const ReplayEvent& e : replay.input) EXPECT_NE(e.frame, 3) << "frame 3 had no input";

    Engine engine;
    // Playback starts at the size the recording started with, so the 1080 checked at the end can
    // only come from the recorded screen event.
    Screen::SetSize(720, 1280);
    Watcher watcher;
    // The position in the event list, kept from frame to frame so that each event is fed once and
    // in order.
    size_t next = 0;
    for (int64_t frame = 1; frame <= replay.frames; ++frame) {
        FeedFrameInput(replay, frame, next);
        engine.Tick(replay.FrameLength(frame));
    }
    ASSERT_EQ(watcher.frames.size(), recorded.size());
    for (size_t i = 0; i < recorded.size(); ++i) EXPECT_TRUE(watcher.frames[i] == recorded[i]) << "frame " << i + 1;
    EXPECT_EQ(Screen::Width(), 1080);
    EXPECT_EQ(Screen::Dpi(), 320.0f);
    // Adds the float lengths as doubles, as the clock does, to about 0.636 seconds. The 0.5 frame
    // counts in full here.
    EXPECT_DOUBLE_EQ(Time::RealtimeAsDouble(), [] {
        double t = 0;
        for (float l : LENGTHS) t += l;
        return t;
    }());
}

TEST(RecorderTest, EqualFrameLengthsAreStoredOnceAndStartSeedsTheRandomNumbers) {
    Engine engine;
    HeadlessDriver driver(engine, 0.02f);
    ReplayRecorder recorder;
    recorder.Start({.seed = 99, .scene = "Game", .level = 0, .kernels = 0, .bot = ""});
    // Drawn right after Start, before a frame can use up random numbers, so it must equal the
    // first value after seeding with 99 by hand.
    const float first = Random::Value();
    driver.Frames(65);
    recorder.Stop();
    EXPECT_EQ(recorder.Data().fixedFrame, 0.02f);
    EXPECT_TRUE(recorder.Data().frameLengths.empty());
    // A state hash is taken every 30th frame: 65 frames give those at 30 and 60, and the next
    // would come at 90.
    ASSERT_EQ(recorder.Data().hashes.size(), 2u);
    EXPECT_EQ(recorder.Data().hashes[1].frame, 60);
    Random::InitState(99);
    EXPECT_EQ(Random::Value(), first);
}

} // namespace
