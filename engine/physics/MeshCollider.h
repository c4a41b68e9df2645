#pragma once
#include <memory>

#include "engine/core/MeshData.h"
#include "engine/physics/Collider.h"

namespace engine {

// Triangle mesh for static and kinematic shapes such as a ladle or a pan.
// A moving (dynamic) body cannot carry a concave mesh: there, and whenever
// convex is set, the convex hull of the mesh's points is used instead.
class MeshCollider : public Collider {
public:
    explicit MeshCollider(std::shared_ptr<const MeshData> mesh = nullptr, bool convex = false)
        : m_Mesh(std::move(mesh)), m_Convex(convex) {}

    const std::shared_ptr<const MeshData>& Mesh() const { return m_Mesh; }
    void SetMesh(std::shared_ptr<const MeshData> mesh);
    bool Convex() const { return m_Convex; }
    void SetConvex(bool convex);

    detail::ShapeDesc Describe() const override;

private:
    std::shared_ptr<const MeshData> m_Mesh;
    bool m_Convex;
};

} // namespace engine
