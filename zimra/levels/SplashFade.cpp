#include "zimra/levels/SplashFade.h"

#include "engine/core/Scene.h"

namespace Zimra::Tech {

void SplashFade::Start() { StartRoutine(LoadAfterWait()); }

engine::Routine SplashFade::LoadAfterWait() {
    co_await engine::Wait(SPLASH_SCREEN_LOAD_TIME);
    engine::SceneManager::LoadScene(1);
}

} // namespace Zimra::Tech
