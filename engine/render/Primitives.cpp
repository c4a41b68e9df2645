/*
 * Builds vertex and index data for the basic shapes and wraps the shared ones in ready objects.
 * Each generator checks its sizes, lays out vertices with outward normals, joins them into
 * triangles and leaves the winding to OrientAgainstNormals as its last step. Round shapes and the
 * plane are rows of vertices stitched by JoinRings. Sizes that are not positive throw, while
 * counts that are too low are raised to the least that works.
 */
#include "engine/render/Primitives.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// Winds every triangle against its vertex normals (the engine's convention:
// cross(b - a, c - a) points inwards), so each generator only has to get the
// positions and normals right.
void OrientAgainstNormals(MeshData& m) {
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        const Vector3& a = m.positions[m.indices[t]];
        const Vector3& b = m.positions[m.indices[t + 1]];
        const Vector3& c = m.positions[m.indices[t + 2]];
        // Only the sign of the dot product matters, so the sum of the three normals needs no
        // scaling.
        Vector3 n = m.normals[m.indices[t]] + m.normals[m.indices[t + 1]] + m.normals[m.indices[t + 2]];
        // Swapping two corners reverses the cross product and leaves the triangle's shape alone.
        if (glm::dot(glm::cross(b - a, c - a), n) > 0) std::swap(m.indices[t + 1], m.indices[t + 2]);
    }
}

// Returns the new vertex's index, which callers use as a base. The normal must not be zero, since
// it is normalized here.
uint32_t AddVertex(MeshData& m, Vector3 p, Vector3 n, Vector2 uv) {
    m.positions.push_back(p);
    m.normals.push_back(glm::normalize(n));
    m.uvs.push_back(uv);
    return uint32_t(m.positions.size() - 1);
}

// The corners must run around the outline in order, because both triangles share the diagonal from
// a to c.
void AddQuad(MeshData& m, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    m.indices.insert(m.indices.end(), {a, b, c, a, c, d});
}

// Rings of (segments + 1) vertices (the seam repeats), joined in order.
void JoinRings(MeshData& m, uint32_t first, int ringCount, int segments) {
    // With 24 segments a row holds 25 vertices, so vertex 3 of row 2 is first + 53 and the one
    // below it first + 78.
    const uint32_t stride = uint32_t(segments + 1);
    for (int r = 0; r + 1 < ringCount; ++r)
        for (int s = 0; s < segments; ++s) {
            uint32_t a = first + uint32_t(r) * stride + uint32_t(s);
            uint32_t b = a + stride;
            AddQuad(m, a, a + 1, b + 1, b);
        }
}

void RequirePositive(float v, const char* what) {
    // Written as a negated test so that NaN, which fails every comparison, is rejected too.
    if (!(v > 0)) throw std::invalid_argument(std::string(what) + " must be positive");
}

} // namespace

MeshData BuildCube(Vector3 size) {
    RequirePositive(std::min({size.x, size.y, size.z}), "cube size");
    MeshData m;
    const Vector3 h = size * 0.5f;
    const Vector3 normals[6] = {Vec3::Right, Vec3::Left, Vec3::Up, Vec3::Down, Vec3::Forward, Vec3::Back};
    // Faces do not share corners, since each needs its own flat normal: 6 faces of 4 make 24
    // vertices.
    for (const Vector3& n : normals) {
        // Two axes spanning the face.
        Vector3 u = std::fabs(n.y) > 0.5f ? Vec3::Right : glm::cross(Vec3::Up, n);
        // For the right face u is (0, 0, -1) and v is (0, 1, 0). Up and down take Right as u,
        // because crossing Up with a parallel normal gives zero.
        Vector3 v = glm::cross(n, u);
        uint32_t base = uint32_t(m.positions.size());
        const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (auto& c : corners) {
            // The bracket is a corner of a cube from -1 to 1, scaled per axis: with size (2, 4,
            // 6), (1, -1, 1) becomes (1, -2, 3).
            Vector3 p = (n + u * c[0] + v * c[1]) * h;
            AddVertex(m, p, n, {(c[0] + 1) * 0.5f, (c[1] + 1) * 0.5f});
        }
        AddQuad(m, base, base + 1, base + 2, base + 3);
    }
    OrientAgainstNormals(m);
    return m;
}

