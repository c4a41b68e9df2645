#pragma once
// The audio source the game plays clips on: a clip once or looping, and stop.
// Backends: SdlAudio (the device), SilentAudio ("none"), RecordingAudio (tests).
#include "engine/platform/AudioClip.h"

#include <cstdint>

namespace engine {

class IAudio {
public:
    virtual ~IAudio() = default;

    // Plays over whatever is playing; the voice's id (0 when nothing plays).
    virtual std::uint32_t Play(const AudioClip& clip, bool loop = false) = 0;
    virtual void Stop(std::uint32_t voice) = 0;
    virtual void StopAll() = 0;
    // Whether sound actually reaches a device.
    virtual bool IsAvailable() const = 0;
    // The format clips must be made for.
    virtual AudioFormat Format() const = 0;
};

} // namespace engine
