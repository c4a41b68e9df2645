#pragma once
// PaletteManager: two families of palettes (SET_1, SET_2), each an ordered
// set of palette assets, applied into shared materials, fog and ambient
// light. The game's rule: before each level build the controller applies the
// palette of its family chosen by the level number, cycling through the set
// (a set of 3 gives levels 1..5 the palettes 1, 2, 3, 1, 2). The saved record
// ("PaletteManager_Payload") exists from Init on and only IncrementPaletteFor
// writes it.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/platform/SaveTypeTag.h"

#include "zimra/sdk/Bindings.h"
#include "zimra/sdk/IZimraManager.h"
#include "zimra/sdk/Palette.h"
#include "zimra/sdk/PaletteUtil.h"

namespace Zimra::Tech {

class DBManager;

class PaletteManager : public engine::Component, public IZimraManager {
public:
    static constexpr std::string_view PaletteManager_Payload = "PaletteManager_Payload";

    enum class PaletteWorld { SET_1 = 0, SET_2 = 1 };

    struct PaletteConfig {
        PaletteWorld SetKey = PaletteWorld::SET_1;
        int LoopEvery = 5;
        std::vector<std::shared_ptr<const Palette>> PaletteSet;
        std::shared_ptr<const Palette> OverridePalette;
    };

    struct WorldToPayloadConfig {
        int CurrentPaletteIndex = 0;
        int AppliedPaletteCount = 0;
        bool operator==(const WorldToPayloadConfig&) const = default;
        NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(WorldToPayloadConfig, CurrentPaletteIndex, AppliedPaletteCount)
    };

    struct Payload {
        std::map<PaletteWorld, WorldToPayloadConfig> WorldToPayloadConfigDict{{PaletteWorld::SET_1, {}},
                                                                             {PaletteWorld::SET_2, {}}};
        static constexpr std::string_view SAVE_TYPE_TAG = "PaletteManager.Payload";
        NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Payload, WorldToPayloadConfigDict)
        void CheckLimits(engine::SaveLimits& limits) const {
            for (const auto& [world, config] : WorldToPayloadConfigDict) {
                limits.AtLeast("CurrentPaletteIndex", config.CurrentPaletteIndex, 0);
                limits.AtLeast("AppliedPaletteCount", config.AppliedPaletteCount, 0);
            }
        }
    };

    // Authored.
    std::shared_ptr<const PaletteSettings> m_PaletteSettings;
    std::vector<PaletteConfig> m_PaletteConfigs;
    int currentPaletteIndex = 0;
    std::shared_ptr<const Palette> paletteObject;

    void Init() override;

    // The palette at GetLoopingNumber(worldNumber, set size, 1) of the family.
    // A family without a config or with an empty set throws std::runtime_error.
    void ApplyPaletteBasedOnWorldNumber(PaletteWorld world, int worldNumber);
    void ApplyPaletteFor(PaletteWorld world);
    void IncrementPaletteFor(PaletteWorld world);
    static int GetIncrementedIndex(int currentIndex, int maxLength) {
        return currentIndex + 1 < maxLength ? currentIndex + 1 : 0;
    }
    const PaletteSettings::MaterialConfig& GetPaletteMaterialConfigForLabel(std::string_view label) const;
    // Always none: the table is never filled.
    std::string ParticlePrefabFromPalette(Bindings::Particles particle) const;
    void _PickPalette();
    void _InitPalette(const PaletteSettings* paletteSettings);

    const Payload& SavedPayload() const { return m_Payload; }

private:
    const PaletteConfig& ConfigFor(PaletteWorld world) const;
    void Apply(const PaletteConfig& config, size_t index);

    DBManager* m_DBManager = nullptr;
    Payload m_Payload;
    std::map<Bindings::Particles, std::string> m_ParticlesPrefabDict;
    PaletteSettingDict m_LabelToPaletteSettingsConfig;
    std::map<PaletteWorld, PaletteConfig> m_PaletteWorldToConfigDict;
};

constexpr auto EnumNames(PaletteManager::PaletteWorld) {
    using E = PaletteManager::PaletteWorld;
    return std::array{ZIMRA_ENUM_NAME(E, SET_1), ZIMRA_ENUM_NAME(E, SET_2)};
}

} // namespace Zimra::Tech
