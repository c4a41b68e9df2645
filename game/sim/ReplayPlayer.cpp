/*
 * Plays a recorded popcorn level again in a new session and reports whether it went the same way.
 * The session starts from the replay's saved state, seed and screen; each frame then takes its
 * recorded input, ticks for its recorded length and is compared by state hash where the replay has
 * one. FeedFrameInput and PlaybackSession also serve ReplayMode, so a change in them affects both
 * kinds of playback.
 */
#include "game/sim/ReplayPlayer.h"

#include <chrono>
#include <stdexcept>

#include "game/popcorn/CornMaster.h"
#include "game/sim/SimSession.h"
#include "game/sim/StateHash.h"

using namespace engine;

namespace Popcorn::Sim {

void FeedFrameInput(const Replay& replay, int64_t frame, size_t& next) {
    // The caller keeps next between frames, starting from 0. With events for frames 5 and 3 in
    // that order, frame 3 stops at the 5, and frame 5 plays it and then passes over the 3.
    for (; next < replay.input.size() && replay.input[next].frame <= frame; ++next) {
        const ReplayEvent& e = replay.input[next];
        if (e.frame < frame) continue;  // out of order in the file: never applies
        switch (e.kind) {
        case ReplayEvent::Kind::Pointer: InputFeed::Pointer(e.id, e.phase, e.position); break;
        case ReplayEvent::Kind::Button: InputFeed::MouseButton(e.id, e.down, e.position); break;
        case ReplayEvent::Kind::Key: InputFeed::Key(KeyCode(e.id), e.down); break;
        case ReplayEvent::Kind::Screen: Screen::SetSize(e.id, int(e.position.x), e.position.y); break;
        }
    }
}

SessionOptions PlaybackSession(const Replay& replay) {
    SessionOptions so;
    so.seed = replay.seed;
    so.frameSeconds = replay.FrameLength(1);
    so.saveFileContent = replay.saveFile;
    so.prefsContent = replay.prefs;
    so.screenWidth = replay.screenWidth;
    so.screenHeight = replay.screenHeight;
    so.screenDpi = replay.screenDpi;
    if (!replay.physics.empty()) so.crowdSolver = replay.physics == "crowd";
    return so;
}

PlaybackResult PlayReplay(const Replay& replay, const PlaybackOptions& options) {
    const auto wallStart = std::chrono::steady_clock::now();
    SimSession session(PlaybackSession(replay));
    session.PrepareGame(replay.level, replay.kernels);
    session.LoadScene(replay.scene);

    PlaybackResult r;
    size_t nextEvent = 0, nextHash = 0;
    int64_t endedAt = 0;
    for (int64_t frame = 1; frame <= replay.frames; ++frame) {
        FeedFrameInput(replay, frame, nextEvent);
        session.GetEngine().Tick(replay.FrameLength(frame));
        if (const std::string& error = session.GetEngine().FatalError(); !error.empty())
            throw std::runtime_error("the replay cannot be played: " + error);
        r.frames = frame;
        CornMaster* m = CornMaster::Instance();
        if (m && m->gameOver && endedAt == 0) endedAt = frame;
        while (nextHash < replay.hashes.size() && replay.hashes[nextHash].frame < frame) ++nextHash;
        // Entries for earlier frames were skipped just above, so a duplicate or misplaced hash
        // cannot hold up the later ones.
        if (nextHash < replay.hashes.size() && replay.hashes[nextHash].frame == frame) {
            const uint64_t actual = SimulationStateHash();
            ++r.hashesChecked;
            if (actual != replay.hashes[nextHash].hash && r.divergedAt == 0) {
                r.divergedAt = frame;
                r.expectedHash = replay.hashes[nextHash].hash;
                r.actualHash = actual;
            }
            ++nextHash;
        }
        if (options.eachFrame) options.eachFrame(frame);
        // Tested after the callback, so eachFrame is also called for the frame that diverged.
        if (r.divergedAt && options.stopAtDivergence) break;
    }
    r.outcome = CurrentOutcome();
    // Set before the comparison, because equality covers the end frame as well as the result and
    // trays.
    r.outcome.frame = r.outcome.result == "none" ? 0 : endedAt;
    r.outcomeMatches = r.outcome == replay.outcome;
    r.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    return r;
}

} // namespace Popcorn::Sim
