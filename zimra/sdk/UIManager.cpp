/*
 * Switches groups of UI objects on and off by screen. Init turns each object's list of screens
 * into a table from screen to objects, and the authored scene list into a table from build index
 * to screen. A level-loaded event goes through the second table to pick a screen, then through the
 * first to show it. LoadConfigurations fills the list that Init reads, so it has to run earlier.
 */
#include "zimra/sdk/UIManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include "zimra/sdk/ZimraSDK.h"

namespace Zimra::Tech {

void UIManager::Init() {
    m_ScreenToUIObjects.clear();
    for (const engine::Ref<IUIObject>& ref : m_UIObjects) {
        IUIObject* object = ref.Get();
        if (!object) continue;
        for (Bindings::GameCanvasScreenTypes screen : object->ApplicableCanvasScreens()) {
            auto& set = m_ScreenToUIObjects[screen];
            // Keeps an object once per screen even if it names the screen twice or is listed
            // twice.
            if (std::find(set.begin(), set.end(), ref) == set.end()) set.push_back(ref);
        }
        // Everything starts hidden, so m_CurrentScreenType names a screen that is not displayed
        // until ShowCanvasScreen runs.
        object->GetGameObject()->SetActive(false);
    }
    m_SceneIndexToCanvasType.clear();
    // With two entries for one build index, the later wins.
    for (const SceneToCanvasConfig& config : m_SceneToCanvasTypeConfig)
        m_SceneIndexToCanvasType[config.SceneBuildIndex] = config.CanvasType;
}

void UIManager::OnEnable() {
    ZimraSDK* root = ZimraSDK::RecordedInstance();
    m_EventManager = root ? root->GetManager<EventManager>() : nullptr;
    if (!m_EventManager) return;
    if (!m_EventManager->IsInitialized()) {
        engine::Log::Warning("UIManager: the event bus has not had Init; level loads are not heard until the "
                             "UIManager is activated again");
        return;
    }
    m_EventManager->StartListening(Bindings::Events::OnLevelLoaded, this, &UIManager::OnLevelLoaded);
}

void UIManager::OnDisable() {
    if (m_EventManager && m_EventManager->IsInitialized())
        m_EventManager->StopListening(Bindings::Events::OnLevelLoaded, this, &UIManager::OnLevelLoaded);
}

void UIManager::OnLevelLoaded(const EventData&) {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    if (!scene) return;
    auto it = m_SceneIndexToCanvasType.find(scene->BuildIndex());
    if (it != m_SceneIndexToCanvasType.end()) ShowCanvasScreen(it->second);
}

void UIManager::SetScreenActive(Bindings::GameCanvasScreenTypes screenType, bool active) {
    auto it = m_ScreenToUIObjects.find(screenType);
    if (it == m_ScreenToUIObjects.end()) return;
    for (const engine::Ref<IUIObject>& ref : it->second)
        if (IUIObject* object = ref.Get()) object->GetGameObject()->SetActive(active);
}

void UIManager::ShowCanvasScreen(Bindings::GameCanvasScreenTypes screenType) {
    if (!m_ScreenToUIObjects.contains(screenType)) return;
    // Showing the current screen again turns its objects off and back on.
    SetScreenActive(m_CurrentScreenType, false);
    m_CurrentScreenType = screenType;
    SetScreenActive(screenType, true);
}

void UIManager::HideCanvasScreen(Bindings::GameCanvasScreenTypes screenType) { SetScreenActive(screenType, false); }

void UIManager::LoadConfigurations() {
    m_UIObjects.clear();
    if (!m_CanvasParent) return;
    // Inactive objects have to be included because Init deactivates the ones it registers.
    for (IUIObject* object : m_CanvasParent->GetGameObject()->GetComponentsInChildren<IUIObject>(true))
        m_UIObjects.emplace_back(object);
}

} // namespace Zimra::Tech
