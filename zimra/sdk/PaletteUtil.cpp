/*
 * Turns a palette's labelled values into writes on shared materials. LoadDictiononaryFromSettings
 * builds the label table first; ApplyPalette then takes each palette entry through two lookups,
 * label to settings entry and entry to registered material, and writes the value under the entry's
 * ShaderFieldName. Both lookups throw instead of skipping.
 */
#include "zimra/sdk/PaletteUtil.h"

#include <stdexcept>

#include "engine/assets/Assets.h"
#include "engine/assets/Image.h"
#include "engine/render/RenderSettings.h"

#include "zimra/sdk/SharedMaterials.h"

namespace Zimra::Tech {

namespace {

const PaletteSettings::MaterialConfig& EntryFor(const PaletteSettingDict& dict, const std::string& label,
                                                const std::string& paletteName) {
    auto it = dict.find(label);
    if (it == dict.end())
        throw std::runtime_error(paletteName + ": label \"" + label + "\" has no entry in the palette settings");
    return it->second;
}

std::shared_ptr<engine::Material> MaterialFor(const PaletteSettings::MaterialConfig& entry,
                                              const std::string& paletteName) {
    // An empty material name is caught before the lookup so that it gets its own message, separate
    // from a name that is set but not registered.
    if (entry.Material.empty())
        throw std::runtime_error(paletteName + ": the settings entry of label \"" + entry.Label +
                                 "\" names no material");
    auto material = SharedMaterials::Find(entry.Material);
    if (!material)
        throw std::runtime_error(paletteName + ": label \"" + entry.Label + "\" drives material \"" +
                                 entry.Material + "\", which is not registered");
    return material;
}

} // namespace

void PaletteUtil::LoadDictiononaryFromSettings(const PaletteSettings& paletteSettings,
                                               PaletteSettingDict& paletteSettingDict) {
    // The list order settles conflicts: a label present in both colorConfig and floatConfig ends
    // up with the float entry. The table is not cleared first, so labels from an earlier call stay
    // unless overwritten.
    for (const auto* list : {&paletteSettings.colorConfig, &paletteSettings.textureConfig, &paletteSettings.floatConfig})
        for (const auto& entry : *list) paletteSettingDict.insert_or_assign(entry.Label, entry);
}

void PaletteUtil::ApplyPalette(const Palette& paletteConfig, const PaletteSettingDict& paletteSettingDict,
                               const std::string& paletteName) {
    for (const auto& color : paletteConfig.colorConfigs) {
        const auto& entry = EntryFor(paletteSettingDict, color.Label, paletteName);
        MaterialFor(entry, paletteName)->SetColor(entry.ShaderFieldName, color.Color);
    }
    for (const auto& texture : paletteConfig.textureConfigs) {
        const auto& entry = EntryFor(paletteSettingDict, texture.Label, paletteName);
        auto material = MaterialFor(entry, paletteName);
        std::shared_ptr<const engine::Image> image;
        // An entry with an empty texture name is not skipped: image stays null and that null is
        // passed to SetTexture.
        if (!texture.Texture.empty()) image = engine::Assets::Load<engine::Image>(texture.Texture);
        material->SetTexture(entry.ShaderFieldName, std::move(image));
    }
    for (const auto& number : paletteConfig.floatConfigs) {
        const auto& entry = EntryFor(paletteSettingDict, number.Label, paletteName);
        MaterialFor(entry, paletteName)->SetFloat(entry.ShaderFieldName, number.Value);
    }
    // Reached only when no entry above threw, so a failed palette leaves the previous fog and
    // ambient light in place.
    engine::RenderSettings::SetFogColor(paletteConfig.fogColor);
    engine::RenderSettings::SetAmbientLight(paletteConfig.ambientLightColor);
}

} // namespace Zimra::Tech
