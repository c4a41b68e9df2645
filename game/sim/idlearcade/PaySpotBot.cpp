/*
 * Supplies a bot's goals on a tile map: the pay spot to stand on, the direction to push and the
 * popup button to tap away. The buyer remembers its spot between calls and chooses again only when
 * that spot is no longer for sale or the coins run out. The path helper keeps no state and works
 * in the ground plane.
 */
#include "game/sim/idlearcade/PaySpotBot.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/nav/NavMesh.h"
#include "game/idlearcade/StandTileMap.h"
#include "zimra/idlearcade/map/MapManager.h"
#include "zimra/idlearcade/map/MapTile.h"
#include "zimra/idlearcade/map/MapTileUnlockTrigger.h"
#include "zimra/idlearcade/map/WorldPopups.h"

using Zimra::Tech::IdleArcade::IUnlockItem;
using Zimra::Tech::IdleArcade::MapTileUnlockTrigger;

namespace Popcorn::Sim {

namespace {

// A pay spot that is for sale and shows its price (it read its saved
// remainder on its first frame).
bool OnSale(const MapTileUnlockTrigger* spot) {
    return spot && !spot->HasTrigerredUnlock() && spot->GetGameObject()->ActiveInHierarchy() && spot->RemainingCost() > 0;
}

} // namespace

engine::Transform* NewWorldPopupOk() {
    for (auto* popup : engine::FindObjectsOfType<Zimra::Tech::IdleArcade::NewWorldPopup>()) {
        engine::GameObject* panel = popup->m_Popup.Get();
        if (!panel || !panel->ActiveInHierarchy()) continue;
        // A panel without this button does not end the search; the next popup is tried.
        if (engine::Transform* ok = panel->GetTransform()->Find("NewWorldOk")) return ok;
    }
    return nullptr;
}

engine::Vector3 AlongPath(const engine::Vector3& from, const engine::Vector3& to) {
    engine::Vector3 straight = to - from;
    straight.y = 0;
    const float distance = glm::length(straight);
    engine::NavMeshPath path;
    if (distance < 1e-3f || !engine::NavMesh::CalculatePath(from, to, path)) return straight;
    for (const engine::Vector3& corner : path.corners) {
        engine::Vector3 leg = corner - from;
        leg.y = 0;
        const float length = glm::length(leg);
        // Corners within 0.2 of the start give no usable direction. A first bend 2 units away with
        // the goal 10 away is scaled by 5, so callers can divide by the straight distance to get a
        // unit direction.
        if (length > 0.2f) return leg * (distance / length);
    }
    return straight;
}

std::optional<engine::Vector3> PaySpotBuyer::Next(int coins) {
    const IdleArcade::StandTileMap* yard = IdleArcade::StandTileMap::Current();
    const Zimra::Tech::IdleArcade::MapManager* map = yard ? yard->Map() : nullptr;
    if (!map) return std::nullopt;
    MapTileUnlockTrigger* spot = m_Paying.Get();
    // Price is not compared with the coins here: paying drains them, and a half-paid spot has to
    // stay the goal until they reach zero.
    if (!OnSale(spot) || coins <= 0) spot = nullptr;
    if (!spot) {
        for (const auto& tile : map->MapTiles) {
            if (!tile || tile->CurrentState() != IUnlockItem::State::AVAILABLE_FOR_UNLOCK) continue;
            auto* candidate = dynamic_cast<MapTileUnlockTrigger*>(tile->UnlockTrigger.Get());
            if (!OnSale(candidate) || candidate->RemainingCost() > coins) continue;
            // Of equally cheap spots the first in map order wins.
            if (!spot || candidate->RemainingCost() < spot->RemainingCost()) spot = candidate;
        }
    }
    m_Paying = spot;
    if (!spot) return std::nullopt;
    return spot->GetTransform()->Position();
}

} // namespace Popcorn::Sim
