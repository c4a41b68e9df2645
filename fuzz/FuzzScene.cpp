/*
 * Runs one input's object building inside a single engine that lives for the whole process, then
 * empties the scene. Setup comes first, so the asset root is set before the engine and templates
 * exist.
 */
#include "FuzzScene.h"

#include "FuzzTarget.h"

#include <string>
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
    // The static initialiser runs once, so later inputs reuse the registered templates.
    static const bool registered = [] {
        Popcorn::Content::RegisterGame();
        Popcorn::Content::RegisterSandboxTemplates();
        Popcorn::Content::RegisterIdleArcadeTemplates();
        Popcorn::WorldMap::RegisterWorldMapTemplates();
        return true;
    }();
    (void)registered;
    build();
    // Every root, the kept ones too (waking map parts makes a bare SDK root).
    std::vector<engine::GameObject*> roots;
    // Roots are gathered before any is destroyed, so the search never walks a scene that is
    // changing.
    for (engine::Transform* t : engine::FindObjectsOfType<engine::Transform>(true))
        if (!t->GetParent()) roots.push_back(t->GetGameObject());
    for (engine::GameObject* root : roots) engine::DestroyImmediate(root);
    // Checked per input, so a leftover is blamed on the input that made it.
    if (engine.ObjectCount() != 0) {
        std::string left;
        for (engine::Transform* t : engine::FindObjectsOfType<engine::Transform>(true)) left += " " + t->GetGameObject()->GetPath();
        Fault(std::to_string(engine.ObjectCount()) + " objects outlive the input:" + left);
    }
}

} // namespace Fuzz
