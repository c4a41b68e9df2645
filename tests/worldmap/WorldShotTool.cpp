// Pictures of a tile-map world in a real window, for the window test:
//   worldmap_shots before|after|van PNG DATA_DIR
// before: world 2 as it starts; after: the same once its first group (tiles
// 7 and 8, next to the start) is paid; van: the delivery van stopped at the
// loading bay while the sacks come off.
#include <cstdio>
#include <string>

#include "game/content/SceneList.h"
#include "game/worldmap/LoadingBay.h"
#include "game/worldmap/WorldMapTestScene.h"
#include "support/ToolWindow.h"
#include "zimra/idlearcade/interaction/Demo.h"
#include "zimra/idlearcade/map/IUnlockTrigger.h"
#include "zimra/idlearcade/map/MapManager.h"
#include "zimra/idlearcade/map/MapTile.h"

using namespace engine;

namespace {

Popcorn::WorldMap::WorldMapTestScene g_Scene;

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: worldmap_shots before|after|van PNG DATA_DIR\n");
        return 2;
    }
    const std::string shot = argv[1];
    testsupport::ToolWindow window(argv[3]);
    if (!window.Open("worldmap_shots")) return 3;
    // A scene of the tool's own, not one of the game's.
    SceneManager::AddToBuildList("WorldMapShot", [](Scene&) {
        Popcorn::Content::BuildSdkRoot();
        g_Scene = Popcorn::WorldMap::BuildWorldMapTestScene("worldmap/world2.fragment.json");
    });
    try {
        SceneManager::LoadScene("WorldMapShot");
        auto drawn = [&](int frames) { window.Drawn(frames); };
        drawn(20);
        if (shot == "after") {
            g_Scene.map->MapTiles.at(7)->UnlockTrigger->TriggerUnlock();
            drawn(5);
        } else if (shot == "van") {
            Popcorn::WorldMap::LoadingBay* bay = g_Scene.bay;
            for (int i = 0; i < 60 * 10; ++i) {
                drawn(1);
                auto* van = bay->Van() ? bay->Van()->GetComponent<Zimra::Tech::IS::Demo::HostTrackingInteractionExit>() : nullptr;
                if (van && !van->m_ShouldMove) break;
            }
            drawn(50);  // the first sacks are off
        } else if (shot != "before") {
            std::fprintf(stderr, "worldmap_shots: unknown picture %s\n", shot.c_str());
            return 2;
        }
        window.Save(argv[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "worldmap_shots: %s\n", e.what());
        return 1;
    }
    window.Quit();
    return 0;
}
