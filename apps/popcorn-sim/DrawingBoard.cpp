// popcorn-sim --scene DrawingBoard: the drawing bot plays each puzzle.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "SceneRuns.h"
#include "engine/core/Core.h"
#include "game/content/Scenes.h"
#include "game/drawing/DrawingBot.h"
#include "game/drawing/DrawingPuzzle.h"
#include "game/sim/SimSession.h"

using namespace Popcorn;
using Drawing::DrawingPuzzle;

namespace popcornsim {

// Has a bot play drawing puzzles and compares each ending with the expected one. RunDrawingBoard
// prepares one session, one scene and one DrawingPuzzle and reuses them for all levels, while
// PlayPuzzle loads a level into that puzzle and gives it a new bot. PlayPuzzle alternates bot
// input and single frames until the puzzle is solved, has failed or has used up its simulated
// seconds, and returns "win", "lose" or "timeout". Unexpected endings are gathered as problems and
// make the exit code 1; a missing puzzle object or too high a level number gives 2.
std::string PlayPuzzle(Sim::SimSession& session, DrawingPuzzle& puzzle, int level, bool idle, float maxSeconds,
                       float& simulated) {
    // Levels count from 1 for the user and from 0 in the puzzle list, so level 3 loads index 2.
    puzzle.LoadPuzzle(level - 1);
    Drawing::DrawingBot bot(idle ? Drawing::DrawingBot::Style::Idle : Drawing::DrawingBot::Style::Skilled, false);
    // The clock runs on from puzzle to puzzle, so the limit is measured from here and not from
    // zero.
    const float begin = engine::Time::time();
    while (engine::Time::time() - begin < maxSeconds) {
        // Fed before the frame, so that the frame has the bot's input to work with.
        bot.Feed();
        session.Driver().Frame();
        auto state = puzzle.GetState();
        if (state == DrawingPuzzle::State::Solved || state == DrawingPuzzle::State::Failed) break;
    }
    // The limit is tested before each frame, so the last frame can carry this slightly past
    // maxSeconds.
    simulated = engine::Time::time() - begin;
    const auto state = puzzle.GetState();
    return state == DrawingPuzzle::State::Solved ? "win" : state == DrawingPuzzle::State::Failed ? "lose" : "timeout";
}

int RunDrawingBoard(const Options& o) {
    const bool idle = o.bot == Autopilot::Style::Idle;
    const std::string expect = o.Expectation();
    Sim::SimSession session(SessionFor(o, false));
    session.PrepareGame(0);
    session.LoadScene(Content::DRAWING_BOARD_SCENE);
    session.Driver().Frames(2);
    // Asked for only after frames have run in the new scene; null means the scene brought up no
    // puzzle.
    DrawingPuzzle* puzzle = DrawingPuzzle::Instance();
    if (!puzzle) {
        std::fprintf(stderr, "popcorn-sim: the DrawingBoard scene has no puzzle\n");
        return 2;
    }
    std::vector<int> levels = o.levels;
    if (levels.empty())
        for (int l = 1; l <= puzzle->PuzzleCount(); ++l) levels.push_back(l);
    // Goes through the whole list before anything is played, so one number that is too high ends
    // the run before a table is begun.
    for (int l : levels)
        if (l > puzzle->PuzzleCount()) {
            std::fprintf(stderr, "popcorn-sim: there is no puzzle %d: drawing/puzzle_list.json lists %d\n", l,
                         puzzle->PuzzleCount());
            return 2;
        }
    if (!o.json) std::printf("%-7s %-8s %-6s %-10s %-8s %-10s %s\n", "puzzle", "bot", "result", "bowl", "strokes",
                             "simulated", "wall");
    nlohmann::json rows = nlohmann::json::array();
    std::vector<std::string> problems;
    for (int level : levels) {
        auto start = std::chrono::steady_clock::now();
        float simulated = 0;
        const std::string result = PlayPuzzle(session, *puzzle, level, idle, o.maxSeconds, simulated);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // Has to be read before the next level is loaded into the same puzzle object. With 30
        // delivered of 50 required it reads "30/50".
        const std::string bowl = std::to_string(puzzle->Delivered()) + "/" + std::to_string(puzzle->Config().required);
        if (o.json) {
            rows.push_back({{"puzzle", level}, {"bot", idle ? "idle" : "skilled"}, {"result", result},
                            {"delivered", puzzle->Delivered()}, {"required", puzzle->Config().required},
                            {"strokes", puzzle->Strokes()}, {"simulatedSeconds", simulated}, {"wallSeconds", wall}});
        } else {
            std::printf("%-7d %-8s %-6s %-10s %-8d %-10.1f %.2f\n", level, idle ? "idle" : "skilled", result.c_str(),
                        bowl.c_str(), puzzle->Strokes(), simulated, wall);
        }
        // "any" accepts every ending, a timeout included.
        if (expect != "any" && result != expect)
            problems.push_back("puzzle " + std::to_string(level) + ": expected " + expect + ", got " + result + " (" +
                               bowl + " kernels in the bowl)");
    }
    if (o.json) {
        nlohmann::json out = {{"scene", "DrawingBoard"}, {"expect", expect}, {"puzzles", rows},
                              {"ok", problems.empty()}, {"problems", problems}};
        // Printed once at the end, so a finished JSON run writes a single document to stdout.
        std::printf("%s\n", out.dump(2).c_str());
    } else {
        for (const std::string& p : problems) std::printf("FAIL %s\n", p.c_str());
        // A level adds at most one problem, so the subtraction gives the levels that went as
        // expected: 5 levels with 2 problems print "3 of 5".
        std::printf("%zu of %zu puzzle(s) ended as expected (%s)\n", levels.size() - problems.size(), levels.size(),
                    expect.c_str());
    }
    return problems.empty() ? 0 : 1;
}

} // namespace popcornsim
