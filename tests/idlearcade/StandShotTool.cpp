// Pictures of the popcorn stand that its bot does not hold still for, for the
// window test:
//   stand_shots popup PNG DATA_DIR
// popup: world 1 with coins to spend, the player put down on the upgrade spot
// and the popup it opens.
#include <cstdio>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/Core.h"
#include "engine/host/WindowApp.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/PlatformSettings.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Renderer.h"
#include "game/content/Scenes.h"
#include "game/idlearcade/StandWorld.h"
#include "game/idlearcade/StandZones.h"
#include "zimra/idlearcade/player/IdleArcadePlayer.h"
#include "zimra/sdk/CurrencyManager.h"
#include "zimra/sdk/SdkPlatform.h"
#include "zimra/sdk/ZimraSDK.h"

using namespace engine;

int main(int argc, char** argv) {
    if (argc != 4 || std::string(argv[1]) != "popup") {
        std::fprintf(stderr, "usage: stand_shots popup PNG DATA_DIR\n");
        return 2;
    }
    constexpr float STEP = 1.0f / 60.0f;
    DataFolder::Set(argv[3]);
    Engine engine;
    WindowOptions options;
    options.width = 720;
    options.height = 1280;
    WindowApp app(engine, options);
    std::string why;
    if (!app.Open(why)) {
        std::fprintf(stderr, "stand_shots: no window: %s\n", why.c_str());
        return 3;
    }
    PlatformSettings settings;
    settings.audio = "none";
    Zimra::Tech::SdkPlatform::Install(settings);
    Assets::SetRoot(POPCORN_ASSET_DIR);
    Popcorn::Content::RegisterGame();
    try {
        SceneManager::LoadScene(Popcorn::Content::IDLE_ARCADE_SCENE);
        auto drawn = [&](int frames) {
            for (int i = 0; i < frames; ++i) {
                app.RunFrame(STEP);
                app.Present();
            }
        };
        drawn(20);
        Popcorn::IdleArcade::StandWorld* world = Popcorn::IdleArcade::StandWorld::Current();
        if (!world || !world->Ready() || world->UpgradeSpots().empty()) {
            std::fprintf(stderr, "stand_shots: the stand has no upgrade spot\n");
            return 1;
        }
        Zimra::Tech::ZimraSDK::Instance()->GetManager<Zimra::Tech::CurrencyManager>()->SetCurrencyCount(
            Zimra::Tech::Bindings::Currency::Coin, 1000);
        // Put down on the spot, as a drag there would leave the player.
        const Vector3 at = world->UpgradeSpots().front()->GetTransform()->Position();
        world->m_Player->GetComponent<NavMeshAgent>()->Warp(at);
        world->m_Player->GetTransform()->SetPosition(at);
        for (int i = 0; i < 120 && !world->UpgradeSpots().front()->PopupOpen(); ++i) drawn(1);
        if (!world->UpgradeSpots().front()->PopupOpen()) {
            std::fprintf(stderr, "stand_shots: standing on the upgrade spot opened no popup\n");
            return 1;
        }
        drawn(40);  // the popup's panels have grown in
        app.RunFrame(STEP);
        Renderer::Get().Backend()->ReadPixels().SavePng(argv[2]);
        app.Present();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "stand_shots: %s\n", e.what());
        return 1;
    }
    engine.SendApplicationQuit();
    return 0;
}
