#pragma once
// The "IdleArcade" scene: a popcorn stand built world by world from
// assets/idlearcade (see IdleArcadeScene.cpp).
namespace Zimra::Tech {
class GlobalPoolManager;
}

namespace Popcorn::Content {

inline constexpr const char* IDLE_ARCADE_CONTROLLER_ASSET = "idlearcade/controller.json";

// The mode's item and customer pools on the SDK root being built: "CarryBag",
// "Pistol", "BlackMetal" (the three products), "MoneyBill" and "IACustomer".
void AddIdleArcadePools(Zimra::Tech::GlobalPoolManager& pools);
// The templates of the worlds' level objects and zones, and of the pools.
void RegisterIdleArcadeTemplates();

} // namespace Popcorn::Content
