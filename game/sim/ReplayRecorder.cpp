/*
 * Hooks the frame's start and end to turn a live session into a Replay. Finger handlers only queue
 * what happened; the start hook then writes the frame's length and drains that queue into events,
 * next to mouse, button and key changes found by comparing with the state kept from the previous
 * frame. The end hook samples state hashes and notes when the game ended. Stop detaches all of it
 * and completes the data, so Data is only final after Stop or Save.
 */
#include "game/sim/ReplayRecorder.h"

#include <fstream>
#include <limits>
#include <sstream>

#include "engine/physics/Physics.h"
#include "game/popcorn/CornMaster.h"
#include "game/sim/StateHash.h"
#include "zimra/sdk/SdkPlatform.h"

using namespace engine;

namespace Popcorn::Sim {

namespace {

std::string ReadIfExists(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// First at frame start (nothing has run yet), last at frame end.
constexpr int EARLIEST = std::numeric_limits<int>::min() / 2;
constexpr int LATEST = std::numeric_limits<int>::max() / 2;

} // namespace

ReplayRecorder::~ReplayRecorder() {
    // With the recorded engine gone or replaced, its hooks and handlers are not touched.
    if (m_Engine && Engine::TryGet() == m_Engine) Stop();
}

// Starting again while recording ends the first recording and then discards its data, so a caller
// who wants it must save it beforehand.
void ReplayRecorder::Start(const RecordingInfo& info) {
    if (m_Engine) Stop();
    m_Engine = &Engine::Get();
    m_Replay = Replay{};
    m_Replay.seed = info.seed;
    m_Replay.scene = info.scene;
    m_Replay.level = info.level;
    m_Replay.kernels = info.kernels;
    m_Replay.bot = info.bot;
    m_Replay.physics = Physics::Settings().crowdSolver ? "crowd" : "bullet";
    m_Replay.screenWidth = m_ScreenW = Screen::Width();
    m_Replay.screenHeight = m_ScreenH = Screen::Height();
    m_Replay.screenDpi = m_ScreenDpi = Screen::Dpi();
    if (Zimra::Tech::SdkPlatform::IsInstalled()) {
        const auto& folder = Zimra::Tech::SdkPlatform::Services().DataFolderPath();
        m_Replay.saveFile = ReadIfExists(folder / "gameData.es3");
        m_Replay.prefs = ReadIfExists(folder / Preferences::FILE_NAME);
    }
    // Frame 0 stands for the remainder of the current frame; the next start hook makes it 1, the
    // first recorded frame.
    m_Frame = 0;
    m_AllSameLength = true;
    // The length of frame 1 is measured from here.
    m_LastRealtime = Time::RealtimeAsDouble();
    // Playback starts from a fresh engine: nothing held, the pointer at 0, 0.
    m_FingerKnown.fill(false);
    m_Buttons.fill(false);
    m_Keys.fill(false);
    m_LastMouse = Vector2(0);
    Random::InitState(info.seed);

    // The handlers only queue, because the frame number advances in OnFrameStart; an event stamped
    // here would carry the previous frame's number.
    m_DownHandler = Input::OnFingerDown().Add([this](const Finger& f) {
        m_FingerEvents.push_back({PointerPhase::Down, f.index, f.startScreenPosition, f.screenPosition});
    });
    m_UpdateHandler = Input::OnFingerUpdate().Add([this](const Finger& f) {
        m_FingerEvents.push_back({PointerPhase::Move, f.index, f.startScreenPosition, f.screenPosition});
    });
    m_UpHandler = Input::OnFingerUp().Add([this](const Finger& f) {
        m_FingerEvents.push_back({PointerPhase::Up, f.index, f.startScreenPosition, f.screenPosition});
    });
    m_StartHook = m_Engine->AddHook(EnginePhase::FrameStart, [this](float) { OnFrameStart(); }, EARLIEST);
    m_EndHook = m_Engine->AddHook(EnginePhase::FrameEnd, [this](float) { OnFrameEnd(); }, LATEST);
}

// Stamps the current frame, so replay.input stays sorted by frame, as the forward-moving cursor of
// FeedFrameInput needs.
void ReplayRecorder::Add(ReplayEvent e) {
    e.frame = m_Frame;
    m_Replay.input.push_back(e);
}

void ReplayRecorder::OnFrameStart() {
    ++m_Frame;
    const double now = Time::RealtimeAsDouble();
    const float length = float(now - m_LastRealtime);
    m_LastRealtime = now;
    // An exact comparison with the first length: 0.02, 0.02, 0.021 clears the flag for good and
    // Stop then keeps the whole list.
    if (!m_Replay.frameLengths.empty() && length != m_Replay.frameLengths.front()) m_AllSameLength = false;
    m_Replay.frameLengths.push_back(length);
    m_Replay.frames = m_Frame;

    if (Screen::Width() != m_ScreenW || Screen::Height() != m_ScreenH || Screen::Dpi() != m_ScreenDpi) {
        m_ScreenW = Screen::Width();
        m_ScreenH = Screen::Height();
        m_ScreenDpi = Screen::Dpi();
        // Width travels in id, height and dpi in position: 720 x 1280 at 160 dpi becomes id 720,
        // position {1280, 160}.
        Add({.kind = ReplayEvent::Kind::Screen, .id = m_ScreenW, .position = {float(m_ScreenH), m_ScreenDpi}});
    }

    // Fingers: a down at its start position, a move where it went, an up
    // where it left; that gives the frame the same fingers and pointer.
    bool primaryEvents = false;
    for (const FingerEvent& f : m_FingerEvents) {
        // The id indexes the per-finger arrays below, so one outside them is dropped.
        if (f.id < 0 || f.id >= Input::MAX_FINGERS) continue;
        const size_t i = size_t(f.id);
        if (f.id == 0) primaryEvents = true;
        switch (f.phase) {
        case PointerPhase::Down:
            Add({.kind = ReplayEvent::Kind::Pointer, .id = f.id, .phase = PointerPhase::Down, .position = f.start});
            m_FingerKnown[i] = true;
            m_FingerPos[i] = f.start;
            break;
        case PointerPhase::Move:
            // A finger that rests adds nothing. One that went down at (10, 10) and is at (14, 10)
            // in the same frame gives a down at (10, 10), then a move to (14, 10).
            if (!m_FingerKnown[i] || m_FingerPos[i] != f.pos) {
                Add({.kind = ReplayEvent::Kind::Pointer, .id = f.id, .phase = PointerPhase::Move, .position = f.pos});
                m_FingerKnown[i] = true;
                m_FingerPos[i] = f.pos;
            }
            break;
        case PointerPhase::Up:
            Add({.kind = ReplayEvent::Kind::Pointer, .id = f.id, .phase = PointerPhase::Up, .position = f.pos});
            // Forgetting the finger lets the mouse check below run again once finger 0 is up.
            m_FingerKnown[i] = false;
            break;
        }
    }
    m_FingerEvents.clear();

    const InputState& in = m_Engine->InputData();
    // The mouse moving with no button held moves only the pointer position.
    if (!primaryEvents && !m_FingerKnown[0] && in.mousePosition != m_LastMouse) {
        Add({.kind = ReplayEvent::Kind::Pointer, .id = 0, .phase = PointerPhase::Move, .position = in.mousePosition});
    }
    // Updated during drags too; otherwise the first frame after a release would see an old
    // difference and record a move that never happened.
    m_LastMouse = in.mousePosition;

    // Buttons and keys from their edges: the order that leaves the same
    // down / up flags and state.
    auto edges = [&](bool wasDown, bool downEdge, bool upEdge, bool isDown, auto emit) {
        // A single edge is emitted as it is. With both edges in one frame the order follows from
        // the state before: up, then down and up gives "down, up"; ending down instead needs a
        // third event, "down, up, down". Held before and after gives "up, down".
        if (!downEdge && !upEdge) return;
        bool state = wasDown;
        if (downEdge && upEdge) {
            emit(!state);
            state = !state;
            emit(!state);
            state = !state;
            if (state != isDown) emit(isDown);
        } else {
            emit(downEdge);
        }
    };
    // Button 0 and key 0 are skipped; finger 0's pointer events carry the primary press.
    for (size_t b = 1; b < 3; ++b)
        edges(m_Buttons[b], in.buttonDown[b], in.buttonUp[b], in.button[b], [&](bool down) {
            Add({.kind = ReplayEvent::Kind::Button, .id = int(b), .down = down, .position = in.mousePosition});
        });
    m_Buttons = in.button;
    for (size_t k = 1; k < in.key.size(); ++k)
        edges(m_Keys[k], in.keyDown[k], in.keyUp[k], in.key[k],
              [&](bool down) { Add({.kind = ReplayEvent::Kind::Key, .id = int(k), .down = down}); });
    m_Keys = in.key;
}

void ReplayRecorder::OnFrameEnd() {
    if (m_Frame == 0) return;  // the rest of the frame Start was called in
    // With an interval of 30, frames 30, 60, 90 and so on get a hash, taken after the frame's
    // other work.
    if (m_Frame % Replay::HASH_INTERVAL == 0) m_Replay.hashes.push_back({m_Frame, SimulationStateHash()});
    CornMaster* m = CornMaster::Instance();
    // Zero means not over yet, so the first frame with gameOver set is kept and later ones don't
    // overwrite it.
    if (m && m->gameOver && m_Replay.outcome.frame == 0) m_Replay.outcome.frame = m_Frame;
}

// A second call returns at once. If the engine is no longer the current one, the outcome is not
// read, but the frame lengths are still packed below.
void ReplayRecorder::Stop() {
    if (!m_Engine) return;
    if (Engine::TryGet() == m_Engine) {
        m_Engine->RemoveHook(m_StartHook);
        m_Engine->RemoveHook(m_EndHook);
        Input::OnFingerDown().Remove(m_DownHandler);
        Input::OnFingerUpdate().Remove(m_UpdateHandler);
        Input::OnFingerUp().Remove(m_UpHandler);
        // Saved first because CurrentOutcome replaces the whole struct, including the frame noted
        // by OnFrameEnd.
        const int64_t endedAt = m_Replay.outcome.frame;
        m_Replay.outcome = CurrentOutcome();
        m_Replay.outcome.frame = m_Replay.outcome.result == "none" ? 0 : endedAt;
    }
    if (m_AllSameLength && !m_Replay.frameLengths.empty()) {
        // 500 frames of 0.02 shrink to fixedFrame 0.02 and an empty list; the number of frames
        // survives in m_Replay.frames.
        m_Replay.fixedFrame = m_Replay.frameLengths.front();
        m_Replay.frameLengths.clear();
    }
    m_Engine = nullptr;
}

void ReplayRecorder::Save(const std::filesystem::path& file) {
    Stop();
    m_Replay.Save(file);
}

} // namespace Popcorn::Sim
