#pragma once
// Applies palettes: writes each entry into the property its label drives on
// a shared material, then sets the scene's fog colour and ambient light.
// Colours first, then textures, then numbers, each in palette order. A label
// without a settings entry, or an entry whose material is not registered,
// throws std::runtime_error naming both and stops there (earlier entries
// stay applied). Nothing is restored afterwards: the next palette overwrites.
#include <map>
#include <string>

#include "zimra/sdk/Palette.h"

namespace Zimra::Tech {

using PaletteSettingDict = std::map<std::string, PaletteSettings::MaterialConfig, std::less<>>;

class PaletteUtil {
public:
    // Colour, then texture, then float entries, each in order; a later entry
    // of a label (also from a later list) replaces the earlier one.
    static void LoadDictiononaryFromSettings(const PaletteSettings& paletteSettings,
                                             PaletteSettingDict& paletteSettingDict);
    // paletteName names the palette in errors.
    static void ApplyPalette(const Palette& paletteConfig, const PaletteSettingDict& paletteSettingDict,
                             const std::string& paletteName = "palette");
};

} // namespace Zimra::Tech
