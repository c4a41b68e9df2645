// Replay files (popcorn-sim --replay FILE): read, and what was read written
// and read again unchanged.
#include "FuzzTarget.h"
#include "game/sim/Replay.h"

using Popcorn::Sim::Replay;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Setup();
    const std::string file = "session.replay.json";
    Replay replay;
    if (!Fuzz::Accepts<std::runtime_error>(file, [&] { replay = Replay::FromJsonText(Fuzz::Text(data, size), file); }))
        return 0;
    Fuzz::MustNotThrow("writing back what was read", [&] {
        // The first written text is the reference, not the input, which may space or order the
        // same content differently.
        const std::string text = replay.ToJsonText();
        if (Replay::FromJsonText(text, file).ToJsonText() != text)
            Fuzz::Fault("read, written and read again it writes differently: " + text);
        // The index equal to frames is asked too: 2 frames give calls for 0, 1 and 2. The limit of
        // 64 stops a huge count from stalling the run.
        for (int64_t frame = 0; frame <= replay.frames && frame < 64; ++frame) (void)replay.FrameLength(frame);
    });
    return 0;
}
