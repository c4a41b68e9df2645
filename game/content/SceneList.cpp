/*
 * Holds the build list as one constant table that pairs each scene name with its builder. Both
 * name functions walk that table, so their results keep its order.
 */
#include "game/content/SceneList.h"

#include <iterator>

#include "game/content/Scenes.h"

namespace Popcorn::Content {

namespace {
const SceneEntry SCENES[] = {
    {SPLASH_SCENE, BuildSplash},
    {GAME_SCENE, BuildGame},
    {SHOP_SCENE, BuildShop},
    {SANDBOX_SCENE, BuildSandbox},
    {IDLE_ARCADE_SCENE, BuildIdleArcade},
    {FORWARD_STACK_SCENE, BuildForwardStack},
    {RUNNER_SCENE, BuildRunner},
    {DRAWING_BOARD_SCENE, BuildDrawingBoard},
};
} // namespace

std::span<const SceneEntry> SceneTable() { return SCENES; }

std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    for (const SceneEntry& e : SceneTable()) names.emplace_back(e.name);
    return names;
}

std::vector<std::string> ModeSceneNames() {
    std::vector<std::string> names;
    // Names are compared as string_view, by their text; bare char pointers would compare
    // addresses. The table's eight rows give six names.
    for (const SceneEntry& e : SceneTable())
        if (std::string_view(e.name) != SPLASH_SCENE && std::string_view(e.name) != GAME_SCENE) names.emplace_back(e.name);
    return names;
}

} // namespace Popcorn::Content
