#pragma once
// Mesh: an immutable triangle mesh shared by renderers (one GPU copy per mesh).
// Change a shape by making a new Mesh; the GPU copy of the old one is dropped
// once nothing holds it. Bounds are computed once, for culling.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/MeshData.h"

namespace engine {

enum class PrimitiveType { Cube, Sphere, Cylinder, Capsule, Plane, Quad };

class Mesh {
public:
    explicit Mesh(MeshData data, std::string name = "Mesh");

    static std::shared_ptr<const Mesh> Create(MeshData data, std::string name = "Mesh");
    // Shared unit primitives: cube 1, sphere of diameter 1, cylinder and capsule
    // 2 high and 1 across (Y up), plane 10 x 10 in XZ facing up, quad 1 x 1 in
    // XY facing -Z (towards a camera that looks along +Z).
    static std::shared_ptr<const Mesh> Primitive(PrimitiveType type);

    const MeshData& Data() const { return m_Data; }
    const std::string& Name() const { return m_Name; }
    size_t VertexCount() const { return m_Data.positions.size(); }
    size_t IndexCount() const { return m_Data.indices.size(); }
    // Bounding sphere in mesh space.
    Vector3 BoundsCenter() const { return m_Center; }
    float BoundsRadius() const { return m_Radius; }

private:
    MeshData m_Data;
    std::string m_Name;
    Vector3 m_Center{0};
    float m_Radius = 0;
};

} // namespace engine
