// Pictures of a tile-map world in a real window, for the window test:
//   worldmap_shots before|after|van PNG DATA_DIR
// before: world 2 as it starts; after: the same once its first group (tiles
// 7 and 8, next to the start) is paid; van: the delivery van stopped at the
// loading bay while the sacks come off.
#include <cstdio>
#include <functional>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/Core.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/PlatformSettings.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Renderer.h"
#include "engine/host/WindowApp.h"
#include "game/content/SceneList.h"
#include "game/content/Scenes.h"
#include "game/worldmap/LoadingBay.h"
#include "game/worldmap/WorldMapTestScene.h"
#include "zimra/idlearcade/interaction/Demo.h"
#include "zimra/idlearcade/map/IUnlockTrigger.h"
#include "zimra/idlearcade/map/MapManager.h"
#include "zimra/idlearcade/map/MapTile.h"
#include "zimra/sdk/SdkPlatform.h"

using namespace engine;

namespace {

constexpr float STEP = 1.0f / 60.0f;
Popcorn::WorldMap::WorldMapTestScene g_Scene;

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: worldmap_shots before|after|van PNG DATA_DIR\n");
        return 2;
    }
    const std::string shot = argv[1];
    DataFolder::Set(argv[3]);
    Engine engine;
    WindowOptions options;
    options.width = 720;
    options.height = 1280;
    WindowApp app(engine, options);
    std::string why;
    if (!app.Open(why)) {
        std::fprintf(stderr, "worldmap_shots: no window: %s\n", why.c_str());
        return 3;
    }
    PlatformSettings settings;
    settings.audio = "none";
    Zimra::Tech::SdkPlatform::Install(settings);
    Assets::SetRoot(POPCORN_ASSET_DIR);
    Popcorn::Content::RegisterGame();
    // A scene of the tool's own, not one of the game's.
    SceneManager::AddToBuildList("WorldMapShot", [](Scene&) {
        Popcorn::Content::BuildSdkRoot();
        g_Scene = Popcorn::WorldMap::BuildWorldMapTestScene("worldmap/world2.fragment.json");
    });
    try {
        SceneManager::LoadScene("WorldMapShot");
        auto drawn = [&](int frames) {
            for (int i = 0; i < frames; ++i) {
                app.RunFrame(STEP);
                app.Present();
            }
        };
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
        app.RunFrame(STEP);
        Renderer::Get().Backend()->ReadPixels().SavePng(argv[2]);
        app.Present();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "worldmap_shots: %s\n", e.what());
        return 1;
    }
    engine.SendApplicationQuit();
    return 0;
}
