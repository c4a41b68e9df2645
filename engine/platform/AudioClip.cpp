#include "engine/platform/AudioClip.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <stdexcept>

namespace engine {

std::size_t AudioClip::Frames() const {
    if (!m_Samples || m_Format.channels <= 0) return 0;
    return m_Samples->size() / static_cast<std::size_t>(m_Format.channels);
}

float AudioClip::Seconds() const {
    return m_Format.sampleRate > 0 ? static_cast<float>(Frames()) / static_cast<float>(m_Format.sampleRate)
                                   : 0.0f;
}

AudioClip AudioClip::FromSamples(std::string name, std::vector<float> samples, AudioFormat format) {
    if (format.channels <= 0 || format.sampleRate <= 0)
        throw std::invalid_argument("audio clip \"" + name + "\": bad format");
    AudioClip clip;
    clip.m_Name = std::move(name);
    clip.m_Format = format;
    samples.resize(samples.size() - samples.size() % static_cast<std::size_t>(format.channels));
    clip.m_Samples = std::make_shared<const std::vector<float>>(std::move(samples));
    return clip;
}

AudioClip AudioClip::Sine(float frequency, float seconds, float amplitude, AudioFormat format) {
    const auto frames = static_cast<std::size_t>(std::max(0.0f, seconds) * static_cast<float>(format.sampleRate));
    std::vector<float> samples(frames * static_cast<std::size_t>(format.channels));
    const double step = 2.0 * std::numbers::pi * frequency / format.sampleRate;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const float value = amplitude * static_cast<float>(std::sin(step * static_cast<double>(frame)));
        for (int channel = 0; channel < format.channels; ++channel)
            samples[frame * format.channels + channel] = value;
    }
    return FromSamples("sine " + std::to_string(static_cast<int>(frequency)) + " Hz", std::move(samples), format);
}

AudioClip AudioClip::LoadWav(const std::filesystem::path& file, AudioFormat format) {
    SDL_AudioSpec source {};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(file.c_str(), &source, &buffer, &length) == nullptr)
        throw std::runtime_error("cannot load WAV " + file.string() + ": " + SDL_GetError());
    std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owned(buffer, &SDL_FreeWAV);

    SDL_AudioCVT converter {};
    if (SDL_BuildAudioCVT(&converter, source.format, source.channels, source.freq, AUDIO_F32SYS,
                          static_cast<Uint8>(format.channels), format.sampleRate) < 0)
        throw std::runtime_error("cannot convert WAV " + file.string() + ": " + SDL_GetError());
    std::vector<Uint8> bytes(static_cast<std::size_t>(length) * static_cast<std::size_t>(std::max(1, converter.len_mult)));
    std::memcpy(bytes.data(), buffer, length);
    converter.buf = bytes.data();
    converter.len = static_cast<int>(length);
    if (converter.needed && SDL_ConvertAudio(&converter) != 0)
        throw std::runtime_error("cannot convert WAV " + file.string() + ": " + SDL_GetError());
    const std::size_t converted = converter.needed ? static_cast<std::size_t>(converter.len_cvt) : length;
    std::vector<float> samples(converted / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return FromSamples(file.filename().string(), std::move(samples), format);
}

} // namespace engine
