#pragma once
// Plays a replay headless in a fresh session (same seed, screen, saved state,
// level and kernel count), feeding each frame its recorded input and length,
// and compares the state hash wherever the recording has one.
#include <cstdint>
#include <functional>

#include "game/sim/Replay.h"

namespace Popcorn::Sim {

struct PlaybackOptions {
    // Stop at the first differing hash instead of playing to the end.
    bool stopAtDivergence = false;
    // Called after every frame with its number.
    std::function<void(int64_t frame)> eachFrame;
};

struct PlaybackResult {
    int64_t frames = 0;      // frames played
    int hashesChecked = 0;
    int64_t divergedAt = 0;  // first frame whose state hash differs; 0: none
    uint64_t expectedHash = 0, actualHash = 0;
    ReplayOutcome outcome;   // the level's result and trays at the end
    bool outcomeMatches = false;
    double wallSeconds = 0;

    bool Matches() const { return divergedAt == 0 && outcomeMatches; }
};

// The session a replay plays back in: its seed, frame length, screen and saved state.
struct SessionOptions;
SessionOptions PlaybackSession(const Replay& replay);

PlaybackResult PlayReplay(const Replay& replay, const PlaybackOptions& options = {});

// Queues the recorded input of one frame (frames in increasing order; next
// is the caller's cursor into replay.input, starting at 0).
void FeedFrameInput(const Replay& replay, int64_t frame, size_t& next);

} // namespace Popcorn::Sim
