// The simulated leaderboard: the rows around the player's score, the rank
// change and its saved floor, the time-away rule on the wall clock, and
// damaged records.
#include <algorithm>
#include <set>

#include "ExtrasWorld.h"

using namespace extrastest;

namespace {

// Holds only the folder. Each test builds its own world, because several must store a record
// before the world under test starts.
class LeaderBoard : public ::testing::Test {
protected:
    testsupport::TempFolder folder{"popcorn-uiextras"};
};

TEST_F(LeaderBoard, FirstRunBuildsTheListAroundThePlayersScore) {
    ExtrasWorld w(folder.Path(), 7);
    const int rank = w.board->m_PlayerStartingRank;
    EXPECT_GE(rank, 1000);
    EXPECT_LE(rank, 2000);
    EXPECT_EQ(w.Saved().LastEndingRank, rank) << "the fresh record is stored";
    EXPECT_EQ(w.Saved().LastRankTime, NOW);
    w.BindBoard();
    ASSERT_EQ(w.content->ChildCount(), 100u);
    // The player sits at row 96 of 100, so with rank 1500 the rows run from 1404 to 1503.
    EXPECT_EQ(w.board->m_BoardStartingRank, rank - 96);
    EXPECT_EQ(w.RankLabel(w.Row(0)), "#" + std::to_string(rank - 96));

    LeaderBoardItemUI* you = w.Row(96);
    EXPECT_EQ(you, w.board->m_YouCard.Get());
    EXPECT_EQ(you->Name(), "YOU");
    EXPECT_EQ(you->Rank(), rank);
    EXPECT_EQ(you->Score(), 7);
    EXPECT_EQ(you->m_ScoreTMUI->GetText(), "7");

    // Scores fall in blocks: 15-24 rows of +4, blocks of 21-24 of +3, +2, +1,
    // then the player's own score to the end; the map holds each block's first row.
    const auto& map = w.board->m_StartingScoreToItemNumber;
    // Scores 7 to 10 have an entry. The top block, 11, starts at row 0 and has none, which is why
    // the loop below treats it apart.
    ASSERT_EQ(map.size(), 4u);
    EXPECT_EQ(map.begin()->first, 7);
    EXPECT_EQ(map.rbegin()->first, 10);
    int first = 0;
    // Walks down the blocks with first holding the start of the block above, so start - first is
    // the length of the block scoring one more. If score 10 starts at row 20, the block of 11 has
    // 20 rows. The four upper blocks take 78 to 96 rows together, so row 96 always falls in the
    // player's own block.
    for (int score = 11; score >= 7; --score) {
        const int start = score == 11 ? 0 : map.at(score);
        if (score != 11) {
            const int length = start - first;
            EXPECT_TRUE(score == 10 ? length >= 15 && length <= 24 : length >= 21 && length <= 24)
                << "block of " << score + 1 << " has " << length << " rows";
        }
        EXPECT_EQ(w.Row(start)->Score(), score);
        if (start > 0) {
            EXPECT_EQ(w.Row(start - 1)->Score(), score + 1);
        }
        first = start;
    }
    for (int i = 0; i < 100; ++i) EXPECT_EQ(w.Row(i)->Rank(), rank - 96 + i);
    std::set<std::string> names;
    for (int i = 0; i < 100; ++i) names.insert(w.Row(i)->Name());
    // Generated names may repeat, so the check asks for variety and not for 100 different ones.
    EXPECT_GT(names.size(), 80u) << "generated names";

    // The floating copy appears after a second, with the player's rank and score.
    EXPECT_FALSE(w.board->m_YouCardDuplicate);
    w.driver.Seconds(1.1f);
    ASSERT_TRUE(w.board->m_YouCardDuplicate);
    EXPECT_EQ(w.board->m_YouCardDuplicate->Rank(), rank);
    const engine::Vector3 copyAt = w.board->m_YouCardDuplicate->GetTransform()->Position();
    const engine::Vector3 rowAt = you->GetTransform()->Position();
    EXPECT_NEAR(copyAt.x, rowAt.x, 0.5f) << "over the player's row";
    EXPECT_NEAR(copyAt.y, rowAt.y, 0.5f) << "over the player's row";
    EXPECT_EQ(w.board->YourScoreTransform(), w.board->m_YouCardDuplicate->ScoreTransform.Get());
}

TEST_F(LeaderBoard, RankChangeCountsFromThePlayersRankToTheFirstRowOfTheNewScore) {
    // gain asked -> gain used (outside 0..3 is clamped)
    const std::pair<int, int> gains[] = {{0, 0}, {2, 2}, {3, 3}, {7, 3}, {-2, 0}};
    for (auto [asked, used] : gains) {
        SCOPED_TRACE("gain " + std::to_string(asked));
        testsupport::TempFolder f{"popcorn-uiextras-move"};
        // Stamped with the same time the next world's clock shows, so no time away shifts the rank
        // from 1500.
        StoreRecord(f.Path(), 1500, NOW);
        ExtrasWorld w(f.Path(), 4);
        w.BindBoard();
        w.driver.Seconds(1.1f);
        LeaderBoardItemUI* lifted = w.board->m_YouCardDuplicate.Get();
        ASSERT_TRUE(lifted);
        // With 4 stars and a gain of 2 this is the first row of score 6. Were that row 45, the
        // target would be 1500 - 96 + 45 = 1449. A gain of 0 aims at the first row of the present
        // score, which can also lie above the player's.
        const int row = w.board->m_StartingScoreToItemNumber.at(4 + used);
        const int target = 1500 - 96 + row;
        w.board->MovePlayerToNewRank(asked);
        EXPECT_EQ(w.board->LastShownRank(), target);
        EXPECT_EQ(w.Saved().LastEndingRank, target) << "saved at once";
        EXPECT_EQ(w.board->m_YouCard->Name() == "YOU", false) << "the player left that row";
        w.driver.Seconds(0.1f);
        EXPECT_EQ(lifted->Rank(), 1500) << "the count waits 0.2 s";
        EXPECT_GT(lifted->GetTransform()->LocalScale().x, 1.0f) << "lifted";
        // 0.7 s after the move the count must be strictly between the two ranks; by 1.7 s it has
        // arrived, and by 2.1 s the row is back to its normal size.
        w.driver.Seconds(0.6f);
        EXPECT_LT(lifted->Rank(), 1500);
        EXPECT_GT(lifted->Rank(), target);
        w.driver.Seconds(1.0f);
        EXPECT_EQ(lifted->Rank(), target);
        EXPECT_EQ(w.RankLabel(lifted), "#" + std::to_string(target));
        // Three rows stay above the target, which puts it in the middle of the seven-row view: row
        // 45 scrolls to 4200.
        EXPECT_FLOAT_EQ(w.content->AnchoredPosition().y, ROW * float(row - 3));
        w.driver.Seconds(0.4f);
        EXPECT_FLOAT_EQ(lifted->GetTransform()->LocalScale().x, 1.0f) << "set down again";
    }
}

TEST_F(LeaderBoard, ARankBetterThanAHundredIsShownButSavedBelowIt) {
    StoreRecord(folder.Path(), 130, NOW);
    ExtrasWorld w(folder.Path());
    w.BindBoard();
    // The board starts at rank 130 - 96 = 34 and the block for +3 begins 15 to 24 rows down, so
    // the rank shown is between 49 and 58. The record must not go below 100.
    w.board->MovePlayerToNewRank(3);
    const int shown = w.board->LastShownRank();
    ASSERT_LT(shown, 100);
    const int saved = w.Saved().LastEndingRank;
    EXPECT_GE(saved, 100);
    EXPECT_LE(saved, shown + 99);
    w.driver.Seconds(1.5f);
    EXPECT_EQ(w.board->m_YouCardDuplicate->Rank(), shown);
}

TEST_F(LeaderBoard, TimeAwayImprovesTheRankByTheWallClockAcrossRestarts) {
    // seconds away -> starting rank, from a saved rank of 1500
    const std::pair<double, int> cases[] = {
        {30, 1500}, {50 * 60, 1000}, {100 * 60, 500}, {10 * 24 * 3600, 100}};
    for (auto [away, rank] : cases) {
        SCOPED_TRACE(std::to_string(away) + " s away");
        testsupport::TempFolder f{"popcorn-uiextras-away"};
        // Dating the record back stands in for waiting, since every world's clock starts at NOW.
        StoreRecord(f.Path(), 1500, NOW - away);
        ExtrasWorld w(f.Path());
        EXPECT_EQ(w.board->m_PlayerStartingRank, rank);
        EXPECT_EQ(w.Saved().LastEndingRank, 1500) << "the saved rank stays until a change";
    }
}

TEST_F(LeaderBoard, ADamagedRecordIsReplacedByAFreshOne) {
    // A rank of zero, a negative rank, and a valid rank stamped a day (86400 s) in the future.
    const std::pair<int, double> damaged[] = {{0, NOW}, {-40, NOW}, {1200, NOW + 86400}};
    for (auto [rank, time] : damaged) {
        SCOPED_TRACE("rank " + std::to_string(rank));
        testsupport::TempFolder f{"popcorn-uiextras-damaged"};
        StoreRecord(f.Path(), rank, time);
        std::vector<std::string> warnings;
        // Added after the record is stored and before the world is built, because the record is
        // read while the SDK starts. Only that start is listened to.
        int sink = engine::Log::AddSink([&](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Warning) warnings.emplace_back(text);
        });
        ExtrasWorld w(f.Path());
        engine::Log::RemoveSink(sink);
        EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(),
                                [](const std::string& t) { return t.find("LeaderBoardSystem_DB_KEY is damaged") != std::string::npos; }),
                  1);
        EXPECT_GE(w.board->m_PlayerStartingRank, 1000);
        EXPECT_LE(w.board->m_PlayerStartingRank, 2000);
        EXPECT_EQ(w.Saved().LastEndingRank, w.board->m_PlayerStartingRank);
        EXPECT_EQ(w.Saved().LastRankTime, NOW);
    }
    // A record of another type under the key.
    {
        testsupport::TempFolder f{"popcorn-uiextras-damaged"};
        {
            ExtrasWorld w(f.Path());
            w.db->SetPayload(LeaderBoardManager::DB_KEY, std::string("not a record"));
            w.db->CommitDB();
        }
        ExtrasWorld w(f.Path());
        EXPECT_GE(w.board->m_PlayerStartingRank, 1000);
        EXPECT_EQ(w.Saved().LastEndingRank, w.board->m_PlayerStartingRank);
    }
}

} // namespace
