/*
 * Runs one puzzle at a time as a small state machine. LoadPuzzle builds the walls and bowl and
 * enters Drawing; Drop starts a routine that spawns kernels over time; Update compares the bowl's
 * count with the goal and ends in Solved or Failed. State changes go through SetState, which keeps
 * the board, the buttons and the status text in step. Progress is kept in the database as a puzzle
 * index, and both the store and the coin payment are skipped when the SDK or its managers are
 * absent.
 */
#include "game/drawing/DrawingPuzzle.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Time.h"
#include "zimra/sdk/CurrencyManager.h"
#include "zimra/sdk/DBManager.h"
#include "zimra/sdk/ZimraSDK.h"

using namespace engine;

namespace Popcorn::Drawing {

DrawingPuzzle* DrawingPuzzle::Instance() { return FindObjectOfType<DrawingPuzzle>(); }

namespace {
Zimra::Tech::DBManager* Store() {
    auto* sdk = Zimra::Tech::ZimraSDK::RecordedInstance();
    return sdk ? sdk->GetManager<Zimra::Tech::DBManager>() : nullptr;
}
} // namespace

// Falls back to the first puzzle when there is no initialized database. A stored index must fit
// the current list: 6 with five puzzles logs puzzle 7 and returns 0.
int DrawingPuzzle::StoredPuzzle() const {
    Zimra::Tech::DBManager* db = Store();
    if (!db || !db->IsInitialized()) return 0;
    const int stored = db->GetPayload(DB_KEY, Payload{}).ReachedPuzzle;
    if (stored >= 0 && stored < PuzzleCount()) return stored;
    // A shorter puzzle list than the one the progress was made on.
    Log::Warning("DrawingPuzzle: the stored puzzle " + std::to_string(stored + 1) + " (" + std::string(DB_KEY) +
                 ") is not in the list of " + std::to_string(PuzzleCount()) + "; starting at puzzle 1");
    return 0;
}

// Without commit the payload is set but CommitDB is not called. Opening a puzzle uses that form;
// solving one commits.
void DrawingPuzzle::StorePuzzle(int index, bool commit) const {
    Zimra::Tech::DBManager* db = Store();
    if (!db || !db->IsInitialized()) return;
    db->SetPayload(DB_KEY, Payload{index});
    if (commit) db->CommitDB();
}

// The list is checked before LoadPuzzle because the index arithmetic there divides by PuzzleCount,
// and Config dereferences the list.
void DrawingPuzzle::Start() {
    if (!m_Board) throw std::runtime_error("DrawingPuzzle: m_Board is not set");
    if (!m_Puzzles || m_Puzzles->Puzzles.empty()) throw std::runtime_error("DrawingPuzzle: no puzzles");
    LoadPuzzle(StoredPuzzle());
}

void DrawingPuzzle::OnDestroy() { m_Kernels.clear(); }

// Tubes are recognised by the name of their object under the board; Clear and Undo rely on the
// same name.
int DrawingPuzzle::Strokes() const {
    if (!m_Board) return 0;
    int n = 0;
    for (Transform* child : m_Board->GetTransform()->Children())
        if (child->GetGameObject()->GetName() == "SplineParent") ++n;
    return n;
}

void DrawingPuzzle::LoadPuzzle(int index) {
    // Wraps in both directions. With five puzzles, 5 becomes 0, and -1 becomes 4, since the C++
    // remainder of -1 is still -1 before the count is added.
    m_Index = ((index % PuzzleCount()) + PuzzleCount()) % PuzzleCount();
    // Stops a running drop first, so no kernel of the old puzzle spawns into the new one.
    RemoveKernels();
    Clear();
    if (m_Root) DestroyImmediate(m_Root.Get());
    const DrawingPuzzleConfig& config = Config();
    GameObject* root = GameObject::Create("Puzzle");
    m_Root = root;
    for (const PuzzleWall& wall : config.walls) {
        GameObject* w = Prefabs::Instantiate("DrawingWall", root->GetTransform());
        w->GetTransform()->SetLocalPosition({wall.center.x, wall.center.y, 0});
        w->GetTransform()->SetLocalEulerAngles({0, 0, wall.angle});
        w->GetTransform()->SetLocalScale({wall.size.x, wall.size.y, 1});
    }
    GameObject* bowl = Prefabs::Instantiate("DrawingBowl", root->GetTransform());
    bowl->GetTransform()->SetLocalPosition({config.bowl.x, config.bowl.y, 0});
    bowl->GetTransform()->SetLocalScale({config.bowlWidth, 1, 1});
    // The counter belongs to the new bowl, so it starts empty. It must be set before SetState,
    // whose status text reads Delivered.
    m_Bowl = bowl->GetComponentInChildren<BowlCounter>();
    if (!m_Bowl) throw std::runtime_error("DrawingPuzzle: the template \"DrawingBowl\" has no BowlCounter");
    if (m_Title) m_Title->SetText("PUZZLE " + std::to_string(m_Index + 1) + ": " + config.title);
    // Each load makes the reward available again, whereas Retry leaves the flag alone.
    m_Paid = false;
    StorePuzzle(m_Index, false);
    SetState(State::Drawing);
}

void DrawingPuzzle::Drop() {
    if (m_State != State::Drawing) return;
    SetState(State::Dropping);
    m_DropRoutine = StartRoutine(DropKernels());
}

// Runs as a routine that pauses after each kernel. RemoveKernels can stop it at any of those
// pauses through m_DropRoutine.
Routine DrawingPuzzle::DropKernels() {
    const DrawingPuzzleConfig& config = Config();
    // The sideways shift repeats every five kernels: -0.08, -0.04, 0, 0.04, 0.08.
    for (int i = 0; i < config.kernels; ++i) {
        // A little spread so kernels don't stack on one line.
        const float jitter = (float(i % 5) - 2.0f) * 0.04f;
        GameObject* k = Prefabs::Instantiate("DrawingKernel", Vector3(config.spawn.x + jitter, config.spawn.y, 0),
                                             Quaternion(1, 0, 0, 0));
        m_Kernels.emplace_back(k);
        ++m_Dropped;
        // Update measures the settling time from the latest kernel, so this is renewed on each
        // drop.
        m_LastDrop = Time::time();
        ShowStatus();
        co_await Wait(config.dropInterval);
    }
}

// Tubes are fixed while kernels fall. The child list is copied because destroying a child changes
// the list being walked.
void DrawingPuzzle::Clear() {
    if (!m_Board || m_State == State::Dropping) return;
    for (Transform* child : std::vector<Transform*>(m_Board->GetTransform()->Children()))
        if (child->GetGameObject()->GetName() == "SplineParent") DestroyImmediate(child->GetGameObject());
}

// Walks the children backwards to find the last tube, and returns right after destroying it
// because the iterators are no longer valid.
void DrawingPuzzle::Undo() {
    if (!m_Board || m_State == State::Dropping) return;
    const auto& children = m_Board->GetTransform()->Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if ((*it)->GetGameObject()->GetName() == "SplineParent") {
            DestroyImmediate((*it)->GetGameObject());
            return;
        }
}

// Works only from a finished attempt. The tubes stay, and so does m_Paid, so solving the same
// puzzle again after a retry pays nothing.
void DrawingPuzzle::Retry() {
    if (m_State != State::Failed && m_State != State::Solved) return;
    RemoveKernels();
    SetState(State::Drawing);
}

void DrawingPuzzle::Next() { LoadPuzzle(m_Index + 1); }

// The routine is stopped before the list is cleared; otherwise it would go on adding kernels.
// Resetting the bowl forgets the ids of the previous attempt.
void DrawingPuzzle::RemoveKernels() {
    if (m_DropRoutine) StopRoutine(m_DropRoutine);
    m_DropRoutine = {};
    for (Ref<GameObject>& k : m_Kernels)
        if (k) DestroyImmediate(k.Get());
    m_Kernels.clear();
    m_Dropped = 0;
    if (m_Bowl) m_Bowl->Reset();
}

void DrawingPuzzle::Update() {
    if (m_State != State::Dropping) return;
    // Removes kernels that fell below the board. Their entries stay in the list as empty
    // references, and a kernel the bowl has already counted remains counted.
    for (Ref<GameObject>& k : m_Kernels)
        if (k && k->GetTransform()->Position().y < KILL_Y) DestroyImmediate(k.Get());
    ShowStatus();
    const DrawingPuzzleConfig& config = Config();
    // Success is tested before failure, so a kernel arriving after the settling time still wins if
    // this state has not ended yet. It may also come before every kernel has dropped.
    if (Delivered() >= config.required) {
        SetState(State::Solved);
        if (!m_Paid) {
            m_Paid = true;
            auto* sdk = Zimra::Tech::ZimraSDK::RecordedInstance();
            if (auto* coins = sdk ? sdk->GetManager<Zimra::Tech::CurrencyManager>() : nullptr)
                coins->IncrementCurrencyCountBy(Zimra::Tech::Bindings::Currency::Coin, config.coins);
            // Solved is progress: a new session opens the next puzzle, whatever happens now.
            StorePuzzle((m_Index + 1) % PuzzleCount(), true);
        }
        Log::Info("Drawing puzzle " + std::to_string(m_Index + 1) + " solved: " + std::to_string(Delivered()) + "/" +
                  std::to_string(config.required));
    } else if (m_Dropped >= config.kernels && Time::time() - m_LastDrop > SETTLE_SECONDS) {
        // Reached only when every kernel is out and more than SETTLE_SECONDS have passed since the
        // last one, which gives slow kernels time to arrive.
        SetState(State::Failed);
    }
}

// The state is stored first because ShowStatus reads it. Unset references are skipped, so a scene
// may leave out buttons or text.
void DrawingPuzzle::SetState(State state) {
    m_State = state;
    if (m_Board) m_Board->SetEnableDrawing(state == State::Drawing);
    if (m_DrawingButtons) m_DrawingButtons->SetActive(state == State::Drawing);
    if (m_NextButton) m_NextButton->SetActive(state == State::Solved);
    if (m_RetryButton) m_RetryButton->SetActive(state == State::Failed);
    ShowStatus();
}

void DrawingPuzzle::ShowStatus() {
    // Config dereferences the puzzle list, so the list is checked along with the text.
    if (!m_Status || !m_Puzzles) return;
    const DrawingPuzzleConfig& config = Config();
    // Shared tail of three messages: 3 of 5 delivered reads "3 / 5 in the bowl", and a failure
    // puts "Too few: " in front.
    std::string text = std::to_string(Delivered()) + " / " + std::to_string(config.required) + " in the bowl";
    switch (m_State) {
    case State::Drawing: text = "Draw a chute, then DROP (" + std::to_string(config.required) + " of " +
                                std::to_string(config.kernels) + " kernels to the bowl)"; break;
    case State::Dropping: break;
    case State::Solved: text = "SOLVED! " + text; break;
    case State::Failed: text = "Too few: " + text; break;
    }
    m_Status->SetText(text);
}

} // namespace Popcorn::Drawing