MeshData BuildSphere(float radius, int segments, int rings) {
    RequirePositive(radius, "sphere radius");
    segments = std::max(3, segments);
    rings = std::max(2, rings);
    MeshData m;
    for (int r = 0; r <= rings; ++r) {
        float phi = Mathf::PI * float(r) / float(rings);
        // The last column repeats the first position with u = 1 instead of 0, so a texture closes
        // at the seam without running backwards.
        for (int s = 0; s <= segments; ++s) {
            float theta = 2.0f * Mathf::PI * float(s) / float(segments);
            Vector3 n{std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta)};
            // The sine of a rounded pi is not quite zero. Exact poles make the vertices of a pole
            // row coincide, so the test below finds their flat triangles.
            if (r == 0 || r == rings) n = {0, r == 0 ? 1.0f : -1.0f, 0};
            AddVertex(m, n * radius, n, {float(s) / float(segments), 1.0f - float(r) / float(rings)});
        }
    }
    JoinRings(m, 0, rings + 1, segments);
    // Drop the degenerate triangles at the poles.
    std::vector<uint32_t> kept;
    kept.reserve(m.indices.size());
    for (size_t t = 0; t < m.indices.size(); t += 3) {
        const Vector3& a = m.positions[m.indices[t]];
        const Vector3& b = m.positions[m.indices[t + 1]];
        const Vector3& c = m.positions[m.indices[t + 2]];
        // The cross product's length is twice the triangle's area. A unit sphere of 24 segments
        // and 16 rings loses one triangle per segment at each pole, 48 of 768.
        if (glm::length(glm::cross(b - a, c - a)) > 1e-10f) kept.insert(kept.end(), &m.indices[t], &m.indices[t] + 3);
    }
    m.indices.swap(kept);
    OrientAgainstNormals(m);
    return m;
}

MeshData BuildCylinder(float radius, float height, int segments) {
    RequirePositive(radius, "cylinder radius");
    RequirePositive(height, "cylinder height");
    segments = std::max(3, segments);
    MeshData m;
    const float h = height * 0.5f;
    // The side has its own two rows, because its normals point outwards while those of the caps
    // point up or down.
    for (int r = 0; r < 2; ++r)
        for (int s = 0; s <= segments; ++s) {
            float theta = 2.0f * Mathf::PI * float(s) / float(segments);
            Vector3 n{std::cos(theta), 0, std::sin(theta)};
            AddVertex(m, n * radius + Vector3(0, r == 0 ? h : -h, 0), n, {float(s) / float(segments), r == 0 ? 1.0f : 0.0f});
        }
    JoinRings(m, 0, 2, segments);
    for (int cap = 0; cap < 2; ++cap) {
        float y = cap == 0 ? h : -h;
        Vector3 n{0, cap == 0 ? 1.0f : -1.0f, 0};
        uint32_t centre = AddVertex(m, {0, y, 0}, n, {0.5f, 0.5f});
        for (int s = 0; s <= segments; ++s) {
            float theta = 2.0f * Mathf::PI * float(s) / float(segments);
            float c = std::cos(theta), sn = std::sin(theta);
            AddVertex(m, {c * radius, y, sn * radius}, n, {0.5f + c * 0.5f, 0.5f + sn * 0.5f});
        }
        // A fan around the centre. The rim repeats its first vertex at the end, so the last
        // triangle needs no wrap to index centre + 1.
        for (int s = 0; s < segments; ++s)
            m.indices.insert(m.indices.end(), {centre, centre + 1 + uint32_t(s), centre + 2 + uint32_t(s)});
    }
    OrientAgainstNormals(m);
    return m;
}

