// The drawing board keeps the player's puzzle: a solved puzzle is stored as
// progress at once, so the next session opens the next puzzle.
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/core/Core.h"
#include "game/content/Scenes.h"
#include "game/drawing/DrawingBot.h"
#include "game/drawing/DrawingPuzzle.h"
#include "game/sim/SimSession.h"
#include "zimra/sdk/DBManager.h"
#include "zimra/sdk/ZimraSDK.h"

using namespace Popcorn;
using Drawing::DrawingPuzzle;

namespace {

// Sessions given the same folder share their saved data, which is how the test imitates a restart.
Sim::SessionOptions In(const std::filesystem::path& folder) {
    Sim::SessionOptions options;
    options.dataFolder = folder;
    return options;
}

// Loads the scene and runs two frames before asking for the puzzle. The result can be null, so
// callers assert on it first.
DrawingPuzzle* OpenBoard(Sim::SimSession& session) {
    session.LoadScene(Content::DRAWING_BOARD_SCENE);
    session.Driver().Frames(2);
    return DrawingPuzzle::Instance();
}

TEST(DrawingProgress, ASolvedPuzzleIsKeptAndTheNextSessionOpensTheNextOne) {
    engine::Assets::SetRoot(POPCORN_ASSET_DIR);
    Sim::TempFolder folder("popcorn-drawing-progress");
    {
        // Lives in an inner block so that it has ended before the second session opens; whatever
        // the second one knows must come from the folder, which outlives both.
        Sim::SimSession session(In(folder.Path()));
        session.PrepareGame(0);
        DrawingPuzzle* puzzle = OpenBoard(session);
        ASSERT_NE(puzzle, nullptr);
        ASSERT_EQ(puzzle->PuzzleIndex(), 0) << "a fresh save opens the first puzzle";
        Drawing::DrawingBot bot(Drawing::DrawingBot::Style::Skilled, false);
        // The frame cap turns a bot that never solves the puzzle into a failed assertion below
        // instead of an endless loop.
        for (int frame = 0; frame < 3000 && puzzle->GetState() != DrawingPuzzle::State::Solved; ++frame) {
            // Input is fed before the frame that is to read it.
            bot.Feed();
            session.Driver().Frame();
        }
        ASSERT_EQ(puzzle->GetState(), DrawingPuzzle::State::Solved);
    }
    Sim::SimSession session(In(folder.Path()));
    session.PrepareGame(0);
    DrawingPuzzle* puzzle = OpenBoard(session);
    ASSERT_NE(puzzle, nullptr);
    EXPECT_EQ(puzzle->PuzzleIndex(), 1) << "the restart continues after the solved puzzle";

    // Progress made on a longer list than today's starts again at the first puzzle, saying so.
    auto* db = Zimra::Tech::ZimraSDK::Instance()->GetManager<Zimra::Tech::DBManager>();
    // Stores an index four past the puzzle count, so it cannot match a puzzle in the list.
    db->SetPayload(DrawingPuzzle::DB_KEY, DrawingPuzzle::Payload{puzzle->PuzzleCount() + 4});
    engine::LogCapture log;
    // Loading the scene again makes the puzzle read the stored index anew, with the log capture
    // already in place for the warning.
    puzzle = OpenBoard(session);
    ASSERT_NE(puzzle, nullptr);
    EXPECT_EQ(puzzle->PuzzleIndex(), 0);
    EXPECT_TRUE(log.Contains("DRAWING_PUZZLE_PAYLOAD_KEY")) << "the warning names the stored key";
}

} // namespace
