/*
 * Sums the active voices into an output buffer. Play appends a voice that shares the clip's
 * samples, Mix advances each voice's position and removes those that have ended, and Stop removes
 * one by id.
 */
#include "engine/platform/AudioMixer.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

AudioMixer::AudioMixer(AudioFormat format) : m_Format(format) { m_Voices.reserve(MAX_VOICES); }

std::uint32_t AudioMixer::Play(const AudioClip& clip, bool loop) {
    if (clip.Empty()) return 0;
    if (clip.Format() != m_Format)
        throw std::invalid_argument("audio clip \"" + clip.Name() + "\" was made for another format");
    // Voices are kept in starting order, so the first is the oldest.
    if (m_Voices.size() >= MAX_VOICES) m_Voices.erase(m_Voices.begin());
    const std::uint32_t id = m_NextId++;
    // After the id counter wraps, 0 is skipped because it means that nothing plays.
    if (m_NextId == 0) m_NextId = 1;
    m_Voices.push_back({id, clip.Samples(), 0, loop});
    return id;
}

void AudioMixer::Stop(std::uint32_t voice) {
    std::erase_if(m_Voices, [voice](const Voice& v) { return v.id == voice; });
}

void AudioMixer::StopAll() { m_Voices.clear(); }

void AudioMixer::Mix(float* out, std::size_t frames) {
    const std::size_t count = frames * static_cast<std::size_t>(m_Format.channels);
    std::fill(out, out + count, 0.0f);
    for (Voice& voice : m_Voices) {
        const std::vector<float>& samples = *voice.samples;
        std::size_t i = 0;
        // A looping voice may wrap several times in one buffer. Play refuses empty clips, so each
        // pass makes progress.
        while (i < count && voice.position < samples.size()) {
            const std::size_t run = std::min(count - i, samples.size() - voice.position);
            for (std::size_t k = 0; k < run; ++k) out[i + k] += samples[voice.position + k];
            i += run;
            voice.position += run;
            if (voice.position >= samples.size() && voice.loop) voice.position = 0;
        }
    }
    std::erase_if(m_Voices, [](const Voice& v) { return v.position >= v.samples->size(); });
    // Clamped after summing, so overlapping voices may exceed the range in between.
    for (std::size_t i = 0; i < count; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

} // namespace engine
