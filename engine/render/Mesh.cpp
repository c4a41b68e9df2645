/*
 * Checks mesh data once on construction, computes a bounding sphere from it, and hands out shared
 * built-in shapes. Bad data throws, so a Mesh that exists has matching array sizes and indices
 * within range.
 */
#include "engine/render/Mesh.h"

#include <stdexcept>

#include "engine/render/Primitives.h"

namespace engine {

Mesh::Mesh(MeshData data, std::string name) : m_Data(std::move(data)), m_Name(std::move(name)) {
    const size_t n = m_Data.positions.size();
    // Normals and uvs are optional, but when present there must be one per position.
    if (!m_Data.normals.empty() && m_Data.normals.size() != n)
        throw std::invalid_argument("mesh \"" + m_Name + "\": " + std::to_string(m_Data.normals.size()) +
                                    " normals for " + std::to_string(n) + " positions");
    if (!m_Data.uvs.empty() && m_Data.uvs.size() != n)
        throw std::invalid_argument("mesh \"" + m_Name + "\": " + std::to_string(m_Data.uvs.size()) + " uvs for " +
                                    std::to_string(n) + " positions");
    if (m_Data.indices.size() % 3 != 0)
        throw std::invalid_argument("mesh \"" + m_Name + "\": index count is not a multiple of 3");
    // With 4 positions the valid indices are 0 to 3. With none, any index throws.
    for (uint32_t i : m_Data.indices)
        if (i >= n) throw std::invalid_argument("mesh \"" + m_Name + "\": index " + std::to_string(i) + " out of range");
    // An empty mesh is allowed; it has no first position to start the box from, so its bounds keep
    // their initial values.
    if (n == 0) return;
    Vector3 lo = m_Data.positions[0], hi = lo;
    for (const auto& p : m_Data.positions) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    // The centre is the middle of the box, not the average of the points, and the radius reaches
    // the farthest point. Points at x = 0, 0 and 2 give centre 1 and radius 1.
    m_Center = (lo + hi) * 0.5f;
    for (const auto& p : m_Data.positions) m_Radius = std::max(m_Radius, glm::length(p - m_Center));
}

std::shared_ptr<const Mesh> Mesh::Create(MeshData data, std::string name) {
    return std::make_shared<const Mesh>(std::move(data), std::move(name));
}

// The first call builds all six shapes, whichever type is asked for, and later calls return the
// same instances. Initialisation of static locals is thread-safe.
std::shared_ptr<const Mesh> Mesh::Primitive(PrimitiveType type) {
    // Immutable after construction, so sharing them process-wide is safe.
    static const std::shared_ptr<const Mesh> cube = Create(BuildCube(Vector3(1)), "Cube");
    static const std::shared_ptr<const Mesh> sphere = Create(BuildSphere(0.5f), "Sphere");
    static const std::shared_ptr<const Mesh> cylinder = Create(BuildCylinder(0.5f, 2.0f), "Cylinder");
    static const std::shared_ptr<const Mesh> capsule = Create(BuildCapsule(0.5f, 2.0f), "Capsule");
    static const std::shared_ptr<const Mesh> plane = Create(BuildPlane(Vector2(10.0f), 10), "Plane");
    static const std::shared_ptr<const Mesh> quad = Create(BuildQuad(Vector2(1.0f)), "Quad");
    switch (type) {
    case PrimitiveType::Cube: return cube;
    case PrimitiveType::Sphere: return sphere;
    case PrimitiveType::Cylinder: return cylinder;
    case PrimitiveType::Capsule: return capsule;
    case PrimitiveType::Plane: return plane;
    case PrimitiveType::Quad: return quad;
    }
    // Reached only by a value outside the listed types, which gets the cube.
    return cube;
}

} // namespace engine
