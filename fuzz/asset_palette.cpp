// Palettes and the palette settings (palettes/*.json).
#include "FuzzTarget.h"
#include "zimra/sdk/Palette.h"

// Both readers get the whole input, so one corpus can hold seeds for palettes and settings alike.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::ReadAsset<Zimra::Tech::Palette>(data, size, "palettes/sunny.json");
    Fuzz::ReadAsset<Zimra::Tech::PaletteSettings>(data, size, "palettes/palette_settings.json");
    return 0;
}
