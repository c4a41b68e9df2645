/*
 * Tests sound from file bytes to output: WAV data is decoded into clips of a chosen format, a
 * mixer sums clips into a buffer, and the SDL backend plays them or stays silent without a device.
 * The WAV data is built in memory byte by byte, so each header field can be set or spoiled on its
 * own. Samples have values that are easy to work out by hand. The SDL tests change an environment
 * variable of the whole process and restore it before they end.
 */
#include "engine/core/Log.h"
#include "engine/platform/AudioMixer.h"
#include "engine/platform/SdlAudio.h"

#include "TestFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace engine {
namespace {

// A tiny mono format: one sample per frame, so buffer indices are frame numbers.
constexpr AudioFormat MONO_100 {100, 1};

// Every sample has the same value, so a mix can be checked as a plain sum.
AudioClip Ramp(std::size_t frames, float value) {
    return AudioClip::FromSamples("ramp", std::vector<float>(frames, value), MONO_100);
}

TEST(AudioMixerTest, OneShotsEndLoopsRepeatAndVoicesOverlap) {
    AudioMixer mixer(MONO_100);
    std::vector<float> out(10);

    mixer.Play(Ramp(4, 0.25f), false);
    // The one-shot covers frames 0 to 3, giving 0.25 + 0.5 = 0.75; after that the loop is alone at
    // 0.5. Its three frames wrap several times inside the one Mix call.
    const auto loop = mixer.Play(Ramp(3, 0.5f), true);
    mixer.Mix(out.data(), 10);
    EXPECT_EQ(out, (std::vector<float> {0.75f, 0.75f, 0.75f, 0.75f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(mixer.ActiveVoices(), 1u); // the one-shot has ended

    // 0.5 + 0.75 = 1.25, which must come out as 1.0.
    mixer.Play(Ramp(10, 0.75f), false); // sums are clamped
    mixer.Mix(out.data(), 2);
    EXPECT_EQ(out[0], 1.0f);
    // Only the loop stops; the one-shot goes on from its third frame at 0.75.
    mixer.Stop(loop);
    mixer.Mix(out.data(), 2);
    EXPECT_EQ(out[0], 0.75f);
    mixer.StopAll();
    // The buffer still holds old samples, so Mix has to overwrite it with silence even when no
    // voice is left.
    mixer.Mix(out.data(), 10);
    EXPECT_EQ(out, std::vector<float>(10, 0.0f));

    // An empty clip gets handle 0, which stands for no voice.
    EXPECT_EQ(mixer.Play(AudioClip {}, false), 0u);
    // Sine makes a clip at 48 kHz, and the mixer refuses a clip whose format is not its own.
    EXPECT_THROW(mixer.Play(AudioClip::Sine(440, 0.1f), false), std::invalid_argument);
    // Loops do not end by themselves, so only the cap can keep the count down.
    for (std::size_t i = 0; i < AudioMixer::MAX_VOICES + 5; ++i) mixer.Play(Ramp(100, 0.0f), true);
    EXPECT_EQ(mixer.ActiveVoices(), AudioMixer::MAX_VOICES);
}

void WriteWav16Mono(const std::filesystem::path& file, int rate, const std::vector<std::int16_t>& samples) {
    auto put32 = [](std::string& s, std::uint32_t v) { for (int i = 0; i < 4; ++i) s += char(v >> (8 * i)); };
    auto put16 = [](std::string& s, std::uint16_t v) { s += char(v & 0xff); s += char(v >> 8); };
    std::string data;
    for (auto sample : samples) put16(data, static_cast<std::uint16_t>(sample));
    std::string wav = "RIFF";
    // The bytes that follow this field, apart from the samples: 4 for WAVE, 24 for the fmt chunk
    // and 8 for the data header.
    put32(wav, 36 + static_cast<std::uint32_t>(data.size()));
    wav += "WAVEfmt ";
    put32(wav, 16);
    put16(wav, 1); // PCM
    put16(wav, 1); // mono
    put32(wav, static_cast<std::uint32_t>(rate));
    put32(wav, static_cast<std::uint32_t>(rate * 2));
    put16(wav, 2);
    put16(wav, 16);
    wav += "data";
    put32(wav, static_cast<std::uint32_t>(data.size()));
    test::WriteText(file, wav + data);
}

TEST(AudioClipTest, LoadsAWavIntoTheMixerFormatAndNamesABrokenFile) {
    test::TestFolder folder;
    // 2400 samples at 24000 a second last 0.1 s, and 16384 / 32768 = 0.5. The rate differs from
    // the target format, so the loader must also resample.
    WriteWav16Mono(folder / "beep.wav", 24000, std::vector<std::int16_t>(2400, 16384));
    AudioClip clip = AudioClip::LoadWav(folder / "beep.wav");
    EXPECT_EQ(clip.Format(), AudioFormat {});
    EXPECT_NEAR(clip.Seconds(), 0.1f, 0.01f);
    // Taken from the middle, away from any edge effects of resampling.
    EXPECT_NEAR((*clip.Samples())[clip.Samples()->size() / 2], 0.5f, 0.05f);

    test::WriteText(folder / "broken.wav", "RIFF nonsense");
    try {
        (void)AudioClip::LoadWav(folder / "broken.wav");
        ADD_FAILURE();
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("broken.wav"), std::string::npos);
    }
    AudioClip beep = AudioClip::Sine(440.0f, 0.5f);
    EXPECT_EQ(beep.Frames(), 24000u);
}

// A WAV file: its fmt chunk's fields, the sample bytes, and chunks before fmt.
std::string Wav(std::uint16_t kind, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits, const std::string& data,
                const std::string& before = "", std::int64_t dataSize = -1) {
    // Writes the low byte first by shifting, so the result does not depend on the host's byte
    // order.
    auto put32 = [](std::string& s, std::uint32_t v) { for (int i = 0; i < 4; ++i) s += char(v >> (8 * i)); };
    auto put16 = [](std::string& s, std::uint16_t v) { s += char(v & 0xff); s += char(v >> 8); };
    std::string fmt;
    put16(fmt, kind);
    put16(fmt, channels);
    put32(fmt, rate);
    put32(fmt, rate * channels * (bits / 8u));
    put16(fmt, std::uint16_t(channels * (bits / 8)));
    put16(fmt, bits);
    std::string body = "WAVE" + before + "fmt ";
    put32(body, std::uint32_t(fmt.size()));
    body += fmt + "data";
    // A negative dataSize means the true length. Any other value is written as given, so a header
    // can claim more than is there; the 64-bit type leaves room for 0xFFFFFFFF beside the -1
    // default.
    put32(body, dataSize < 0 ? std::uint32_t(data.size()) : std::uint32_t(dataSize));
    body += data;
    std::string wav = "RIFF";
    put32(wav, std::uint32_t(body.size()));
    return wav + body;
}

// Takes ints so that values such as 0xC0 need no cast, and keeps zero bytes, at which a string
// literal would be cut off.
std::string Bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) s += char(v);
    return s;
}

// Copies the value as it lies in memory, 4 bytes for a float and 8 for a double. This matches WAV
// order on a little-endian host.
std::string FloatBytes(auto value) {
    std::string s(sizeof value, '\0');
    std::memcpy(s.data(), &value, sizeof value);
    return s;
}

TEST(AudioClipTest, ReadsEachSampleFormatAndRefusesWhatItCannot) {
    const AudioFormat stereo{48000, 2}, mono{48000, 1};
    std::string extensible = Wav(0xFFFE, 1, 48000, 16, Bytes({0x00, 0x40}));
    {   // the same fields with a 40-byte fmt chunk naming PCM as its sub-format
        // The fmt fields start at byte 20: 12 for the RIFF header and 8 for the chunk header.
        std::string fmt = extensible.substr(20, 16);
        // Extension size, valid bits, a 4-byte channel mask and the start of the sub-format. With
        // the 14 zeros that follow, 16 + 10 + 14 gives the 40 bytes declared.
        fmt += Bytes({22, 0, 16, 0, 0, 0, 0, 0, 1, 0});
        fmt += std::string(14, '\0');
        extensible = "RIFF" + std::string(4, '\0') + "WAVEfmt " + Bytes({40, 0, 0, 0}) + fmt + "data" + Bytes({2, 0, 0, 0}) +
                     Bytes({0x00, 0x40});
    }
    struct Case {
        const char* what;
        std::string wav;
        AudioFormat format;
        std::vector<float> first;  // the first frame's samples
    };
    // 8-bit samples are unsigned around 128: (192 - 128) / 128 = 0.5. The wider integers are
    // signed: 0x4000 / 0x8000 = 0.5. Mixing down averages the channels: (0.5 + 0.25) / 2 = 0.375.
    // The LIST chunk declares 3 bytes but takes up 4, so the reader has to skip its pad byte to
    // find fmt.
    const std::vector<Case> read = {
        {"8-bit", Wav(1, 1, 48000, 8, Bytes({192})), mono, {0.5f}},
        {"16-bit stereo", Wav(1, 2, 48000, 16, Bytes({0x00, 0x40, 0x00, 0xC0})), stereo, {0.5f, -0.5f}},
        {"stereo mixed down", Wav(1, 2, 48000, 16, Bytes({0x00, 0x40, 0x00, 0x20})), mono, {0.375f}},
        {"mono copied up", Wav(1, 1, 48000, 16, Bytes({0x00, 0x40})), stereo, {0.5f, 0.5f}},
        {"24-bit", Wav(1, 1, 48000, 24, Bytes({0x00, 0x00, 0xC0})), mono, {-0.5f}},
        {"32-bit", Wav(1, 1, 48000, 32, Bytes({0x00, 0x00, 0x00, 0x40})), mono, {0.5f}},
        {"float", Wav(3, 1, 48000, 32, FloatBytes(0.25f)), mono, {0.25f}},
        {"double", Wav(3, 1, 48000, 64, FloatBytes(-0.75)), mono, {-0.75f}},
        {"a NaN is silence", Wav(3, 1, 48000, 32, FloatBytes(std::numeric_limits<float>::quiet_NaN())), mono, {0.0f}},
        {"extensible PCM", extensible, mono, {0.5f}},
        {"an odd chunk before fmt", Wav(1, 1, 48000, 16, Bytes({0x00, 0x40}), "LIST" + Bytes({3, 0, 0, 0, 'a', 'b', 'c', 0})), mono, {0.5f}},
        {"data size left open", Wav(1, 1, 48000, 16, Bytes({0x00, 0x40}), "", 0xFFFFFFFFll), mono, {0.5f}},
    };
    for (const Case& c : read) {
        SCOPED_TRACE(c.what);
        AudioClip clip = AudioClip::FromWav(c.wav, "sounds/test.wav", c.format);
        // ASSERT, since the loop below indexes into the samples.
        ASSERT_EQ(clip.Frames(), 1u);
        for (std::size_t k = 0; k < c.first.size(); ++k) EXPECT_NEAR((*clip.Samples())[k], c.first[k], 1e-4f);
    }

    // Cutting at 12 bytes keeps only the RIFF header, and cutting at 36 keeps fmt as well. 301000
    // one-byte frames at 1000 Hz last 301 s, just over the limit, and the last entry is one byte
    // over 16 MiB.
    const std::vector<std::pair<std::string, std::string>> refused = {
        {"RIFX....WAVE", "not a RIFF WAVE"},
        {"RIFF....WAVE", "no fmt chunk"},
        {Wav(1, 1, 48000, 16, "").substr(0, 12) + "data" + Bytes({0, 0, 0, 0}), "no fmt chunk"},
        {Wav(1, 1, 48000, 16, "").substr(0, 36), "no data chunk"},
        {Wav(2, 1, 48000, 4, Bytes({0})), "format 2"},
        {Wav(1, 1, 48000, 12, Bytes({0, 0})), "12 bits"},
        {Wav(1, 9, 48000, 16, std::string(18, '\0')), "9 channels"},
        {Wav(1, 1, 500, 16, Bytes({0, 0})), "sample rate 500"},
        {Wav(1, 1, 1000, 8, std::string(301000, '\0')), "more than the limit of 300 s"},
        {std::string((16u << 20) + 1, '\0'), "bytes, more than the limit of 16777216"},
    };
    for (const auto& [wav, why] : refused) {
        try {
            (void)AudioClip::FromWav(wav, "sounds/test.wav", mono);
            ADD_FAILURE() << "accepted: " << why;
        } catch (const std::runtime_error& error) {
            // The message must name the source as well as the reason.
            EXPECT_NE(std::string(error.what()).find("sounds/test.wav"), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find(why), std::string::npos) << error.what();
        }
    }
    std::string badAlign = Wav(1, 2, 48000, 16, Bytes({0, 0, 0, 0}));
    // Byte 32 is the low byte of block align: 20 bytes to the fmt fields, then 12 more. Two 16-bit
    // channels need 4, so 3 contradicts the other fields.
    badAlign[32] = 3;  // block align
    EXPECT_THROW((void)AudioClip::FromWav(badAlign, "sounds/test.wav", mono), std::runtime_error);
}

TEST(SdlAudioTest, WithoutADeviceItSaysSoOnceAndPlaysNothing) {
    const char* old = std::getenv("SDL_AUDIODRIVER");
    // Copied before setenv, which may invalidate the pointer from getenv. Afterwards old only
    // tells whether the variable was set at all.
    const std::string saved = old ? old : "";
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    LogCapture log;
    {
        // The inner scope destroys the device before the variable is restored and the log is read,
        // so messages from shutdown are counted too.
        SdlAudio audio;
        EXPECT_FALSE(audio.IsAvailable());
        EXPECT_EQ(audio.Play(AudioClip::Sine(440.0f, 0.1f), true), 0u);
        audio.StopAll();
    }
    if (old) ::setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else ::unsetenv("SDL_AUDIODRIVER");
    // One line in all, although Play and StopAll were called after the failed start.
    EXPECT_EQ(log.Count("Audio:"), 1) << log.Text();
    EXPECT_TRUE(log.Contains("[info] Audio: no audio device")) << log.Text();
    EXPECT_FALSE(log.Contains("[error]"));
}

TEST(SdlAudioTest, PlaysThroughTheDummyDriver) {
    const char* old = std::getenv("SDL_AUDIODRIVER");
    const std::string saved = old ? old : "";
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    {
        SdlAudio audio;
        // An SDL build may lack the dummy driver; the test then checks only that setup and
        // teardown work.
        if (audio.IsAvailable()) {
            // EXPECT does not leave the test on failure, so the variable is still restored below.
            EXPECT_NE(audio.Play(AudioClip::Sine(440.0f, 0.05f)), 0u);
            const auto loop = audio.Play(AudioClip::Sine(220.0f, 0.05f), true);
            audio.Stop(loop);
        }
    }
    if (old) ::setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else ::unsetenv("SDL_AUDIODRIVER");
}

} // namespace
} // namespace engine
