/*
 * Runs the four kinds of item move through one private routine, StartMove, and gives items a name
 * lookup and an ordering. Each public move only picks a space and whether the path is raised.
 * StartMove then settles the earlier move, sets the parent, and starts a position tween and a
 * rotation tween of equal length. The two tweens are kept as members, so the next move can find
 * and finish them.
 */
#include "zimra/idlearcade/Item.h"

#include "engine/core/GameObject.h"

namespace Zimra::Tech {

using engine::Transform;
using engine::Tween;
using engine::Vector3;

// The argument given to EnumNames only selects the overload; the loop then looks for the value
// itself.
std::string_view ItemTypeName(Item::Type type) {
    for (const auto& [value, name] : EnumNames(type))
        if (value == type) return name;
    return {};
}

// Both pointers are dereferenced, so a container ordered this way must never be asked about a null
// item.
bool ItemCompararer::operator()(const Item* a, const Item* b) const {
    return a->GetGameObject()->GetInstanceID() < b->GetGameObject()->GetInstanceID();
}

void Item::MoveTo(const Vector3& destinationPoint, const Vector3& destinationRotation, Transform* newParent,
                  Callback onMoveComplete) {
    StartMove(Space::World, false, destinationPoint, destinationRotation, newParent, std::move(onMoveComplete));
}

void Item::MoveToWithY(const Vector3& destinationPoint, const Vector3& destinationRotation, Transform* newParent,
                       Callback onMoveComplete) {
    StartMove(Space::World, true, destinationPoint, destinationRotation, newParent, std::move(onMoveComplete));
}

void Item::LocalMoveTo(const Vector3& destinationPoint, const Vector3& destinationRotation, Transform* newParent,
                       Callback onMoveComplete) {
    StartMove(Space::Local, false, destinationPoint, destinationRotation, newParent, std::move(onMoveComplete));
}

void Item::LocalMoveToWithY(const Vector3& destinationPoint, const Vector3& destinationRotation, Transform* newParent,
                            Callback onMoveComplete) {
    StartMove(Space::Local, true, destinationPoint, destinationRotation, newParent, std::move(onMoveComplete));
}

void Item::StartMove(Space space, bool raised, const Vector3& destinationPoint, const Vector3& destinationRotation,
                     Transform* newParent, Callback onMoveComplete) {
    // Finish a move under way first: its callback must still run, and two
    // position tweens on one transform would leave it wherever the older one ends.
    m_PositionTween.Kill(true);
    m_RotationTween.Kill(true);

    m_MoveTargetParent = newParent;
    m_DestinationPoint = destinationPoint;
    Transform* t = GetTransform();
    // The parent changes before the start position is read below, so in local space the path
    // begins at the item's place relative to its new parent.
    t->SetParent(space == Space::Local ? newParent : nullptr, true);

    const bool local = space == Space::Local;
    if (raised) {
        Vector3 start = local ? t->LocalPosition() : t->Position();
        // From (0, 0, 0) to (2, 0, 4) the midpoint is (1, 1.5, 2).
        Vector3 mid = (start + destinationPoint) * 0.5f + Vector3(0, 1, 0) * MOVE_LIFT;
        engine::PathOptions path{.type = engine::PathType::Linear, .resolution = 10};
        m_PositionTween = local ? Tween::LocalPath(t, {mid, destinationPoint}, MOVE_SECONDS, path)
                                : Tween::Path(t, {mid, destinationPoint}, MOVE_SECONDS, path);
    } else {
        m_PositionTween = local ? Tween::LocalMove(t, destinationPoint, MOVE_SECONDS)
                                : Tween::Move(t, destinationPoint, MOVE_SECONDS);
    }
    // An empty std::function throws when called, so it is never handed to the tween.
    if (onMoveComplete) m_PositionTween.OnComplete(std::move(onMoveComplete));
    m_RotationTween = local ? Tween::LocalRotate(t, destinationRotation, MOVE_SECONDS)
                            : Tween::Rotate(t, destinationRotation, MOVE_SECONDS);
}

} // namespace Zimra::Tech
