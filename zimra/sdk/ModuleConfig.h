#pragma once
// Module configuration assets: the lists the authoring-time code generator
// turns into the Bindings enumerations, plus the editor's template lists.
// The game only reads them; the generator itself is an authoring tool and
// the generated enumerations live in Bindings.h.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetArchive.h"

namespace Zimra::Tech {

struct CodeGenerator {
    static constexpr std::string_view CODE_GEN_SRC_PATH = "Zimra/Modules/SDK-Module/_CodeGen_PlaceHolders";
    static constexpr std::string_view CODE_GEN_DEST_PATH = "Scripts/_CodeGen";

    // One generated enumeration and its value names.
    struct Binding {
        std::string Name;
        std::vector<std::string> Values;
        bool operator==(const Binding&) const = default;
    };
};

class IModuleConfig {
public:
    virtual ~IModuleConfig() = default;
    virtual void Setup() = 0;
    virtual std::vector<CodeGenerator::Binding> Bindings() const { return {}; }
};

// An object template offered for a manager or UI type, by template name.
struct TypedPrefab {
    std::string Type;
    std::string Prefab;
    void Describe(engine::AssetArchive& a) {
        a.Required("Type", Type);
        a.Optional("Prefab", Prefab);
    }
};

class ZimraSDKModuleConfig : public IModuleConfig {
public:
    static constexpr std::string_view ASSET_PATH = "Assets/Zimra/Modules/SDK-Module/Managers/Prefabs";

    std::vector<std::string> Particles{"DummyParticle"};
    std::vector<std::string> Sounds{"DummySound", "KernelPop1", "KernelPop2", "KernelPop3", "KernelPop4",
                                    "OilSplash",  "DebuffHit",  "RefillPour", "TrayFill",   "CoinFly",
                                    "ButtonTap",  "LevelWin",   "LevelFail"};
    std::vector<std::string> Events{"OnGameStart", "OnGameEnd"};
    std::vector<std::string> TimeConfigs{"DefaultSlowMo"};
    std::vector<TypedPrefab> m_AvailableManagerPrefabs;

    void Setup() override {}
    std::vector<CodeGenerator::Binding> Bindings() const override;

    void LoadAvailableManagerPrefabs() { m_AvailableManagerPrefabs.clear(); }
    // No manager templates ship with the game: managers are plain objects.
    std::optional<std::string> LoadAndGetManagerPrefabForType(std::string_view type) const { return std::nullopt; }
    // Places a root named "ZimraSDK" in the active scene unless one exists.
    static void AddZimraManagerObjectToScene();

    void Describe(engine::AssetArchive& a);
};

class CurrencyModuleConfig : public IModuleConfig {
public:
    std::vector<std::string> Currency{"Coin"};

    void Setup() override;  // throws: not implemented
    std::vector<CodeGenerator::Binding> Bindings() const override { return {{"Currency", Currency}}; }
    void Describe(engine::AssetArchive& a) { a.Optional("Currency", Currency); }
};

class CameraModuleConfig : public IModuleConfig {
public:
    std::vector<std::string> Cameras;

    void Setup() override;  // throws: not implemented
    std::vector<CodeGenerator::Binding> Bindings() const override { return {{"Cameras", Cameras}}; }
    void Describe(engine::AssetArchive& a) { a.Optional("Cameras", Cameras); }
};

class UIModuleConfig : public IModuleConfig {
public:
    static constexpr std::string_view UI_ASSET_PATH = "Assets/Zimra/Modules/UI-Module/Prefabs";

    std::vector<std::string> GameCanvasScreenTypes{"StartScreen", "GameScreen", "GameOverSuccessScreen",
                                                   "GameOverFailScreen"};
    std::vector<std::string> m_PrefabLookInFolders{std::string(UI_ASSET_PATH)};
    std::vector<TypedPrefab> m_AvailableUIPrefabs;

    void Setup() override;  // throws: not implemented
    std::vector<CodeGenerator::Binding> Bindings() const override {
        return {{"GameCanvasScreenTypes", GameCanvasScreenTypes}};
    }
    void LoadAvailableUIPrefabs() { m_AvailableUIPrefabs.clear(); }
    std::vector<std::string> GetAllPrefabNames() const { return {}; }
    std::optional<std::string> LoadAndGetUIPrefabForType(std::string_view name) const { return std::nullopt; }

    void Describe(engine::AssetArchive& a);
};

} // namespace Zimra::Tech
