#pragma once
// A replay: everything needed to play a recorded session again, frame for
// frame. Saved as a small JSON file:
//
//   {"format": "popcorn-replay", "version": 1,
//    "seed": 7, "scene": "Game", "level": 3, "kernels": 0,
//    "screen": [720, 1280, 160],
//    "frames": 2150,
//    "frameSeconds": 0.02,              // a fixed frame length (headless), or
//    "frameLengths": [0.0167, ...],     // one per frame (a window on the real clock)
//    "input": [[4, "p", 0, "d", 360, 900], [80, "p", 0, "u", 360, 900], [95, "k", 102, 1]],
//    "hashes": [[30, "3f2a..."], [60, "..."]],   // state hash after every 30th frame
//    "saveFile": "...", "prefs": "...",         // the saved state the session started from
//    "bot": "skilled",
//    "physics": "crowd",                // how the kernels were stepped: "crowd" or "bullet"
//    "outcome": {"result": "win", "trays": [[226, 100]], "frame": 2150}}
//
// Input events ("p" pointer: finger, d/m/u, x, y; "b" mouse button: button,
// 1/0, x, y; "k" key: key code, 1/0; "s" screen size: width, height, dpi) are
// queued before the frame they belong to, in their recorded order. Frames
// count from 1, the first frame after the recording started.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Core.h"

namespace Popcorn::Sim {

struct ReplayEvent {
    enum class Kind : uint8_t { Pointer, Button, Key, Screen };
    int64_t frame = 0;
    Kind kind = Kind::Pointer;
    int id = 0;  // finger, mouse button or key code; the width for Screen
    engine::PointerPhase phase = engine::PointerPhase::Down;  // Pointer
    bool down = false;                                        // Button, Key
    engine::Vector2 position{0};  // Pointer, Button; (height, dpi) for Screen

    bool operator==(const ReplayEvent&) const = default;
};

struct ReplayHash {
    int64_t frame = 0;
    uint64_t hash = 0;
    bool operator==(const ReplayHash&) const = default;
};

// The result of a popcorn level as the replay saw it at its end.
struct ReplayOutcome {
    std::string result;  // "win", "lose" or "none" (still playing)
    std::vector<std::pair<int, int>> trays;  // popped, minimum; in level order
    int64_t frame = 0;                       // the frame the level ended at (0: it did not)
    bool operator==(const ReplayOutcome&) const = default;
};

struct Replay {
    static constexpr int VERSION = 1;
    static constexpr int HASH_INTERVAL = 30;
    // What a replay file may claim (a recorded level is a few thousand
    // frames; this is over four hours at 60 frames a second).
    static constexpr int64_t MAX_FRAMES = 1'000'000;
    static constexpr size_t MAX_INPUT_EVENTS = 4'000'000;
    static constexpr float MAX_FRAME_LENGTH = 60.0f;  // seconds; the engine clamps long frames anyway
    // Room for those frames and events (a recorded level takes about 20 KB).
    static constexpr uintmax_t MAX_FILE_BYTES = 256u << 20;

    uint64_t seed = 1;
    std::string scene = "Game";
    int level = 0;    // level list entry; 0: the saved level
    int kernels = 0;  // kernel count override; 0: the level's own
    int screenWidth = 720, screenHeight = 1280;
    float screenDpi = 160.0f;
    // Per frame, or a single value when every frame had the same length.
    std::vector<float> frameLengths;
    float fixedFrame = 0;  // > 0: every frame is this long
    int64_t frames = 0;
    std::vector<ReplayEvent> input;
    std::vector<ReplayHash> hashes;
    std::string saveFile, prefs;
    std::string bot;
    // "crowd" or "bullet"; empty (older files): the engine's default.
    std::string physics;
    ReplayOutcome outcome;

    float FrameLength(int64_t frame) const;  // frame from 1

    // Throws std::runtime_error naming the file (and the field) when it
    // cannot be read or is not a replay of this version.
    static Replay Load(const std::filesystem::path& file);
    static Replay FromJsonText(const std::string& text, const std::string& where);
    std::string ToJsonText() const;
    // Written whole (a uniquely named temporary file renamed over it); throws
    // std::runtime_error naming the file when it cannot be.
    void Save(const std::filesystem::path& file) const;
};

// The popcorn level's result and trays as they stand.
ReplayOutcome CurrentOutcome();

} // namespace Popcorn::Sim
