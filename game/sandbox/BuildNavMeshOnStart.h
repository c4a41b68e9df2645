#pragma once
// Builds the navigation mesh of the NavMeshSurface on its object once the
// scene's colliders are awake (they are not while the scene is being built).
#include "engine/core/Component.h"

namespace Popcorn::Sandbox {

class BuildNavMeshOnStart : public engine::Component {
public:
    void Start() override;
};

} // namespace Popcorn::Sandbox
