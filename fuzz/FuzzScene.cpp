#include "FuzzScene.h"

#include "FuzzTarget.h"

#include <vector>

#include "engine/core/Core.h"
#include "game/content/IdleArcadeScene.h"
#include "game/content/SandboxScene.h"
#include "game/content/Scenes.h"
#include "game/worldmap/WorldMapTemplates.h"

namespace Fuzz {

void InScene(const std::function<void()>& build) {
    Setup();
    static engine::Engine engine;
    static const bool registered = [] {
        Popcorn::Content::RegisterGame();
        Popcorn::Content::RegisterSandboxTemplates();
        Popcorn::Content::RegisterIdleArcadeTemplates();
        Popcorn::WorldMap::RegisterWorldMapTemplates();
        return true;
    }();
    (void)registered;
    build();
    std::vector<engine::GameObject*> roots = engine::SceneManager::GetActiveScene()->RootGameObjects();
    for (engine::GameObject* root : roots) engine::DestroyImmediate(root);
}

} // namespace Fuzz
