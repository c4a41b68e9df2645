// The popcorn stand's worlds (idlearcade/worldN.json) and its controller's
// settings (idlearcade/controller.json). A world that reads is built as the
// game builds it: its zones from their templates under the zone manager,
// chained by the rulesets (the manager not started: that needs the SDK).
#include "FuzzScene.h"
#include "FuzzTarget.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "zimra/idlearcade/IdleArcadeController.h"
#include "zimra/idlearcade/IdleArcadeLevelConfig.h"
#include "zimra/levels/GameConfig.h"

using namespace Zimra::Tech;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The engine runs while reading: template names are checked against it.
    Fuzz::InScene([&] {
        const std::string file = "idlearcade/world1.json";
        Fuzz::ReadAsset<IdleArcadeLevelConfig>(data, size, file, [&](const IdleArcadeLevelConfig& world) {
            static const auto gameConfig = engine::Assets::Load<GameConfig>("idlearcade/game_config.json");
            engine::GameObject* level = engine::GameObject::Create("Level");
            level->SetActive(false);
            // A zone template without a zone is the one refusal left at build time.
            (void)Fuzz::Accepts<std::runtime_error>(file, [&] {
                ZoneManager* manager = world.BuildLevelInternal(*gameConfig, *level->GetTransform(), false);
                (void)manager;
            });
        });
        Fuzz::ReadAsset<IdleArcade::IdleArcadeController::Settings>(data, size, "idlearcade/controller.json");
    });
    return 0;
}
