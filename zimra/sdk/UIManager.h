#pragma once
// UIManager: groups the HUD's UI objects by canvas screen and shows the
// objects of exactly one screen at a time. When a level has loaded
// (OnLevelLoaded) it shows the screen mapped to the active scene's build
// index, if any.
//
// ShowCanvasScreen(s): nothing at all when no object is registered for s;
// otherwise the current screen's objects are deactivated (a screen with no
// objects counts as empty), s becomes current and its objects are activated.
// An object on both screens ends active.
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

#include "zimra/sdk/Bindings.h"
#include "zimra/sdk/EventManager.h"
#include "zimra/sdk/IUIObject.h"
#include "zimra/sdk/IZimraManager.h"
#include "zimra/sdk/ModuleConfig.h"

namespace Zimra::Tech {

class UIManager : public engine::Component, public IZimraManager {
public:
    struct SceneToCanvasConfig {
        int SceneBuildIndex = 0;
        Bindings::GameCanvasScreenTypes CanvasType = Bindings::GameCanvasScreenTypes::StartScreen;
    };

    // Authored.
    std::shared_ptr<const UIModuleConfig> m_UIModuleConfig;
    engine::Ref<engine::Transform> m_CanvasParent;
    Bindings::GameCanvasScreenTypes m_StartingCanvasType = Bindings::GameCanvasScreenTypes::StartScreen;
    std::vector<SceneToCanvasConfig> m_SceneToCanvasTypeConfig;
    // Every IUIObject under m_CanvasParent, inactive ones included (LoadConfigurations).
    std::vector<engine::Ref<IUIObject>> m_UIObjects;
    Bindings::GameCanvasScreenTypes ScreenTypeToTest = Bindings::GameCanvasScreenTypes::StartScreen;

    void Init() override;
    void OnEnable() override;
    void OnDisable() override;

    void ShowCanvasScreen(Bindings::GameCanvasScreenTypes screenType);
    // Deactivates the screen's objects; the current screen stays as it was.
    void HideCanvasScreen(Bindings::GameCanvasScreenTypes screenType);
    Bindings::GameCanvasScreenTypes CurrentScreenType() const { return m_CurrentScreenType; }

    // Collects m_UIObjects from m_CanvasParent.
    void LoadConfigurations();
    void TestCanvasScreen() { ShowCanvasScreen(ScreenTypeToTest); }
    void LoadConfiguration() {}

private:
    void OnLevelLoaded(const EventData& data);
    void SetScreenActive(Bindings::GameCanvasScreenTypes screenType, bool active);

    Bindings::GameCanvasScreenTypes m_CurrentScreenType = Bindings::GameCanvasScreenTypes::StartScreen;
    engine::Ref<EventManager> m_EventManager;
    std::map<Bindings::GameCanvasScreenTypes, std::vector<engine::Ref<IUIObject>>> m_ScreenToUIObjects;
    std::map<int, Bindings::GameCanvasScreenTypes> m_SceneIndexToCanvasType;
};

} // namespace Zimra::Tech
