#pragma once
// One level of a mode scene (ForwardStack, Runner, ...) played headless by a
// bot, from the scene's load to its result, optionally recorded to a replay
// file; and the playback of such a replay. A mode supplies a probe (how its
// level stands) and a bot; the bot plays through the finger, as a player.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Core.h"
#include "game/sim/Replay.h"

namespace Popcorn::Sim {

class SimSession;
struct ModeReport;

// The one finger a bot plays with. Every event goes to the engine's input
// feed for the next frame and, when recording, into the replay.
class BotFinger {
public:
    void Down(engine::Vector2 position);
    void Move(engine::Vector2 position);
    void Up();
    bool IsDown() const { return m_Down; }
    engine::Vector2 Position() const { return m_Position; }

    // Used by the runner.
    void BeginFrame(int64_t frame, Replay* recording) {
        m_Frame = frame;
        m_Recording = recording;
    }

private:
    void Send(engine::PointerPhase phase);
    bool m_Down = false;
    engine::Vector2 m_Position{360, 640};
    int64_t m_Frame = 0;
    Replay* m_Recording = nullptr;
};

class ModeBot {
public:
    virtual ~ModeBot() = default;
    // Before each frame: look at the scene, move the finger.
    virtual void BeforeFrame(BotFinger& finger) = 0;
};

// A bot that never touches the screen.
class IdleBot final : public ModeBot {
public:
    void BeforeFrame(BotFinger&) override {}
};

// How a mode's level stands; read after the scene was built.
struct ModeProbe {
    std::function<std::string()> result;  // "win", "lose" or "none" (still playing)
    std::function<double()> measure;      // the mode's figure: chain length, distance...
    std::function<int()> coins;           // paid by the level
    std::function<uint64_t()> hash;       // state hash for replays
};

struct ModeRunOptions {
    std::string scene;
    int level = 1;
    std::string bot = "skilled";
    uint64_t seed = 1;
    float frameSeconds = 0.02f;
    float maxSeconds = 120.0f;
    std::filesystem::path recordTo;  // empty: not recorded
    std::filesystem::path dataFolder;  // the save's folder; empty: a fresh temporary one
    // Called once the level has ended, before its session goes (the soak
    // measures memory there).
    std::function<void(SimSession&, const ModeReport&)> atEnd;
};

struct ModeReport {
    int level = 0;
    std::string bot;
    std::string result;  // "win", "lose" or "timeout"
    double measure = 0;
    int coins = 0;
    float simSeconds = 0;
    double wallSeconds = 0;
    int64_t frames = 0;
};

using ProbeMaker = std::function<ModeProbe()>;
using BotMaker = std::function<std::unique_ptr<ModeBot>(const std::string& bot)>;

ModeReport RunMode(const ModeRunOptions& options, const ProbeMaker& probe, const BotMaker& makeBot);

struct ModePlayback {
    int64_t frames = 0;
    int hashesChecked = 0;
    int64_t divergedAt = 0;
    uint64_t expectedHash = 0, actualHash = 0;
    std::string result;
    int64_t endedAt = 0;
    double wallSeconds = 0;
    bool matches = false;
};

ModePlayback ReplayMode(const Replay& replay, const ProbeMaker& probe);

} // namespace Popcorn::Sim
