#pragma once
// Item: a scene object the idle-arcade module carries, shelves and piles. It
// knows its kind and moves itself to a destination in one of four ways, each
// two 0.3-second tweens with the default easing (position and rotation);
// onMoveComplete runs when the position tween completes.
//
//   MoveTo            world space, detached from any parent at once, straight
//   MoveToWithY       world space, detached at once, through a raised midpoint
//   LocalMoveTo       re-parented to newParent at once, local space, straight
//   LocalMoveToWithY  re-parented at once, local space, through a raised midpoint
//
// The raised path goes P -> M -> D in straight segments, with P the current
// (world or local) position, D the destination and M = (P + D) / 2 lifted
// MOVE_LIFT units. The world-space moves do not attach the item to newParent;
// it stays at the top of the scene.
//
// A move started while an earlier one still runs completes the earlier one
// at once (its callback runs) before it starts, so two moves never fight over
// one transform and every callback runs exactly once.
//
// Items come from the object pools named by their kind (ItemPools.h).
#include <array>
#include <functional>
#include <string_view>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace Zimra::Tech {

class Item : public engine::Component {
public:
    // Stored by value.
    enum class Type { Derringer = 0, Pistol = 1, BlackMetal = 2, MoneyBill = 3, Dagger = 4, CarryBag = 5 };

    static constexpr float MOVE_SECONDS = 0.3f;
    static constexpr float MOVE_LIFT = 1.5f;

    virtual Type ItemType() const = 0;

    using Callback = std::function<void()>;
    void MoveTo(const engine::Vector3& destinationPoint, const engine::Vector3& destinationRotation,
                engine::Transform* newParent, Callback onMoveComplete = {});
    void MoveToWithY(const engine::Vector3& destinationPoint, const engine::Vector3& destinationRotation,
                     engine::Transform* newParent, Callback onMoveComplete = {});
    void LocalMoveTo(const engine::Vector3& destinationPoint, const engine::Vector3& destinationRotation,
                     engine::Transform* newParent, Callback onMoveComplete = {});
    void LocalMoveToWithY(const engine::Vector3& destinationPoint, const engine::Vector3& destinationRotation,
                          engine::Transform* newParent, Callback onMoveComplete = {});

    // A move is under way.
    bool IsMoving() const { return m_PositionTween.IsActive(); }

    // Remembered from the last move only.
    engine::Ref<engine::Transform> m_MoveTargetParent;
    engine::Vector3 m_DestinationPoint{0};

private:
    enum class Space { World, Local };
    void StartMove(Space space, bool raised, const engine::Vector3& destinationPoint,
                   const engine::Vector3& destinationRotation, engine::Transform* newParent, Callback onMoveComplete);

    engine::Tween m_PositionTween;
    engine::Tween m_RotationTween;
};

constexpr auto EnumNames(Item::Type) {
    using T = Item::Type;
    return std::array{std::pair{T::Derringer, std::string_view("Derringer")},
                      std::pair{T::Pistol, std::string_view("Pistol")},
                      std::pair{T::BlackMetal, std::string_view("BlackMetal")},
                      std::pair{T::MoneyBill, std::string_view("MoneyBill")},
                      std::pair{T::Dagger, std::string_view("Dagger")},
                      std::pair{T::CarryBag, std::string_view("CarryBag")}};
}

// The kind's name ("Pistol"); empty for a value outside the enumeration.
std::string_view ItemTypeName(Item::Type type);

// A money bill: what customers pay with and pay desks pile up.
class MoneyBill : public Item {
public:
    Type ItemType() const override { return Type::MoneyBill; }
};

// Orders the carried stack: by the unique instance number of the items'
// scene objects, ascending.
struct ItemCompararer {
    bool operator()(const Item* a, const Item* b) const;
};

} // namespace Zimra::Tech
