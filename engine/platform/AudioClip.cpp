/*
 * Builds sound clips from WAV data, a generated tone or ready samples. LoadWav reads the bytes and
 * hands them to FromWav, which walks the chunks, checks the format, decodes to floats, fits the
 * channels and then the rate. Every builder ends in FromSamples, which checks the target format
 * and moves the samples into shared storage. The decoding helpers check no bounds, so FromWav's
 * size and format tests must come before them.
 */
#include "engine/platform/AudioClip.h"

#include "engine/platform/FileSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <stdexcept>

namespace engine {

// A frame is one sample per channel: 96000 stereo samples are 48000 frames. A default-constructed
// clip has null samples and counts as empty.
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
    // Drops a trailing partial frame, so 5 stereo samples become 4. The format check above keeps
    // the divisor from being zero.
    samples.resize(samples.size() - samples.size() % static_cast<std::size_t>(format.channels));
    clip.m_Samples = std::make_shared<const std::vector<float>>(std::move(samples));
    return clip;
}

AudioClip AudioClip::Sine(float frequency, float seconds, float amplitude, AudioFormat format) {
    const auto frames = static_cast<std::size_t>(std::max(0.0f, seconds) * static_cast<float>(format.sampleRate));
    std::vector<float> samples(frames * static_cast<std::size_t>(format.channels));
    const double step = 2.0 * std::numbers::pi * frequency / format.sampleRate;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        // The phase comes from the frame index, not from adding up steps, so rounding errors do
        // not pile up.
        const float value = amplitude * static_cast<float>(std::sin(step * static_cast<double>(frame)));
        for (int channel = 0; channel < format.channels; ++channel)
            samples[frame * format.channels + channel] = value;
    }
    return FromSamples("sine " + std::to_string(static_cast<int>(frequency)) + " Hz", std::move(samples), format);
}

namespace {

// Limits on a WAV file: far above any sound the game ships (60 KB, a few
// seconds), low enough that a broken or hostile file cannot make a clip
// that takes the memory.
constexpr std::size_t MAX_WAV_BYTES = std::size_t(16) << 20;
constexpr int MAX_WAV_CHANNELS = 8;
constexpr std::uint32_t MIN_WAV_RATE = 1000, MAX_WAV_RATE = 384000;
// The byte limit alone does not bound the result: 16 MiB of 8-bit mono at 1000 Hz lasts over 16000
// seconds, and conversion to 48000 Hz gives 48 times the frames.
constexpr double MAX_WAV_SECONDS = 300;

constexpr std::uint16_t WAV_PCM = 1, WAV_FLOAT = 3, WAV_EXTENSIBLE = 0xFFFE;

// Little-endian: bytes 0x80 0xBB give 0xBB80, or 48000. The uint8_t casts keep a negative char
// from sign-extending into the high byte. The caller must ensure that at + 1 is inside the view.
std::uint16_t U16(std::string_view b, std::size_t at) {
    return std::uint16_t(std::uint8_t(b[at]) | std::uint8_t(b[at + 1]) << 8);
}
std::uint32_t U32(std::string_view b, std::size_t at) {
    return std::uint32_t(U16(b, at)) | std::uint32_t(U16(b, at + 2)) << 16;
}

// One sample of the data chunk as a float in [-1, 1].
float Sample(const char* p, std::uint16_t kind, int bits) {
    const auto* u = reinterpret_cast<const std::uint8_t*>(p);
    if (kind == WAV_FLOAT) {
        double v = 0;
        if (bits == 32) {
            float f;
            std::memcpy(&f, p, sizeof f);
            v = f;
        } else {
            std::memcpy(&v, p, sizeof v);
        }
        // NaN and infinities become silence; one of them would otherwise spread through the
        // channel and interpolation sums.
        return std::isfinite(v) ? float(std::clamp(v, -1.0, 1.0)) : 0.0f;
    }
    switch (bits) {
    case 8: return (float(u[0]) - 128.0f) / 128.0f;
    case 16: return float(std::int16_t(u[0] | u[1] << 8)) / 32768.0f;
    case 24: {
        // The three bytes fill the top of a 32-bit word, so shifting right by 8 carries the sign
        // down: FF FF FF becomes 0xFFFFFF00, which is -256, then -1.
        const std::int32_t v = std::int32_t(std::uint32_t(u[0]) << 8 | std::uint32_t(u[1]) << 16 | std::uint32_t(u[2]) << 24) >> 8;
        return float(v) / 8388608.0f;
    }
    default: {
        const std::int32_t v = std::int32_t(std::uint32_t(u[0]) | std::uint32_t(u[1]) << 8 | std::uint32_t(u[2]) << 16 |
                                            std::uint32_t(u[3]) << 24);
        return float(double(v) / 2147483648.0);
    }
    }
}

} // namespace

