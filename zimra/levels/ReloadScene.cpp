/*
 * Reloads the active scene by build index, throwing std::logic_error when there is no active scene
 * or its index is negative.
 */
#include "zimra/levels/ReloadScene.h"

#include <stdexcept>

#include "engine/core/Scene.h"

namespace Zimra::Tech {

void ReloadActiveScene() {
    engine::Scene* active = engine::SceneManager::GetActiveScene();
    if (!active || active->BuildIndex() < 0) throw std::logic_error("No active scene from the build list to reload");
    engine::SceneManager::LoadScene(active->BuildIndex());
}

} // namespace Zimra::Tech
