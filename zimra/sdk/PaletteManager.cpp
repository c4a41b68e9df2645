/*
 * Chooses a palette for a world, either from a level number or from saved progress, and applies it
 * to the shared materials. Init must run first: it loads the payload and builds the label and
 * world maps that the other methods read. Both ways of choosing pass through ConfigFor and end in
 * Apply, which checks the index before PaletteUtil does the work. IncrementPaletteFor records
 * progress in the payload, whereas _PickPalette writes the index to the preferences.
 */
#include "zimra/sdk/PaletteManager.h"

#include <stdexcept>

#include "engine/core/Math.h"
#include "zimra/sdk/Constants.h"
#include "zimra/sdk/DBManager.h"
#include "zimra/sdk/SdkPlatform.h"
#include "zimra/sdk/ZimraSDK.h"

namespace Zimra::Tech {

void PaletteManager::Init() {
    m_DBManager = ZimraSDK::Instance()->GetManager<DBManager>();
    m_Payload = m_DBManager->GetPayload(PaletteManager_Payload, Payload{});
    m_LabelToPaletteSettingsConfig.clear();
    if (m_PaletteSettings) PaletteUtil::LoadDictiononaryFromSettings(*m_PaletteSettings, m_LabelToPaletteSettingsConfig);
    m_ParticlesPrefabDict.clear();
    m_PaletteWorldToConfigDict.clear();
    // Configs are copied into the map, so later edits to m_PaletteConfigs need another Init. If
    // two share a SetKey, the later one wins.
    for (const PaletteConfig& config : m_PaletteConfigs) m_PaletteWorldToConfigDict[config.SetKey] = config;
}

// Throws instead of returning an empty set, so callers can loop over its size. The reference
// points into the map and must not be kept across another Init.
const PaletteManager::PaletteConfig& PaletteManager::ConfigFor(PaletteWorld world) const {
    auto it = m_PaletteWorldToConfigDict.find(world);
    if (it == m_PaletteWorldToConfigDict.end())
        throw std::runtime_error("PaletteManager: no palette config for " + std::string(EnumName(world)));
    if (it->second.PaletteSet.empty())
        throw std::runtime_error("PaletteManager: the palette set of " + std::string(EnumName(world)) + " is empty");
    return it->second;
}

void PaletteManager::Apply(const PaletteConfig& config, size_t index) {
    // Messages count palettes from 1, so index 0 is reported as palette 1.
    const std::string name = std::string(EnumName(config.SetKey)) + " palette " + std::to_string(index + 1);
    if (index >= config.PaletteSet.size())
        throw std::out_of_range("PaletteManager: " + name + " is outside the set of " +
                                std::to_string(config.PaletteSet.size()));
    const std::shared_ptr<const Palette>& palette = config.PaletteSet[index];
    if (!palette) throw std::runtime_error("PaletteManager: " + name + " is missing");
    PaletteUtil::ApplyPalette(*palette, m_LabelToPaletteSettingsConfig, name);
}

void PaletteManager::ApplyPaletteBasedOnWorldNumber(PaletteWorld world, int worldNumber) {
    const PaletteConfig& config = ConfigFor(world);
    const int n = Constants::GetLoopingNumber(worldNumber, int(config.PaletteSet.size()), 1);
    // Numbers below 1 must stop here, since n - 1 would turn into a huge size_t. With 5 palettes,
    // world number 3 gives index 2.
    if (n < 1)
        throw std::out_of_range("PaletteManager: level number " + std::to_string(worldNumber) +
                                " has no palette (levels count from 1)");
    Apply(config, size_t(n - 1));
}

void PaletteManager::ApplyPaletteFor(PaletteWorld world) {
    const PaletteConfig& config = ConfigFor(world);
    // operator[] adds a default entry to the in-memory payload when the world has none yet.
    const WorldToPayloadConfig saved = m_Payload.WorldToPayloadConfigDict[world];
    int index = saved.CurrentPaletteIndex;
    // With LoopEvery 3, a saved count of 3 keeps the saved index and a count of 4 moves on from
    // it. The moved index is used for this call and not stored here.
    if (config.LoopEvery < saved.AppliedPaletteCount) index = GetIncrementedIndex(index, int(config.PaletteSet.size()));
    if (index < 0) throw std::out_of_range("PaletteManager: saved palette index " + std::to_string(index));
    Apply(config, size_t(index));
}

void PaletteManager::IncrementPaletteFor(PaletteWorld world) {
    WorldToPayloadConfig& saved = m_Payload.WorldToPayloadConfigDict[world];
    // Saturating keeps the count from wrapping to a negative value, which would fail the LoopEvery
    // comparison in ApplyPaletteFor.
    saved.AppliedPaletteCount = engine::Mathf::SaturatingAdd(saved.AppliedPaletteCount, 1);
    saved.CurrentPaletteIndex = currentPaletteIndex;
    m_DBManager->SetPayload(PaletteManager_Payload, m_Payload);
}

// A missing label throws, while ParticlePrefabFromPalette reports a missing particle as an empty
// string.
const PaletteSettings::MaterialConfig& PaletteManager::GetPaletteMaterialConfigForLabel(std::string_view label) const {
    auto it = m_LabelToPaletteSettingsConfig.find(label);
    if (it == m_LabelToPaletteSettingsConfig.end())
        throw std::out_of_range("PaletteManager: no palette settings entry for label \"" + std::string(label) + "\"");
    return it->second;
}

std::string PaletteManager::ParticlePrefabFromPalette(Bindings::Particles particle) const {
    auto it = m_ParticlesPrefabDict.find(particle);
    return it == m_ParticlesPrefabDict.end() ? std::string() : it->second;
}

void PaletteManager::_PickPalette() {
    engine::Preferences& prefs = SdkPlatform::Services().Prefs();
    prefs.SetInt(Constants::KEY_PALETTE_INDEX, currentPaletteIndex);
    prefs.Save();
}

// Replaces the whole label map, so references obtained from GetPaletteMaterialConfigForLabel
// become invalid. With null settings the map stays empty and each label lookup throws.
void PaletteManager::_InitPalette(const PaletteSettings* paletteSettings) {
    m_LabelToPaletteSettingsConfig = PaletteSettingDict();
    if (paletteSettings) PaletteUtil::LoadDictiononaryFromSettings(*paletteSettings, m_LabelToPaletteSettingsConfig);
}

} // namespace Zimra::Tech
