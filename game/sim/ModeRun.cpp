/*
 * Plays one mode level headless from scene load to result, and plays such a recording again to see
 * whether the same states come out. In a run the bot moves the finger, the finger feeds the engine
 * and, when recording, appends the same event to the replay, and then the engine ticks one frame.
 * Playback feeds the recorded events at the same point before each tick, so the two loops must
 * keep the same order of setup, input, tick and hash.
 */
#include "game/sim/ModeRun.h"

#include <chrono>
#include <fstream>
#include <sstream>

#include "game/sim/ReplayPlayer.h"
#include "game/sim/SimSession.h"

using namespace engine;

namespace Popcorn::Sim {

namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

// Callers update m_Position first, since the same value goes to the engine and into the replay.
// The event carries the number last given to BeginFrame, which in RunMode is the frame of the tick
// that follows.
void BotFinger::Send(PointerPhase phase) {
    InputFeed::Pointer(0, phase, m_Position);
    if (m_Recording) {
        ReplayEvent e;
        e.frame = m_Frame;
        e.kind = ReplayEvent::Kind::Pointer;
        e.id = 0;
        e.phase = phase;
        e.position = m_Position;
        m_Recording->input.push_back(e);
    }
}

void BotFinger::Down(Vector2 position) {
    if (m_Down) return;
    m_Down = true;
    m_Position = position;
    Send(PointerPhase::Down);
}

// A move with the finger up, or to the spot it already holds, sends nothing, so a bot may call
// this on every frame without filling the replay with repeats.
void BotFinger::Move(Vector2 position) {
    if (!m_Down || position == m_Position) return;
    m_Position = position;
    Send(PointerPhase::Move);
}

void BotFinger::Up() {
    if (!m_Down) return;
    m_Down = false;
    Send(PointerPhase::Up);
}

ModeReport RunMode(const ModeRunOptions& options, const ProbeMaker& makeProbe, const BotMaker& makeBot) {
    const auto wallStart = std::chrono::steady_clock::now();
    SessionOptions sessionOptions;
    sessionOptions.frameSeconds = options.frameSeconds;
    sessionOptions.seed = options.seed;
    sessionOptions.dataFolder = options.dataFolder;
    SimSession session(sessionOptions);
    session.PrepareGame(options.level);
    Replay replay;
    const bool recording = !options.recordTo.empty();
    if (recording) {
        replay.seed = options.seed;
        replay.scene = options.scene;
        replay.level = options.level;
        replay.fixedFrame = options.frameSeconds;
        replay.bot = options.bot;
        // Taken after PrepareGame and before LoadScene, so it holds the save as it stood before
        // the scene ran; ReplayMode passes it on to its own session.
        replay.saveFile = ReadFile(session.DataFolder() / "gameData.es3");
    }
    session.LoadScene(options.scene);
    ModeProbe probe = makeProbe();
    std::unique_ptr<ModeBot> bot = makeBot(options.bot);
    BotFinger finger;

    ModeReport report;
    report.level = options.level;
    report.bot = options.bot;
    // The quotient is cut to whole frames: 120 s at 0.02 s a frame gives 6000.
    const int64_t maxFrames = int64_t(options.maxSeconds / options.frameSeconds);
    std::string result = "none";
    int64_t frame = 0;
    while (frame < maxFrames) {
        ++frame;
        finger.BeginFrame(frame, recording ? &replay : nullptr);
        bot->BeforeFrame(finger);
        session.GetEngine().Tick(options.frameSeconds);
        if (recording && frame % Replay::HASH_INTERVAL == 0) replay.hashes.push_back({frame, probe.hash()});
        result = probe.result();
        if (result != "none") break;
    }
    report.frames = frame;
    report.simSeconds = float(double(frame) * options.frameSeconds);
    report.result = result == "none" ? "timeout" : result;
    report.measure = probe.measure();
    report.coins = probe.coins();
    if (options.atEnd) options.atEnd(session, report);
    if (recording) {
        replay.frames = frame;
        // The raw result goes in, not "timeout", since ReplayMode compares it with what the probe
        // itself says.
        replay.outcome.result = result;
        replay.outcome.frame = result == "none" ? 0 : frame;
        replay.Save(options.recordTo);
    }
    report.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    return report;
}

ModePlayback ReplayMode(const Replay& replay, const ProbeMaker& makeProbe) {
    const auto wallStart = std::chrono::steady_clock::now();
    SimSession session(PlaybackSession(replay));
    session.PrepareGame(replay.level);
    session.LoadScene(replay.scene);
    ModeProbe probe = makeProbe();

    ModePlayback r;
    size_t nextEvent = 0, nextHash = 0;
    for (int64_t frame = 1; frame <= replay.frames; ++frame) {
        FeedFrameInput(replay, frame, nextEvent);
        session.GetEngine().Tick(replay.FrameLength(frame));
        r.frames = frame;
        while (nextHash < replay.hashes.size() && replay.hashes[nextHash].frame < frame) ++nextHash;
        if (nextHash < replay.hashes.size() && replay.hashes[nextHash].frame == frame) {
            const uint64_t actual = probe.hash();
            ++r.hashesChecked;
            if (actual != replay.hashes[nextHash].hash && r.divergedAt == 0) {
                r.divergedAt = frame;
                r.expectedHash = replay.hashes[nextHash].hash;
                r.actualHash = actual;
            }
            ++nextHash;
        }
        if (r.endedAt == 0 && probe.result() != "none") r.endedAt = frame;
    }
    r.result = probe.result();
    // A recording that ran out of time still matches when the playback also ends with "none", as
    // both sides then hold end frame 0.
    r.matches = r.divergedAt == 0 && r.result == replay.outcome.result && r.endedAt == replay.outcome.frame;
    r.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    return r;
}

} // namespace Popcorn::Sim
