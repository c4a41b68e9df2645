// Pictures of the popcorn stand that its bot does not hold still for, for the
// window test:
//   stand_shots popup PNG DATA_DIR
// popup: world 1 with coins to spend, the player put down on the upgrade spot
// and the popup it opens.
#include <cstdio>
#include <string>

#include "engine/nav/NavMeshAgent.h"
#include "game/idlearcade/StandWorld.h"
#include "game/idlearcade/StandZones.h"
#include "support/ToolWindow.h"
#include "zimra/idlearcade/player/IdleArcadePlayer.h"
#include "zimra/sdk/CurrencyManager.h"
#include "zimra/sdk/ZimraSDK.h"

using namespace engine;

int main(int argc, char** argv) {
    if (argc != 4 || std::string(argv[1]) != "popup") {
        std::fprintf(stderr, "usage: stand_shots popup PNG DATA_DIR\n");
        return 2;
    }
    testsupport::ToolWindow window(argv[3]);
    if (!window.Open("stand_shots")) return 3;
    try {
        SceneManager::LoadScene(Popcorn::Content::IDLE_ARCADE_SCENE);
        window.Drawn(20);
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
        for (int i = 0; i < 120 && !world->UpgradeSpots().front()->PopupOpen(); ++i) window.Drawn(1);
        if (!world->UpgradeSpots().front()->PopupOpen()) {
            std::fprintf(stderr, "stand_shots: standing on the upgrade spot opened no popup\n");
            return 1;
        }
        window.Drawn(40);  // the popup's panels have grown in
        window.Save(argv[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "stand_shots: %s\n", e.what());
        return 1;
    }
    window.Quit();
    return 0;
}
