#pragma once
// The stand bot's part on a tile-map world: the pay spot of a tile group the
// coins pay off, cheapest first, kept as the goal until its group opens (the
// spot takes a coin a frame while the player stands on it). Zone items' own
// pay spots are left alone: the world is finished by its tiles and zones.
#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}

namespace Zimra::Tech::IdleArcade {
class MapTileUnlockTrigger;
}

namespace Popcorn::Sim {

// The way from `from` to `to` as a finger would steer it: the offset to the
// first bend of the navigation path, stretched to the full distance (the
// straight offset when there is no path). The yard's tiles meet the stand in
// a gap, which a straight push would miss.
engine::Vector3 AlongPath(const engine::Vector3& from, const engine::Vector3& to);

// The OK button of the new-world popup while it shows (a player taps it
// away before playing on), or null.
engine::Transform* NewWorldPopupOk();

class PaySpotBuyer {
public:
    // Where to stand, or none (no map, nothing for sale the coins pay off).
    std::optional<engine::Vector3> Next(int coins);

private:
    engine::Ref<Zimra::Tech::IdleArcade::MapTileUnlockTrigger> m_Paying;
};

} // namespace Popcorn::Sim
