/*
 * Switches scenes through one routine: both overloads show the panel, then start LoadAsync, which
 * feeds the bar and hides the panel when the load is done. The panel and the bar are each
 * optional.
 */
#include "zimra/sdk/ScreenManager.h"

#include <memory>

namespace Zimra::Tech {

void ScreenManager::SwitchScene(int sceneNumber) {
    if (m_LoadingPanel) m_LoadingPanel->SetActive(true);
    OnBeforeSwitchScene.Invoke();
    StartRoutine(LoadAsync(sceneNumber, {}));
}

void ScreenManager::SwitchScene(std::string_view sceneName) {
    if (m_LoadingPanel) m_LoadingPanel->SetActive(true);
    // The name is copied into a string because the routine reads it after its first wait, when the
    // caller's view may be gone. A non-empty name makes LoadAsync ignore the -1.
    StartRoutine(LoadAsync(-1, std::string(sceneName)));
}

void ScreenManager::SetLoadingBar(float fill) {
    if (m_LoadingBar) m_LoadingBar->SetFillAmount(fill);
}

engine::Routine ScreenManager::LoadAsync(int buildIndex, std::string sceneName) {
    co_await engine::WaitRealtime(LOAD_DELAY);
    std::shared_ptr<engine::AsyncOperation> load = sceneName.empty()
                                                       ? engine::SceneManager::LoadSceneAsync(buildIndex)
                                                       : engine::SceneManager::LoadSceneAsync(sceneName);
    while (!load->IsDone()) {
        SetLoadingBar(load->Progress());
        co_await engine::NextFrame();
    }
    if (m_LoadingPanel) m_LoadingPanel->SetActive(false);
    SetLoadingBar(0.0f);
}

} // namespace Zimra::Tech
