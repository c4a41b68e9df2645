#include "engine/core/Log.h"
#include "engine/platform/AudioMixer.h"
#include "engine/platform/SdlAudio.h"

#include "TestFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

namespace engine {
namespace {

constexpr AudioFormat MONO_100 {100, 1};

AudioClip Ramp(std::size_t frames, float value) {
    return AudioClip::FromSamples("ramp", std::vector<float>(frames, value), MONO_100);
}

TEST(AudioMixerTest, OneShotsEndLoopsRepeatAndVoicesOverlap) {
    AudioMixer mixer(MONO_100);
    std::vector<float> out(10);

    mixer.Play(Ramp(4, 0.25f), false);
    const auto loop = mixer.Play(Ramp(3, 0.5f), true);
    mixer.Mix(out.data(), 10);
    EXPECT_EQ(out, (std::vector<float> {0.75f, 0.75f, 0.75f, 0.75f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(mixer.ActiveVoices(), 1u); // the one-shot has ended

    mixer.Play(Ramp(10, 0.75f), false); // sums are clamped
    mixer.Mix(out.data(), 2);
    EXPECT_EQ(out[0], 1.0f);
    mixer.Stop(loop);
    mixer.Mix(out.data(), 2);
    EXPECT_EQ(out[0], 0.75f);
    mixer.StopAll();
    mixer.Mix(out.data(), 10);
    EXPECT_EQ(out, std::vector<float>(10, 0.0f));

    EXPECT_EQ(mixer.Play(AudioClip {}, false), 0u);
    EXPECT_THROW(mixer.Play(AudioClip::Sine(440, 0.1f), false), std::invalid_argument);
    for (std::size_t i = 0; i < AudioMixer::MAX_VOICES + 5; ++i) mixer.Play(Ramp(100, 0.0f), true);
    EXPECT_EQ(mixer.ActiveVoices(), AudioMixer::MAX_VOICES);
}

void WriteWav16Mono(const std::filesystem::path& file, int rate, const std::vector<std::int16_t>& samples) {
    auto put32 = [](std::string& s, std::uint32_t v) { for (int i = 0; i < 4; ++i) s += char(v >> (8 * i)); };
    auto put16 = [](std::string& s, std::uint16_t v) { s += char(v & 0xff); s += char(v >> 8); };
    std::string data;
    for (auto sample : samples) put16(data, static_cast<std::uint16_t>(sample));
    std::string wav = "RIFF";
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
    WriteWav16Mono(folder / "beep.wav", 24000, std::vector<std::int16_t>(2400, 16384));
    AudioClip clip = AudioClip::LoadWav(folder / "beep.wav");
    EXPECT_EQ(clip.Format(), AudioFormat {});
    EXPECT_NEAR(clip.Seconds(), 0.1f, 0.01f);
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

TEST(SdlAudioTest, WithoutADeviceItSaysSoOnceAndPlaysNothing) {
    const char* old = std::getenv("SDL_AUDIODRIVER");
    const std::string saved = old ? old : "";
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    LogCapture log;
    {
        SdlAudio audio;
        EXPECT_FALSE(audio.IsAvailable());
        EXPECT_EQ(audio.Play(AudioClip::Sine(440.0f, 0.1f), true), 0u);
        audio.StopAll();
    }
    if (old) ::setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else ::unsetenv("SDL_AUDIODRIVER");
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
        if (audio.IsAvailable()) {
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
