#pragma once
// Plain triangle mesh data, shared by mesh generators (primitives, spline
// tubes), the renderer and the physics layer (static triangle meshes).
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

struct MeshData {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;  // one per position, unit length
    std::vector<glm::vec2> uvs;      // one per position, may be empty
    std::vector<uint32_t> indices;   // triangles, counter-clockwise seen from outside

    size_t TriangleCount() const { return indices.size() / 3; }
    void Clear() { positions.clear(); normals.clear(); uvs.clear(); indices.clear(); }
};

} // namespace engine