MeshData BuildCapsule(float radius, float height, int segments, int capRings) {
    RequirePositive(radius, "capsule radius");
    if (height < 2 * radius) throw std::invalid_argument("capsule height must be at least twice its radius");
    segments = std::max(3, segments);
    capRings = std::max(1, capRings);
    MeshData m;
    // Distance from the middle to each hemisphere's centre: height 2 and radius 0.5 give 0.5. It
    // is 0 when the height is just twice the radius.
    const float offset = height * 0.5f - radius;
    // Top hemisphere from the pole to the equator, then the bottom one; the
    // step between the two equators is the straight middle.
    int ringCount = 0;
    // Both halves include the equator, so 8 cap rings give 18 rows. With an offset of 0 the two
    // equators coincide, and the filter below removes the flat band between them.
    for (int half = 0; half < 2; ++half)
        for (int r = 0; r <= capRings; ++r, ++ringCount) {
            float phi = Mathf::PI * 0.5f * (float(half) + float(r) / float(capRings));
            float y = half == 0 ? offset : -offset;
            for (int s = 0; s <= segments; ++s) {
                float theta = 2.0f * Mathf::PI * float(s) / float(segments);
                Vector3 n{std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta)};
                if (phi < 1e-6f) n = Vec3::Up;
                if (phi > Mathf::PI - 1e-6f) n = Vec3::Down;
                Vector3 p = n * radius + Vector3(0, y, 0);
                // v follows the height rather than the angle, so texture is spread evenly from
                // bottom to top: with height 2, y = 0.5 gives 0.75.
                AddVertex(m, p, n, {float(s) / float(segments), 0.5f + p.y / height});
            }
        }
    JoinRings(m, 0, ringCount, segments);
    std::vector<uint32_t> kept;
    // Pole rows collapse to a point, as on the sphere, and leave triangles without area.
    for (size_t t = 0; t < m.indices.size(); t += 3) {
        const Vector3& a = m.positions[m.indices[t]];
        const Vector3& b = m.positions[m.indices[t + 1]];
        const Vector3& c = m.positions[m.indices[t + 2]];
        if (glm::length(glm::cross(b - a, c - a)) > 1e-10f) kept.insert(kept.end(), &m.indices[t], &m.indices[t] + 3);
    }
    m.indices.swap(kept);
    OrientAgainstNormals(m);
    return m;
}

MeshData BuildPlane(Vector2 size, int subdivisions) {
    RequirePositive(std::min(size.x, size.y), "plane size");
    subdivisions = std::max(1, subdivisions);
    MeshData m;
    for (int z = 0; z <= subdivisions; ++z)
        for (int x = 0; x <= subdivisions; ++x) {
            // size.y is the depth along Z, and both coordinates run from 0 to 1 across the whole
            // plane.
            float u = float(x) / float(subdivisions), v = float(z) / float(subdivisions);
            AddVertex(m, {(u - 0.5f) * size.x, 0, (v - 0.5f) * size.y}, Vec3::Up, {u, v});
        }
    // A grid row of subdivisions + 1 vertices has the same layout as a ring, only its ends do not
    // meet.
    JoinRings(m, 0, subdivisions + 1, subdivisions);
    OrientAgainstNormals(m);
    return m;
}

MeshData BuildQuad(Vector2 size) {
    RequirePositive(std::min(size.x, size.y), "quad size");
    MeshData m;
    const Vector2 h = size * 0.5f;
    // The corners run so that the cross product points to +Z, against the Back normal, so the last
    // pass has nothing to swap.
    AddVertex(m, {-h.x, -h.y, 0}, Vec3::Back, {0, 0});
    AddVertex(m, {h.x, -h.y, 0}, Vec3::Back, {1, 0});
    AddVertex(m, {h.x, h.y, 0}, Vec3::Back, {1, 1});
    AddVertex(m, {-h.x, h.y, 0}, Vec3::Back, {0, 1});
    AddQuad(m, 0, 1, 2, 3);
    OrientAgainstNormals(m);
    return m;
}

GameObject* CreatePrimitive(PrimitiveType type, std::string name, Transform* parent) {
    if (name.empty()) name = Mesh::Primitive(type)->Name();
    GameObject* go = GameObject::Create(std::move(name), parent);
    auto* r = go->AddComponent<MeshRenderer>();
    r->SetMesh(Mesh::Primitive(type));
    // Sharing both mesh and material lets the Renderer put equal primitives in one batch. A later
    // GetMaterial() on one of them takes it out of that batch.
    r->SetSharedMaterial(Renderer::Get().DefaultMaterial());
    return go;
}

} // namespace engine
