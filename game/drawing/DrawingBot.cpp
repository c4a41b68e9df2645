/*
 * Drives the drawing game by injecting pointer events, one small step per Feed call. Feed first
 * finishes a pending button click, then waits out any pause, then advances a phase machine: wait
 * for a drawable puzzle, trace the stroke, press DROP, watch for the solved state, press NEXT. The
 * puzzle's own state gates the first and fourth phases, while the button phases retry until their
 * button is active.
 */
#include "game/drawing/DrawingBot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/drawing/DrawingPuzzle.h"

using namespace engine;

namespace Popcorn::Drawing {

namespace {
bool ScreenOfButton(const char* name, Vector2& out) {
    GameObject* go = GameObject::Find(name);
    if (!go || !go->ActiveInHierarchy()) return false;
    auto* rt = dynamic_cast<ui::RectTransform*>(go->GetTransform());
    if (!rt) return false;
    auto c = rt->GetWorldCorners();
    // Corners 0 and 2 are opposite, so their midpoint is the centre: (10, 20) and (110, 60) give
    // (60, 40).
    out = {(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f};
    return true;
}
} // namespace

bool DrawingBot::ClickButton(const char* name) {
    Vector2 at;
    if (!ScreenOfButton(name, at)) return false;
    // Only the press is sent here. Feed sends the release two calls later at the same position, so
    // the engine sees the button held in between.
    InputFeed::Pointer(0, PointerPhase::Down, at);
    m_ClickAt = at;
    m_ClickFrames = 2;
    return true;
}

void DrawingBot::Feed() {
    // This runs ahead of the early returns below; otherwise the pause set after a click would
    // delay its release.
    if (m_ClickFrames > 0 && --m_ClickFrames == 0) InputFeed::Pointer(0, PointerPhase::Up, m_ClickAt);
    DrawingPuzzle* puzzle = DrawingPuzzle::Instance();
    Camera* camera = Camera::Main();
    if (!puzzle || !camera || puzzle->PuzzleCount() == 0) return;
    if (m_Wait > 0) {
        --m_Wait;
        return;
    }
    const auto& stroke = puzzle->Config().botStroke;
    auto screenOf = [&](Vector2 p) {
        Vector3 s = camera->WorldToScreenPoint({p.x, p.y, 0});
        return Vector2(s.x, s.y);
    };
    switch (m_Phase) {
    case Phase::Wait:
        if (puzzle->GetState() != DrawingPuzzle::State::Drawing) return;
        m_Point = 0;
        m_PointFrames = 0;
        // A stroke needs at least two points; with fewer, or in idle style, the bot goes straight
        // to DROP.
        m_Phase = (m_Style == Style::Skilled && stroke.size() >= 2) ? Phase::Stroke : Phase::Drop;
        if (m_Phase == Phase::Stroke) InputFeed::Pointer(0, PointerPhase::Down, screenOf(stroke[0]));
        return;
    case Phase::Stroke: {
        if (++m_PointFrames < FRAMES_PER_POINT) return;
        m_PointFrames = 0;
        // The finger lifts one step after reaching the last point, so that point gets its own Move
        // before the Up.
        if (++m_Point >= stroke.size()) {
            InputFeed::Pointer(0, PointerPhase::Up, screenOf(stroke.back()));
            m_Phase = Phase::Drop;
            m_Wait = 5;
            return;
        }
        InputFeed::Pointer(0, PointerPhase::Move, screenOf(stroke[m_Point]));
        return;
    }
    case Phase::Drop:
        if (ClickButton("DropButton")) {
            m_Phase = Phase::Watch;
            m_Wait = 5;
        }
        return;
    case Phase::Watch:
        // A bot without m_AutoNext stays in this phase after the puzzle is solved.
        if (puzzle->GetState() == DrawingPuzzle::State::Solved && m_AutoNext) m_Phase = Phase::Next;
        return;
    case Phase::Next:
        if (ClickButton("NextButton")) {
            ++m_Solved;
            m_Phase = Phase::Wait;
            m_Wait = 10;
        }
        return;
    }
}

} // namespace Popcorn::Drawing
