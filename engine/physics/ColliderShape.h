#pragma once
// The geometry a collider hands to the physics world (local to its object,
// before the object's scale is applied).
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/MeshData.h"

namespace engine::detail {

struct ShapeDesc {
    enum Kind : uint8_t { SPHERE, BOX, CAPSULE, MESH } kind = SPHERE;
    Vector3 center{0};
    float radius = 0.5f;     // sphere, capsule
    Vector3 size{1};         // box: full edge lengths
    float height = 2.0f;     // capsule: total, caps included
    int direction = 1;       // capsule axis: 0 X, 1 Y, 2 Z
    std::shared_ptr<const MeshData> mesh;  // mesh
    bool convex = false;     // mesh: use the convex hull of its points
};

} // namespace engine::detail
