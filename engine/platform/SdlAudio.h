#pragma once
// Audio through an SDL2 device. When no device can be opened (tests, CI, a
// machine without sound) it says so in one info line and plays nothing.
#include "engine/platform/Audio.h"
#include "engine/platform/AudioMixer.h"

#include <cstdint>

namespace engine {

class SdlAudio final : public IAudio {
public:
    explicit SdlAudio(AudioFormat format = {});
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    std::uint32_t Play(const AudioClip& clip, bool loop = false) override;
    void Stop(std::uint32_t voice) override;
    void StopAll() override;
    bool IsAvailable() const override { return m_Device != 0; }
    AudioFormat Format() const override { return m_Mixer.Format(); }

private:
    static void Callback(void* self, std::uint8_t* stream, int length);

    AudioMixer m_Mixer;
    std::uint32_t m_Device = 0;
    bool m_SubsystemStarted = false;
};

} // namespace engine
