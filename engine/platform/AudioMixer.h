#pragma once
// Mixes the playing voices into one buffer. One-shot voices end after the
// clip; looping voices repeat until stopped. Voices overlap (a new Play never
// cuts the one before); past MAX_VOICES the oldest voice is dropped. Not
// thread-safe: SdlAudio calls it under the audio device lock.
#include "engine/platform/AudioClip.h"

#include <cstdint>
#include <vector>

namespace engine {

class AudioMixer {
public:
    static constexpr std::size_t MAX_VOICES = 32;

    explicit AudioMixer(AudioFormat format = {});

    // The voice's id; 0 when the clip is empty. Throws std::invalid_argument
    // when the clip was made for another format.
    std::uint32_t Play(const AudioClip& clip, bool loop);
    void Stop(std::uint32_t voice);
    void StopAll();
    std::size_t ActiveVoices() const { return m_Voices.size(); }

    // Fills `frames` frames of `out` (frames × channels floats), clamped to -1..1.
    void Mix(float* out, std::size_t frames);

    AudioFormat Format() const { return m_Format; }

private:
    struct Voice {
        std::uint32_t id;
        std::shared_ptr<const std::vector<float>> samples;
        std::size_t position; // in samples
        bool loop;
    };

    AudioFormat m_Format;
    std::vector<Voice> m_Voices;
    std::uint32_t m_NextId = 1;
};

} // namespace engine
