/*
 * Opens an SDL playback device and feeds it from the mixer. SDL pulls the sound by calling
 * Callback on its audio thread, while Play, Stop and StopAll change the same mixer from the
 * caller's thread, so these hold the device lock to keep the callback out. m_Device stays 0 when
 * an opening step fails, and the three methods then return without touching the mixer.
 */
#include "engine/platform/SdlAudio.h"

#include "engine/core/Log.h"
#include "engine/platform/SdlLibrary.h"

#include <string>

namespace engine {

SdlAudio::SdlAudio(AudioFormat format) : m_Mixer(format) {
    std::string why;
    if (!OpenSdl(&why)) {
        Log::Info("Audio: no audio device (" + why + "); sound is off");
        return;
    }
    if (Sdl().InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("Audio: no audio device (") + Sdl().GetError() + "); sound is off");
        return;
    }
    // Set before the device is opened, so the destructor also quits the subsystem when
    // OpenAudioDevice fails.
    m_SubsystemStarted = true;
    SDL_AudioSpec want {};
    want.freq = format.sampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = static_cast<Uint8>(format.channels);
    want.samples = 1024;
    want.callback = &SdlAudio::Callback;
    want.userdata = this;
    // No allowed changes: SDL converts from our format to the device's.
    SDL_AudioDeviceID device = Sdl().OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device == 0) {
        Log::Info(std::string("Audio: no audio device (") + Sdl().GetError() + "); sound is off");
        return;
    }
    m_Device = device;
    // SDL opens a device paused; passing 0 starts the callbacks.
    Sdl().PauseAudioDevice(m_Device, 0);
    Log::Info(std::string("Audio: playing through ") + Sdl().GetCurrentAudioDriver());
}

SdlAudio::~SdlAudio() {
    // Closing the device ends the callbacks before m_Mixer is destroyed.
    if (m_Device != 0) Sdl().CloseAudioDevice(m_Device);
    if (m_SubsystemStarted) Sdl().QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Callback(void* self, std::uint8_t* stream, int length) {
    auto* audio = static_cast<SdlAudio*>(self);
    // SDL gives bytes, the mixer takes frames: with 2 channels a frame is 8 bytes, so 8192 bytes
    // are 1024 frames.
    const std::size_t frameBytes = sizeof(float) * static_cast<std::size_t>(audio->m_Mixer.Format().channels);
    audio->m_Mixer.Mix(reinterpret_cast<float*>(stream), static_cast<std::size_t>(length) / frameBytes);
}

std::uint32_t SdlAudio::Play(const AudioClip& clip, bool loop) {
    if (m_Device == 0) return 0;
    Sdl().LockAudioDevice(m_Device);
    std::uint32_t voice = 0;
    try {
        voice = m_Mixer.Play(clip, loop);
    } catch (...) {
        // Without this unlock an exception would leave the audio thread blocked.
        Sdl().UnlockAudioDevice(m_Device);
        throw;
    }
    Sdl().UnlockAudioDevice(m_Device);
    return voice;
}

void SdlAudio::Stop(std::uint32_t voice) {
    if (m_Device == 0) return;
    Sdl().LockAudioDevice(m_Device);
    m_Mixer.Stop(voice);
    Sdl().UnlockAudioDevice(m_Device);
}

void SdlAudio::StopAll() {
    if (m_Device == 0) return;
    Sdl().LockAudioDevice(m_Device);
    m_Mixer.StopAll();
    Sdl().UnlockAudioDevice(m_Device);
}

} // namespace engine