AudioClip AudioClip::LoadWav(const std::filesystem::path& file, AudioFormat format) {
    auto fail = [&](const std::string& why) { return std::runtime_error(file.string() + ": " + why); };
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) throw fail(ec.message());
    if (size > MAX_WAV_BYTES)
        throw fail(std::to_string(size) + " bytes, more than the limit of " + std::to_string(MAX_WAV_BYTES));
    std::string bytes;
    if (const std::error_code read = DefaultFileSystem().ReadAll(file, bytes)) throw fail(read.message());
    return FromWav(bytes, file.string(), format);
}

// RIFF WAVE with PCM (8, 16, 24 or 32 bits) or float (32 or 64 bits) samples,
// converted to `format`: channels mixed down to mono, copied up from mono,
// else taken in order; the rate changed by linear interpolation.
AudioClip AudioClip::FromWav(std::string_view b, const std::string& name, AudioFormat format) {
    auto fail = [&](const std::string& why) { return std::runtime_error(name + ": " + why); };
    if (b.size() > MAX_WAV_BYTES)
        throw fail(std::to_string(b.size()) + " bytes, more than the limit of " + std::to_string(MAX_WAV_BYTES));
    if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") throw fail("not a RIFF WAVE file");
    std::uint16_t kind = 0, blockAlign = 0;
    int channels = 0, bits = 0;
    std::uint32_t rate = 0;
    bool haveFormat = false, haveData = false;
    std::string_view data;
    // Each pass needs a full 8-byte chunk header; shorter leftovers are ignored. Unknown chunks
    // are skipped. Since fmt may follow data, the format checks and decoding wait until the loop
    // ends. The first data chunk wins, while a later fmt replaces an earlier one.
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::string_view id = b.substr(at, 4);
        const std::size_t chunk = U32(b, at + 4);
        at += 8;
        const std::size_t left = b.size() - at;
        if (id == "fmt ") {
            if (chunk < 16 || chunk > left) throw fail("fmt chunk: " + std::to_string(chunk) + " bytes");
            kind = U16(b, at);
            channels = U16(b, at + 2);
            rate = U32(b, at + 4);
            blockAlign = U16(b, at + 12);
            bits = U16(b, at + 14);
            // The extensible format keeps the real format tag in the first two bytes of its
            // sub-format, 24 bytes into the chunk.
            if (kind == WAV_EXTENSIBLE) {
                if (chunk < 40) throw fail("fmt chunk: extensible format without its sub-format");
                kind = U16(b, at + 24);
            }
            haveFormat = true;
        } else if (id == "data" && !haveData) {
            // A writer that streamed may leave the size open: the data runs to the end.
            data = b.substr(at, std::min(chunk, left));
            haveData = true;
        }
        // Stopping here keeps at within the buffer, so the subtraction that gives left cannot
        // wrap. Chunks are padded to even length: a 5-byte chunk advances at by 6.
        if (chunk >= left) break;
        at += chunk + (chunk & 1);
    }
    if (!haveFormat) throw fail("no fmt chunk");
    if (!haveData) throw fail("no data chunk");
    const bool pcm = kind == WAV_PCM && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    const bool real = kind == WAV_FLOAT && (bits == 32 || bits == 64);
    if (!pcm && !real)
        throw fail("fmt: format " + std::to_string(kind) + " with " + std::to_string(bits) +
                   " bits a sample (PCM 8/16/24/32 or float 32/64 only)");
    if (channels < 1 || channels > MAX_WAV_CHANNELS)
        throw fail("fmt: " + std::to_string(channels) + " channels (1 to " + std::to_string(MAX_WAV_CHANNELS) + ")");
    if (rate < MIN_WAV_RATE || rate > MAX_WAV_RATE)
        throw fail("fmt: sample rate " + std::to_string(rate) + " (" + std::to_string(MIN_WAV_RATE) + " to " +
                   std::to_string(MAX_WAV_RATE) + ")");
    // Channels and bits / 8 are both at least 1 by now, so a match also rules out a zero divisor
    // below. 16-bit stereo needs 2 * 2 = 4.
    if (blockAlign != channels * (bits / 8))
        throw fail("fmt: block align " + std::to_string(blockAlign) + ", not " + std::to_string(channels * (bits / 8)));
    const std::size_t frames = data.size() / blockAlign;
    if (double(frames) / rate > MAX_WAV_SECONDS)
        throw fail("data: " + std::to_string(frames / rate) + " s long, more than the limit of " +
                   std::to_string(int(MAX_WAV_SECONDS)) + " s");
    if (format.channels <= 0 || format.sampleRate <= 0) throw std::invalid_argument("audio clip \"" + name + "\": bad format");

    // Channels first, at the file's rate.
    const int out = format.channels;
    std::vector<float> mixed(frames * std::size_t(out));
    const int bytesPerSample = bits / 8;
    for (std::size_t f = 0; f < frames; ++f) {
        const char* frame = data.data() + f * blockAlign;
        float* to = &mixed[f * std::size_t(out)];
        if (out == 1 && channels > 1) {
            float sum = 0;
            for (int c = 0; c < channels; ++c) sum += Sample(frame + c * bytesPerSample, kind, bits);
            // Averaging keeps the mono result within -1 to 1: 0.8 and 0.6 give 0.7.
            to[0] = sum / float(channels);
        } else {
            // A mono file is copied to each output channel. Otherwise channels match by position:
            // extra ones are dropped and missing ones are silent, so 6 channels into stereo keep
            // the first two.
            for (int c = 0; c < out; ++c)
                to[c] = channels == 1 ? Sample(frame, kind, bits)
                        : c < channels ? Sample(frame + c * bytesPerSample, kind, bits)
                                       : 0.0f;
        }
    }
    // Zero frames must return here too, because frames - 1 would wrap in the resampling below.
    if (rate == std::uint32_t(format.sampleRate) || frames == 0)
        return FromSamples(std::filesystem::path(name).filename().string(), std::move(mixed), format);

    // Rounds to the nearest frame: 1000 frames at 44100 Hz become 1088 at 48000 Hz (1088.4
    // unrounded).
    const auto outFrames = std::size_t((std::uint64_t(frames) * std::uint64_t(format.sampleRate) + rate / 2) / rate);
    std::vector<float> samples(outFrames * std::size_t(out));
    const double step = double(rate) / double(format.sampleRate);
    for (std::size_t f = 0; f < outFrames; ++f) {
        // Position of output frame f in the input. From 44100 to 48000 Hz step is 0.91875, so
        // frame 2 lies at 1.8375: i0 is 1, i1 is 2 and t is 0.8375. Past the last input frame both
        // indices are capped there and its value is held.
        const double at = double(f) * step;
        const std::size_t i0 = std::min(frames - 1, std::size_t(at));
        const std::size_t i1 = std::min(frames - 1, i0 + 1);
        const float t = float(at - double(i0));
        for (int c = 0; c < out; ++c) {
            const float a = mixed[i0 * std::size_t(out) + std::size_t(c)], z = mixed[i1 * std::size_t(out) + std::size_t(c)];
            samples[f * std::size_t(out) + std::size_t(c)] = a + (z - a) * t;
        }
    }
    return FromSamples(std::filesystem::path(name).filename().string(), std::move(samples), format);
}

} // namespace engine
