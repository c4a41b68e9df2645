/*
 * Bakes navigation at start from the surface component on the same object; without one, nothing
 * happens.
 */
#include "game/sandbox/BuildNavMeshOnStart.h"

#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshSurface.h"

namespace Popcorn::Sandbox {

void BuildNavMeshOnStart::Start() {
    if (auto* surface = GetComponent<engine::NavMeshSurface>()) surface->BuildNavMesh();
}

} // namespace Popcorn::Sandbox
