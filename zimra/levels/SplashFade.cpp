/*
 * Starts a routine that waits, then loads the next scene.
 */
#include "zimra/levels/SplashFade.h"

#include "engine/core/Scene.h"

namespace Zimra::Tech {

void SplashFade::Start() { StartRoutine(LoadAfterWait()); }

engine::Routine SplashFade::LoadAfterWait() {
    co_await engine::Wait(SPLASH_SCREEN_LOAD_TIME);
    // Read after the wait, so a name set meanwhile still counts.
    if (m_SceneToLoad.empty()) engine::SceneManager::LoadScene(1);
    else engine::SceneManager::LoadScene(m_SceneToLoad);
}

} // namespace Zimra::Tech
