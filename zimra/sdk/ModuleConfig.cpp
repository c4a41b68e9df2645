/*
 * Supplies the enumeration lists and asset fields of the module configurations, and places the SDK
 * root in a scene. Bindings names the lists for the code generator, while Describe names the same
 * lists for the asset archive.
 */
#include "zimra/sdk/ModuleConfig.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "zimra/sdk/ZimraSDK.h"

namespace Zimra::Tech {

// The last enumeration is called TimeConfig although its field and asset key are TimeConfigs, so
// the two names must not be swapped.
std::vector<CodeGenerator::Binding> ZimraSDKModuleConfig::Bindings() const {
    return {{"Particles", Particles}, {"Sounds", Sounds}, {"Events", Events}, {"TimeConfig", TimeConfigs}};
}

// An existing root is kept and reported as an error, so calling this twice doesn't create a second
// one.
void ZimraSDKModuleConfig::AddZimraManagerObjectToScene() {
    if (ZimraSDK* existing = engine::FindObjectOfType<ZimraSDK>(true)) {
        engine::Log::Error("We already have the SDK manager on the scene! -> " + existing->GetGameObject()->GetName());
        return;
    }
    engine::GameObject::Create("ZimraSDK")->AddComponent<ZimraSDK>();
}

void ZimraSDKModuleConfig::Describe(engine::AssetArchive& a) {
    a.Optional("Particles", Particles);
    a.Optional("Sounds", Sounds);
    a.Optional("Events", Events);
    a.Optional("TimeConfigs", TimeConfigs);
    a.Optional("m_AvailableManagerPrefabs", m_AvailableManagerPrefabs);
}

// Unlike ZimraSDKModuleConfig's empty Setup, these three throw, so code that calls Setup through
// IModuleConfig must expect std::logic_error.
void CurrencyModuleConfig::Setup() { throw std::logic_error("CurrencyModuleConfig.Setup is not implemented"); }
void CameraModuleConfig::Setup() { throw std::logic_error("CameraModuleConfig.Setup is not implemented"); }
void UIModuleConfig::Setup() { throw std::logic_error("UIModuleConfig.Setup is not implemented"); }

void UIModuleConfig::Describe(engine::AssetArchive& a) {
    a.Optional("GameCanvasScreenTypes", GameCanvasScreenTypes);
    a.Optional("m_PrefabLookInFolders", m_PrefabLookInFolders);
    a.Optional("m_AvailableUIPrefabs", m_AvailableUIPrefabs);
}

} // namespace Zimra::Tech
