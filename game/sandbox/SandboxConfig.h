#pragma once
// The sandbox's tuning and layout, from assets/sandbox/sandbox.json.
#include <string>

#include "engine/core/Math.h"
#include "zimra/idlearcade/Item.h"
#include "zimra/idlearcade/ProceduralStockSystem.h"
#include "zimra/idlearcade/StackingSystem.h"
#include "zimra/idlearcade/StockingSystem.h"

namespace engine {
class AssetArchive;
}

namespace Popcorn::Sandbox {

struct SandboxConfig {
    static constexpr const char* ASSET_PATH = "sandbox/sandbox.json";

    Zimra::Tech::StackingSystem::Settings stack;
    Zimra::Tech::StockingSystem::Settings shelf;
    Zimra::Tech::ProceduralStockSystem::Settings pile;
    Zimra::Tech::Item::Type itemKind = Zimra::Tech::Item::Type::CarryBag;
    engine::Vector3 startPosition{0};
    engine::Vector3 shelfPosition{-4, 0, 4};
    engine::Vector3 deskPosition{4, 0, 4};
    float reach = 2.2f;            // how near the carrier must be to a shelf or desk
    float restockSeconds = 0.5f;   // a new item on the shelf
    float transferSeconds = 0.2f;  // one item between the carrier and a station
    int billsPerItem = 2;
    int startBills = 0;            // bills on the desk when the scene opens
    float moveSpeed = 6.0f;        // agent units per second at a full push
    float rotationSpeed = 1000.0f; // degrees per second
    float dragRadius = 120.0f;     // scaled units of drag for a full push
    std::string props;             // a scene fragment of decoration, or empty

    void Describe(engine::AssetArchive& a);
};

} // namespace Popcorn::Sandbox
