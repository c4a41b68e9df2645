/*
 * Reads walkable geometry and build settings, checks them, and builds the navigation mesh during
 * the read. Describe checks the raw indices first, then has Geometry merge boxes and triangles
 * into one triangle list. It measures that list against the voxel limits before handing it to the
 * builder, so oversized input is refused before the costly step. When writing, only the fields are
 * described and nothing is built.
 */
#include "zimra/levels/NavMeshAsset.h"

#include <algorithm>
#include <string>
#include <utility>

namespace Zimra::Tech {

void NavMeshAsset::BuildSettings::Describe(engine::AssetArchive& a) {
    a.Optional("agentRadius", agentRadius, {.min = 0, .max = MAX_AGENT_SIZE});
    a.Optional("agentHeight", agentHeight, {.min = 0.01, .max = MAX_AGENT_SIZE});
    a.Optional("agentClimb", agentClimb, {.min = 0, .max = MAX_AGENT_SIZE});
    a.Optional("agentSlope", agentSlope, {.min = 0, .max = 90});
    a.Optional("voxelSize", voxelSize, {.min = 0, .max = MAX_AGENT_SIZE});
    a.Optional("voxelHeight", voxelHeight, {.min = 0, .max = MAX_AGENT_SIZE});
    a.Optional("minRegionArea", minRegionArea, {.min = 0, .max = MAX_REGION_AREA});
    if (!a.IsReading()) return;
    // The ranges above let through sizes between 0 and the minimum: 0.005 passes them and is
    // refused here, while 0 stays valid as the default.
    for (auto [name, size] : {std::pair{"voxelSize", voxelSize}, std::pair{"voxelHeight", voxelHeight}})
        if (size != 0 && size < MIN_VOXEL_SIZE)
            a.Fail(name, "must be 0 (the default) or at least " + std::to_string(MIN_VOXEL_SIZE));
}

void NavMeshAsset::Box::Describe(engine::AssetArchive& a) {
    a.Required("center", center);
    a.Required("size", size);
    // Written as a negated "all above 0" so that a NaN side is refused as well.
    if (a.IsReading() && !(size.x > 0 && size.y > 0 && size.z > 0)) a.Fail("size", "every side must be above 0");
}

engine::NavMeshGeometry NavMeshAsset::Geometry() const {
    engine::NavMeshGeometry geometry;
    for (const Box& box : boxes) {
        engine::Vector3 h = box.size * 0.5f;
        engine::Vector3 v[8];
        // The bits of i choose the corner's signs: bit 0 for x, bit 1 for y, bit 2 for z. Corner 5
        // is therefore +x, -y, +z.
        for (int i = 0; i < 8; ++i)
            v[i] = box.center + engine::Vector3(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z);
        // Each row walks around one face, so the two triangles sharing its first and third corners
        // cover it, 12 per box. Reordering a row can change the winding or make the triangles
        // overlap.
        const int faces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
        for (const auto& f : faces) {
            geometry.AddTriangle(v[f[0]], v[f[1]], v[f[2]]);
            geometry.AddTriangle(v[f[0]], v[f[2]], v[f[3]]);
        }
    }
    // Indices are used unchecked here, so they must already be within the vertex list.
    for (size_t t = 0; t + 2 < triangles.size(); t += 3)
        geometry.AddTriangle(vertices[size_t(triangles[t])], vertices[size_t(triangles[t + 1])],
                             vertices[size_t(triangles[t + 2])]);
    return geometry;
}

void NavMeshAsset::Describe(engine::AssetArchive& a) {
    a.Optional("settings", settings);
    a.Optional("boxes", boxes);
    a.Optional("vertices", vertices);
    a.Optional("triangles", triangles);
    if (!a.IsReading()) return;

    if (triangles.size() % 3 != 0)
        a.Fail("triangles", "needs three vertex indices per triangle, got " + std::to_string(triangles.size()));
    if (!vertices.empty() && triangles.empty()) a.Fail("triangles", "vertices are given but no triangles use them");
    // Has to come before Geometry(), which looks vertices up by these indices.
    for (size_t i = 0; i < triangles.size(); ++i) {
        if (triangles[i] >= 0 && size_t(triangles[i]) < vertices.size()) continue;
        engine::AssetArchive::PathScope list(a, "triangles");
        engine::AssetArchive::PathScope entry(a, i);
        a.Fail("vertex index " + std::to_string(triangles[i]) + " is outside 0.." +
               std::to_string(int(vertices.size()) - 1));
    }
    // A fault of the build is the geometry's: name the field that holds it.
    const char* field = boxes.empty() && !triangles.empty() ? "triangles" : "boxes";
    if (boxes.empty() && triangles.empty()) a.Fail(field, "no walkable geometry: give boxes, or vertices and triangles");
    engine::NavMeshGeometry geometry = Geometry();
    // Recast's grid needs one cell across each way; a thinner footprint (a
    // single wall, points on a line) would make an empty grid it cannot take.
    const float cell = settings.voxelSize > 0 ? settings.voxelSize : std::max(0.01f, settings.agentRadius / 3.0f);
    // Starting from a real vertex keeps the bounds tight; starting from zero would stretch them to
    // the origin. The emptiness check above guarantees there is one.
    engine::Vector3 lo = geometry.vertices.front(), hi = lo;
    for (const engine::Vector3& v : geometry.vertices) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    // Height is left out because flat ground has none and is still walkable. With voxelSize 0 and
    // an agent radius of 0.4 a cell is about 0.133 m, so a strip 0.1 m wide is refused.
    if (hi.x - lo.x < cell || hi.z - lo.z < cell)
        a.Fail(field, "covers no area seen from above (thinner than one voxel along x or z)");
    const float layer = settings.voxelHeight > 0 ? settings.voxelHeight : cell * 0.5f;
    // The agent's height is added so the grid has headroom above the highest surface. A 12 x 0.2 x
    // 40 m box with default voxels, radius 0.4 and height 2 gives about 90 x 33 x 300.
    const engine::Vector3 voxels((hi.x - lo.x) / cell, (hi.y - lo.y + settings.agentHeight) / layer, (hi.z - lo.z) / cell);
    // The negated form also catches NaN, which fails every comparison.
    if (!(voxels.x <= MAX_VOXELS_A_SIDE && voxels.y <= MAX_VOXELS_A_SIDE && voxels.z <= MAX_VOXELS_A_SIDE))
        a.Fail(field, "spans " + std::to_string(voxels.x) + " x " + std::to_string(voxels.y) + " x " +
                          std::to_string(voxels.z) + " voxels, more than the limit of " +
                          std::to_string(int(MAX_VOXELS_A_SIDE)) + " a side (a larger voxelSize builds it)");
    // The side limits alone would still allow 4096 x 4096, over 16 million columns.
    if (double(voxels.x) * double(voxels.z) > MAX_VOXEL_COLUMNS)
        a.Fail(field, "spans " + std::to_string(int64_t(double(voxels.x) * double(voxels.z))) +
                          " voxel columns, more than the limit of " + std::to_string(int64_t(MAX_VOXEL_COLUMNS)) +
                          " (a larger voxelSize builds it)");
    // Sums each triangle's bounding rectangle in columns, with one extra each way for partly
    // covered cells: 4 by 2 cells counts as 5 x 3 = 15. Overlapping triangles count repeatedly, so
    // many stacked on a small footprint can still exceed the limit.
    double raster = 0;
    for (size_t t = 0; t + 2 < geometry.triangles.size(); t += 3) {
        engine::Vector3 tlo = geometry.vertices[size_t(geometry.triangles[t])], thi = tlo;
        for (size_t k = 1; k < 3; ++k) {
            tlo = glm::min(tlo, geometry.vertices[size_t(geometry.triangles[t + k])]);
            thi = glm::max(thi, geometry.vertices[size_t(geometry.triangles[t + k])]);
        }
        raster += (double(thi.x - tlo.x) / cell + 1) * (double(thi.z - tlo.z) / cell + 1);
    }
    if (raster > MAX_RASTER_VOXELS)
        a.Fail(field, "its triangles cover " + std::to_string(int64_t(raster)) + " voxel columns between them, more than the limit of " +
                          std::to_string(int64_t(MAX_RASTER_VOXELS)));
    std::string error;
    m_Data = engine::NavMeshData::Build(settings, geometry, &error);
    if (!m_Data) a.Fail(field, "builds no navigation mesh (" + error + ")");
}

} // namespace Zimra::Tech
