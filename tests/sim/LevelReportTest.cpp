// What the level check says when a level breaks its rule, and the counts a
// level report gathers while a level plays.
#include <gtest/gtest.h>

#include "TestAssets.h"
#include "engine/assets/Assets.h"
#include "game/popcorn/CornMaster.h"
#include "game/sim/LevelRun.h"
#include "game/sim/ReportText.h"
#include "game/sim/SimSession.h"

using namespace Popcorn;
using namespace Popcorn::Sim;

namespace {

// Builds a level report of two trays with fixed totals, so each case varies only the bot, the
// result, the tray states and the second tray's count. The first tray has 420 of 150 in every
// report, even where its state is Failed, so the verdict's wording follows the state handed in
// here.
LevelReport TwoTrays(const std::string& bot, const std::string& result, TrayReport::State first, TrayReport::State second,
                     int secondPopped) {
    LevelReport r;
    r.level = 3;
    r.bot = bot;
    r.result = result;
    r.trays = {{"Tray150", 420, 150, first}, {"Tray100", secondPopped, 100, second}};
    r.kernels = 1020;
    r.popped = 412;
    r.debuffs = 1;
    r.thrown = 100;
    r.lostToDebuffs = 40;
    r.lostOther = 12;
    r.refillsUsed = 1;
    r.refillStations = 1;
    // 41.5 appears as "42 simulated seconds" in the timeout case below, so the verdict prints
    // whole seconds.
    r.simSeconds = 41.5f;
    return r;
}

TEST(LevelReportTest, TheVerdictNamesTheLevelAndTheTrayThatBrokeTheRule) {
    using S = TrayReport::State;
    struct Case {
        LevelReport report;
        std::string expect;
        std::vector<std::string> says;  // empty: no complaint
    } cases[] = {
        {TwoTrays("skilled", "win", S::Passed, S::Passed, 130), "win", {}},
        {TwoTrays("idle", "lose", S::Failed, S::NotReached, 0), "lose", {}},
        {TwoTrays("greedy", "lose", S::Passed, S::Passed, 130), "any", {}},
        {TwoTrays("skilled", "lose", S::Passed, S::Failed, 87), "win",
         {"level 3: the skilled bot was expected to win but the level ended as lose",
          "tray 2 of 2 (Tray100) got 87 of the 100 popped kernels it needs",
          "1 debuff(s) threw 100 out, 40 of them lost; 12 other kernel(s) lost", "1 of 1 refill(s) used"}},
        {TwoTrays("idle", "win", S::Passed, S::Passed, 130), "lose",
         {"expected to lose but the level ended as win", "tray 1 (Tray150) passed with 420/150",
          "tray 2 (Tray100) passed with 130/100"}},
        {TwoTrays("skilled", "timeout", S::Passed, S::NotReached, 0), "win",
         {"ended as timeout (no result after 42 simulated seconds)", "tray 2 (Tray100) was never reached"}},
    };
    for (const Case& c : cases) {
        // An empty verdict means the expectation held; "any" accepts the greedy bot's loss without
        // a complaint.
        const std::string why = Verdict(c.report, c.expect);
        if (c.says.empty()) {
            EXPECT_EQ(why, "") << c.report.bot << " " << c.report.result;
            continue;
        }
        // Each part is searched for on its own, so the text between the parts may change without
        // breaking the test.
        for (const std::string& part : c.says) EXPECT_NE(why.find(part), std::string::npos) << why << "\n  lacks: " << part;
    }
    // The table row marks the failed tray.
    EXPECT_NE(TableRow(cases[3].report).find("420/150 87/100!"), std::string::npos) << TableRow(cases[3].report);
    // JSON trays count from 0, so index 1 is the tray that the verdict calls tray 2.
    EXPECT_EQ(ReportJson(cases[3].report)["trays"][1]["state"], "failed");
}

TEST(LevelReportTest, ALadleHeldDownThroughAGateCountsTheDebuffAndTheKernelsItThrew) {
    simtest::TestAssets assets;
    engine::Log::SetStderrLevel(engine::LogLevel::Warning);
    SimSession session;
    session.LoadGame(2);  // oil, then a gate at 19 units
    ASSERT_TRUE(session.TapStart());
    LevelObserver observer;
    int framesAfterDebuff = -1;
    // framesAfterDebuff stays at -1 until the debuff is first seen, then counts up from 0. The
    // loop ends 150 frames later, which leaves thrown kernels time to land or get lost, or after
    // 1000 frames if no gate is met.
    for (int frame = 0; frame < 1000 && framesAfterDebuff < 150; ++frame) {
        session.Frame(true);  // never lets go: the dipped ladle meets the gate
        observer.AfterFrame();
        if (framesAfterDebuff >= 0) ++framesAfterDebuff;
        else if (CornMaster::Instance()->debuff) framesAfterDebuff = 0;
    }
    // Stops the test here, because the counts below say nothing if no debuff happened.
    ASSERT_GE(framesAfterDebuff, 0) << "the ladle never met the gate";
    LevelReport r;
    observer.Fill(r);
    EXPECT_EQ(r.debuffs, 1);
    EXPECT_GT(r.thrown, 0);
    // With exactly one debuff, the kernels thrown cannot exceed what a single debuff may throw.
    EXPECT_LE(r.thrown, CornMaster::Instance()->m_CornPerDebuff);
    EXPECT_GT(r.popped, 0);
    // The kernels lost to debuffs are a part of those thrown, so they may equal that count but not
    // pass it.
    EXPECT_LE(r.lostToDebuffs, r.thrown);
}

} // namespace
