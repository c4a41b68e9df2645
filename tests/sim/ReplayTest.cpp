// Recorded levels play back headless to the same result and tray counts,
// frame for frame; a replay whose input was changed reports the first frame
// whose state hash differs.
#include <gtest/gtest.h>

#include "TestAssets.h"
#include "engine/assets/Assets.h"
#include "game/sim/LevelRun.h"
#include "game/popcorn/CornMaster.h"
#include "game/sim/ReplayPlayer.h"
#include "game/sim/ReplayRecorder.h"
#include "game/sim/SimSession.h"

using namespace Popcorn;
using namespace Popcorn::Sim;

namespace {

struct Recorded {
    LevelReport report;
    Replay replay;
};

Recorded Record(Autopilot::Style bot, const TempFolder& folder) {
    RunOptions o;
    o.level = 1;
    o.bot = bot;
    o.seed = 11;
    o.maxSeconds = 60;
    o.recordTo = folder.Path() / "level1.replay";
    Recorded r;
    r.report = RunLevel(o);
    r.replay = Replay::Load(o.recordTo);
    return r;
}

void ExpectSamePlay(const Recorded& rec) {
    EXPECT_EQ(rec.replay.outcome.result, rec.report.result);
    ASSERT_EQ(rec.replay.outcome.trays.size(), rec.report.trays.size());
    EXPECT_GT(rec.replay.hashes.size(), 20u);

    // Every 30th frame's state hash (tray counts among it) and the end.
    PlaybackResult r = PlayReplay(rec.replay);
    EXPECT_EQ(r.divergedAt, 0) << "diverged at frame " << r.divergedAt;
    EXPECT_EQ(r.hashesChecked, int(rec.replay.hashes.size()));
    EXPECT_EQ(r.frames, rec.replay.frames);
    EXPECT_EQ(r.outcome.result, rec.report.result);
    for (size_t i = 0; i < rec.report.trays.size(); ++i)
        EXPECT_EQ(r.outcome.trays[i].first, rec.report.trays[i].popped) << "tray " << i + 1;
    EXPECT_EQ(r.outcome.frame, rec.replay.outcome.frame);
    EXPECT_TRUE(r.Matches());
}

class ReplayTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SetStderrLevel(engine::LogLevel::Warning); }
    simtest::TestAssets assets;
};

TEST_F(ReplayTest, ARecordedWinPlaysBackTheSame) {
    TempFolder folder;
    Recorded rec = Record(Autopilot::Style::Skilled, folder);
    ASSERT_EQ(rec.report.result, "win");
    ExpectSamePlay(rec);
}

TEST_F(ReplayTest, ARecordedLossPlaysBackTheSameAndAChangedOneSaysWhereItDiverged) {
    TempFolder folder;
    Recorded rec = Record(Autopilot::Style::Idle, folder);
    ASSERT_EQ(rec.report.result, "lose");
    ExpectSamePlay(rec);

    // The same session with a dip added at frame 200: everything up to the
    // hash at frame 180 still matches, the one at 210 does not.
    Replay changed = rec.replay;
    auto at = std::find_if(changed.input.begin(), changed.input.end(), [](const ReplayEvent& e) { return e.frame > 200; });
    ReplayEvent down{.frame = 200, .kind = ReplayEvent::Kind::Pointer, .id = 0, .phase = engine::PointerPhase::Down,
                     .down = false, .position = SimSession::TOUCH};
    ReplayEvent up = down;
    up.frame = 260;
    up.phase = engine::PointerPhase::Up;
    at = changed.input.insert(at, down);
    changed.input.insert(at + 1, up);
    PlaybackOptions po;
    po.stopAtDivergence = true;
    PlaybackResult r = PlayReplay(changed, po);
    EXPECT_EQ(r.divergedAt, 210);
    EXPECT_NE(r.expectedHash, r.actualHash);
    EXPECT_FALSE(r.Matches());
}

TEST_F(ReplayTest, AWindowLikeSessionOnTheRealClockReplaysWithItsOwnFrameLengths) {
    // Frames of uneven length, as a window's vsync gives them: some frames
    // run no fixed step, some two.
    ReplayRecorder recorder;
    {
        SimSession session;
        session.PrepareGame(1);
        recorder.Start({.seed = 23, .scene = "Game", .level = 1, .kernels = 0, .bot = "skilled"});
        session.LoadScene();
        const float lengths[] = {0.0166f, 0.0171f, 0.0159f, 0.0334f, 0.0167f, 0.009f};
        Autopilot pilot(Autopilot::Style::Skilled);
        session.GetEngine().Tick(lengths[0]);
        const bool tapped = session.Click("StartButton");  // frames of the driver's fixed length
        bool held = false, dipped = false;
        for (int frame = 0; frame < 700; ++frame) {
            const bool hold = pilot.WantsHold();
            if (hold != held) engine::InputFeed::Pointer(0, hold ? engine::PointerPhase::Down : engine::PointerPhase::Up,
                                                         SimSession::TOUCH);
            held = hold;
            session.GetEngine().Tick(lengths[frame % 6]);
            dipped |= CornMaster::Instance()->laddleDipTimer > 0;
        }
        EXPECT_TRUE(dipped);
        ASSERT_TRUE(tapped);
        recorder.Stop();
    }
    const Replay& replay = recorder.Data();
    EXPECT_EQ(replay.fixedFrame, 0.0f);
    EXPECT_GT(replay.frames, 700);  // the clicks ran frames of the fixed length too
    PlaybackResult r = PlayReplay(replay);
    EXPECT_EQ(r.divergedAt, 0) << "diverged at frame " << r.divergedAt;
    EXPECT_TRUE(r.Matches());
}

} // namespace
