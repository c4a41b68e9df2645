/*
 * Stands in for the audio device in tests: plays are listed with the voice id handed out, and
 * stops are only noted, so a test can match a stopped id to its clip.
 */
#pragma once
// Audio that plays nothing and keeps what it was asked to play (tests).
#include "engine/platform/Audio.h"

#include <string>
#include <vector>

namespace engine {

class RecordingAudio final : public IAudio {
public:
    struct Played {
        std::string clip;
        bool loop = false;
        std::uint32_t voice = 0;
    };

    std::uint32_t Play(const AudioClip& clip, bool loop = false) override {
        // An empty clip is not recorded and uses up no id; 0 means no voice, which is why m_NextId
        // starts at 1.
        if (clip.Empty()) return 0;
        m_Played.push_back({clip.Name(), loop, m_NextId});
        return m_NextId++;
    }
    // Any id is noted, even one Play never gave out.
    void Stop(std::uint32_t voice) override { m_Stopped.push_back(voice); }
    void StopAll() override { ++m_StopAllCount; }
    bool IsAvailable() const override { return false; }
    AudioFormat Format() const override { return {}; }

    const std::vector<Played>& History() const { return m_Played; }
    const std::vector<std::uint32_t>& Stopped() const { return m_Stopped; }
    int StopAllCount() const { return m_StopAllCount; }

private:
    std::vector<Played> m_Played;
    std::vector<std::uint32_t> m_Stopped;
    int m_StopAllCount = 0;
    std::uint32_t m_NextId = 1;
};

} // namespace engine
