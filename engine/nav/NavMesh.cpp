/*
 * Forwards navigation calls to the shared NavWorld. Adding data goes through Get; the other calls
 * use TryGet and, without a world, do nothing or answer as if no mesh were in use.
 */
#include "engine/nav/NavMesh.h"

#include "engine/nav/NavWorld.h"

namespace engine {

NavMeshDataInstance NavMesh::AddNavMeshData(std::shared_ptr<const NavMeshData> data) {
    return NavMeshDataInstance{detail::NavWorld::Get().AddData(std::move(data))};
}

void NavMesh::RemoveNavMeshData(NavMeshDataInstance& instance) {
    if (!instance.Valid()) return;
    if (auto* w = detail::NavWorld::TryGet()) w->RemoveData(instance.id);
    // Cleared even without a world, so a second removal through this handle returns at once.
    instance.id = 0;
}

void NavMesh::RemoveAllNavMeshData() {
    // Ids are never reused, so handles kept elsewhere stay harmless.
    if (auto* w = detail::NavWorld::TryGet()) w->RemoveAllData();
}

int NavMesh::DataCount() {
    auto* w = detail::NavWorld::TryGet();
    return w ? w->DataCount() : 0;
}

bool NavMesh::SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance) {
    // Cleared first, so an earlier result cannot pass for this one when there is no world.
    hit = NavMeshHit{};
    auto* w = detail::NavWorld::TryGet();
    return w && w->SamplePosition(source, maxDistance, hit);
}

bool NavMesh::CalculatePath(const Vector3& from, const Vector3& to, NavMeshPath& path) {
    path = NavMeshPath{};
    auto* w = detail::NavWorld::TryGet();
    return w && w->CalculatePath(from, to, path);
}

} // namespace engine
