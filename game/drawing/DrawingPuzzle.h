#pragma once
// DrawingPuzzle: the drawing board's game. The player draws chutes (each
// stroke becomes a solid tube), then DROP lets the puzzle's kernels fall from
// the spawn point one after another; the puzzle is solved as soon as
// `required` kernels reached the bowl (paying its coins once), and failed
// when every kernel has dropped and SETTLE_SECONDS passed without that.
// CLEAR removes every tube, UNDO the last one; RETRY drops again with the
// tubes kept; NEXT opens the next puzzle (after the last, the first again).
//
// The puzzle on the board is kept in the stored data (the next one once it
// is solved), so a new session opens where the player left off.
//
// The puzzle's walls, bowl and kernels come from the templates "DrawingWall",
// "DrawingBowl" and "DrawingKernel" (registered by the scene).
#include <memory>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "game/drawing/BowlCounter.h"
#include "game/drawing/DrawingPuzzleConfig.h"
#include "zimra/input/DrawingBoard.h"

namespace Popcorn::Drawing {

class DrawingPuzzle : public engine::Component {
public:
    enum class State { Drawing, Dropping, Solved, Failed };
    static constexpr float SETTLE_SECONDS = 5.0f;
    static constexpr float KILL_Y = -12.0f;

    struct Payload {
        int ReachedPuzzle = 0;  // index into the puzzle list
        static constexpr std::string_view SAVE_TYPE_TAG = "DrawingPuzzle.Payload";
        NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Payload, ReachedPuzzle)
    };
    static constexpr std::string_view DB_KEY = "DRAWING_PUZZLE_PAYLOAD_KEY";

    // Authored.
    engine::Ref<Zimra::Tech::DrawingBoard> m_Board;
    std::shared_ptr<const DrawingPuzzleList> m_Puzzles;
    engine::Ref<engine::ui::Text> m_Title;
    engine::Ref<engine::ui::Text> m_Status;
    engine::Ref<engine::GameObject> m_DrawingButtons;  // CLEAR, UNDO, DROP
    engine::Ref<engine::GameObject> m_NextButton;
    engine::Ref<engine::GameObject> m_RetryButton;

    static DrawingPuzzle* Instance();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void LoadPuzzle(int index);
    void Drop();
    void Clear();
    void Undo();
    void Retry();
    void Next();

    State GetState() const { return m_State; }
    int PuzzleIndex() const { return m_Index; }
    int PuzzleCount() const { return m_Puzzles ? int(m_Puzzles->Puzzles.size()) : 0; }
    const DrawingPuzzleConfig& Config() const { return *m_Puzzles->Puzzles[size_t(m_Index)]; }
    int Delivered() const { return m_Bowl ? m_Bowl->Count() : 0; }
    int Dropped() const { return m_Dropped; }
    int Strokes() const;

private:
    engine::Routine DropKernels();
    void SetState(State state);
    void RemoveKernels();
    void ShowStatus();
    int StoredPuzzle() const;
    void StorePuzzle(int index, bool commit) const;

    State m_State = State::Drawing;
    int m_Index = 0;
    int m_Dropped = 0;
    float m_LastDrop = 0;
    bool m_Paid = false;
    engine::Ref<engine::GameObject> m_Root;  // the puzzle's walls and bowl
    engine::Ref<BowlCounter> m_Bowl;
    std::vector<engine::Ref<engine::GameObject>> m_Kernels;
    engine::RoutineHandle m_DropRoutine;
};

} // namespace Popcorn::Drawing
