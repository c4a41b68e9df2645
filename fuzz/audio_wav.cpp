// Sound files (the game's WAV clips, a mod's) through the engine's WAV
// reader: accepted or refused naming the file; an accepted clip is in the
// mixer's format with every sample finite and within [-1, 1].
#include <cmath>

#include "FuzzTarget.h"
#include "engine/platform/AudioClip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Setup();
    const std::string file = "sounds/clip.wav";
    const engine::AudioFormat format{48000, 2};
    engine::AudioClip clip;
    if (!Fuzz::Accepts<std::runtime_error>(file, [&] { clip = engine::AudioClip::FromWav(Fuzz::Text(data, size), file, format); }))
        return 0;
    if (!(clip.Format() == format)) Fuzz::Fault("the clip is not in the mixer's format");
    const auto& samples = clip.Samples();
    if (!samples) Fuzz::Fault("an accepted clip has no samples");
    if (samples->size() != clip.Frames() * size_t(format.channels)) Fuzz::Fault("a partial frame");
    for (float s : *samples)
        if (!std::isfinite(s) || std::fabs(s) > 1.0f) Fuzz::Fault("a sample outside [-1, 1]");
    return 0;
}
