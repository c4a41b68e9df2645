#pragma once
// Records a running session's input, frame lengths and state hashes into a
// Replay, from inside the engine's frame (it needs no calls from the loop):
// at frame start it notes the frame's real length and rebuilds the raw input
// events the frame applied from what they did (finger downs, moves and ups,
// mouse buttons, keys, screen size); after every 30th frame it stores the
// state hash.
//
// A window session:
//     Popcorn::Content::RegisterGame();
//     Popcorn::Sim::ReplayRecorder recorder;
//     recorder.Start({.seed = seed, .scene = "Splash"});  // seeds Random; before the first load
//     SceneManager::LoadScene("Splash");
//     app->Run();
//     recorder.Save("session.replay");                   // stops first
// Start snapshots the save file and preferences of the installed platform's
// data folder, so the replay starts from the same saved state. Stop (or the
// destructor) must run while the engine still exists.
#include <array>
#include <filesystem>
#include <string>

#include "engine/core/Core.h"
#include "game/sim/Replay.h"

namespace Popcorn::Sim {

struct RecordingInfo {
    uint64_t seed = 1;
    std::string scene = "Game";  // the scene the caller loads right after Start
    int level = 0;               // as SimSession::PrepareGame
    int kernels = 0;
    std::string bot;             // for the reader; not used by playback
};

class ReplayRecorder {
public:
    ReplayRecorder() = default;
    ~ReplayRecorder();
    ReplayRecorder(const ReplayRecorder&) = delete;
    ReplayRecorder& operator=(const ReplayRecorder&) = delete;

    // Seeds the engine's random numbers with info.seed and starts recording
    // with the next frame of the current engine.
    void Start(const RecordingInfo& info);
    // Ends the recording; the level's outcome is noted.
    void Stop();
    bool Recording() const { return m_Engine != nullptr; }

    const Replay& Data() const { return m_Replay; }
    // Stops, then writes the replay (std::runtime_error when it cannot).
    void Save(const std::filesystem::path& file);

private:
    void OnFrameStart();
    void OnFrameEnd();
    void Add(ReplayEvent e);

    engine::Engine* m_Engine = nullptr;
    int m_StartHook = 0, m_EndHook = 0;
    int m_DownHandler = 0, m_UpdateHandler = 0, m_UpHandler = 0;
    Replay m_Replay;
    int64_t m_Frame = 0;
    double m_LastRealtime = 0;
    bool m_AllSameLength = true;
    // What the input looked like after the previous frame.
    std::array<engine::Vector2, engine::Input::MAX_FINGERS> m_FingerPos{};
    std::array<bool, engine::Input::MAX_FINGERS> m_FingerKnown{};
    engine::Vector2 m_LastMouse{0};
    std::array<bool, 3> m_Buttons{};
    std::array<bool, size_t(engine::KeyCode::Count)> m_Keys{};
    int m_ScreenW = 0, m_ScreenH = 0;
    float m_ScreenDpi = 0;
    // Finger events of the frame being applied, in the order they came.
    struct FingerEvent {
        engine::PointerPhase phase;
        int id;
        engine::Vector2 start, pos;
    };
    std::vector<FingerEvent> m_FingerEvents;
};

} // namespace Popcorn::Sim
