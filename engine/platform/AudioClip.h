#pragma once
// A sound clip as 32-bit float samples, interleaved, already in the mixer's
// format so that playing it never converts. Cheap to copy: the samples are
// shared, and a playing voice keeps them alive.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AudioFormat {
    int sampleRate = 48000;
    int channels = 2;

    bool operator==(const AudioFormat&) const = default;
};

class AudioClip {
public:
    AudioClip() = default;

    // A WAV file (PCM or float samples), converted to `format`; throws
    // std::runtime_error "<file>: <field>: <what is wrong>" when it cannot
    // be read.
    static AudioClip LoadWav(const std::filesystem::path& file, AudioFormat format = {});
    // The same from the file's bytes; `name` is the file the errors name.
    static AudioClip FromWav(std::string_view bytes, const std::string& name, AudioFormat format = {});
    // A sine beep (tests, placeholders).
    static AudioClip Sine(float frequency, float seconds, float amplitude = 0.5f, AudioFormat format = {});
    static AudioClip FromSamples(std::string name, std::vector<float> samples, AudioFormat format = {});

    const std::string& Name() const { return m_Name; }
    AudioFormat Format() const { return m_Format; }
    std::size_t Frames() const;
    float Seconds() const;
    bool Empty() const { return Frames() == 0; }
    const std::shared_ptr<const std::vector<float>>& Samples() const { return m_Samples; }

private:
    std::string m_Name;
    AudioFormat m_Format;
    std::shared_ptr<const std::vector<float>> m_Samples;
};

} // namespace engine
