#pragma once
// Audio that plays nothing and keeps nothing: the "none" audio setting
// (headless runs, bots, soak runs). A long run would otherwise pile up a
// record of every pop; tests that want the record use RecordingAudio.
#include "engine/platform/Audio.h"

namespace engine {

class SilentAudio final : public IAudio {
public:
    std::uint32_t Play(const AudioClip&, bool = false) override { return 0; }
    void Stop(std::uint32_t) override {}
    void StopAll() override {}
    bool IsAvailable() const override { return false; }
    AudioFormat Format() const override { return {}; }
};

} // namespace engine
