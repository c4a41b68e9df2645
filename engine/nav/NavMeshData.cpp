/*
 * Collects triangles and bakes them into the byte block that Detour loads as a navigation mesh.
 * The Add methods of NavMeshGeometry append to three arrays that must stay in step: vertices,
 * three indices per triangle and one walkable flag per triangle. Build sends them through Recast's
 * stages (voxels, regions, contours, polygons, detail mesh), each needing the one before, then
 * through Detour's builder. A stage that fails ends the build with null and a reason.
 */
#include "engine/nav/NavMeshData.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

namespace engine {

void NavMeshGeometry::AddMesh(const MeshData& mesh, const Matrix4& toWorld, bool walkable) {
    // Indices are shifted past the vertices already stored: with 4 present, the mesh's index 2
    // becomes 6.
    int base = int(vertices.size());
    for (const auto& p : mesh.positions) vertices.push_back(Vector3(toWorld * Vector4(p, 1.0f)));
    // Leftover indices that form no whole triangle are dropped: 8 indices give 6, so two triangles
    // and two flags.
    size_t n = mesh.indices.size() - mesh.indices.size() % 3;
    for (size_t i = 0; i < n; ++i) triangles.push_back(base + int(mesh.indices[i]));
    walkableSurface.insert(walkableSurface.end(), n / 3, walkable ? 1 : 0);
}

void NavMeshGeometry::AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c, bool walkable) {
    int base = int(vertices.size());
    vertices.insert(vertices.end(), {a, b, c});
    triangles.insert(triangles.end(), {base, base + 1, base + 2});
    walkableSurface.push_back(walkable ? 1 : 0);
}

namespace {

// Recast's working data, freed however the build ends.
struct Work {
    rcHeightfield* solid = nullptr;
    rcCompactHeightfield* chf = nullptr;
    rcContourSet* cset = nullptr;
    rcPolyMesh* pmesh = nullptr;
    rcPolyMeshDetail* dmesh = nullptr;
    // Lets Build return early at any stage without cleanup of its own; Recast's free functions
    // accept null for stages not reached.
    ~Work() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(chf);
        rcFreeContourSet(cset);
        rcFreePolyMesh(pmesh);
        rcFreePolyMeshDetail(dmesh);
    }
};

// The caller may pass no error string, in which case the reason is dropped.
bool Fail(std::string* error, const char* why) {
    if (error) *error = why;
    return false;
}

} // namespace

std::shared_ptr<NavMeshData> NavMeshData::Build(const NavMeshBuildSettings& s, const NavMeshGeometry& g,
                                                std::string* error) {
    if (g.triangles.empty()) {
        Fail(error, "no geometry");
        return nullptr;
    }
    // Without a given size, a voxel is a third of the agent's radius but at least 0.01 wide, and
    // half as high as it is wide.
    const float cs = s.voxelSize > 0 ? s.voxelSize : std::max(0.01f, s.agentRadius / 3.0f);
    const float ch = s.voxelHeight > 0 ? s.voxelHeight : cs * 0.5f;

    rcConfig cfg{};
    cfg.cs = cs;
    cfg.ch = ch;
    cfg.walkableSlopeAngle = s.agentSlope;
    // Recast takes these in voxels, rounded to the cautious side: clearance and radius up, climb
    // down. With cs 0.25 and ch 0.125, a height of 2 gives 16, a climb of 0.4 gives 3 (from 3.2)
    // and a radius of 0.6 gives 3 (from 2.4).
    cfg.walkableHeight = int(std::ceil(s.agentHeight / ch));
    cfg.walkableClimb = int(std::floor(s.agentClimb / ch));
    cfg.walkableRadius = int(std::ceil(s.agentRadius / cs));
    cfg.maxEdgeLen = int(12.0f / cs);
    cfg.maxSimplificationError = 1.3f;
    // Areas are counted in voxel cells: 2 square units at cs 0.25 are 32 cells, and the merge
    // limit is then 128.
    cfg.minRegionArea = int(s.minRegionArea / (cs * cs));
    cfg.mergeRegionArea = cfg.minRegionArea * 4;
    // Detour's polygons hold at most 6 vertices, so a larger value here would make its builder
    // fail.
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = cs * 6.0f;
    cfg.detailSampleMaxError = ch;

    std::vector<float> verts;
    verts.reserve(g.vertices.size() * 3);
    for (const auto& v : g.vertices) verts.insert(verts.end(), {v.x, v.y, v.z});
    const int nverts = int(g.vertices.size());
    const int ntris = int(g.triangles.size() / 3);
    rcCalcBounds(verts.data(), nverts, cfg.bmin, cfg.bmax);
    // Room for the agent above the highest surface.
    cfg.bmax[1] += s.agentHeight;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    // Recast's rasteriser needs at least one voxel each way (it crashes otherwise).
    if (cfg.width < 1 || cfg.height < 1) {
        Fail(error, "the geometry is narrower than one voxel");
        return nullptr;
    }

    // Walkable by slope, whichever way a triangle winds (meshes come from
    // several generators): its span top decides, so undersides do no harm.
    const float cosSlope = std::cos(s.agentSlope * 3.14159265f / 180.0f);
    // Triangles that fail the test below keep the null area but are still rasterised, so walls and
    // steep faces block the agent.
    std::vector<unsigned char> areas(size_t(ntris), RC_NULL_AREA);
    for (int t = 0; t < ntris; ++t) {
        const Vector3& a = g.vertices[size_t(g.triangles[size_t(3 * t)])];
        const Vector3& b = g.vertices[size_t(g.triangles[size_t(3 * t + 1)])];
        const Vector3& c = g.vertices[size_t(g.triangles[size_t(3 * t + 2)])];
        Vector3 n = glm::cross(b - a, c - a);
        float len = glm::length(n);
        // Triangles beyond the end of the flag array count as walkable.
        bool walkable = t < int(g.walkableSurface.size()) ? g.walkableSurface[size_t(t)] != 0 : true;
        // The normal's vertical share is the cosine of the slope. A 30 degree ramp gives 0.866 and
        // passes a 45 degree limit of 0.707; a wall gives 0. The length test comes before the
        // division and leaves out triangles without area.
        if (walkable && len > 0 && std::fabs(n.y) / len >= cosSlope) areas[size_t(t)] = RC_WALKABLE_AREA;
    }

    rcContext ctx(false);
    Work w;
    w.solid = rcAllocHeightfield();
    if (!w.solid || !rcCreateHeightfield(&ctx, *w.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        Fail(error, "could not create the height field");
        return nullptr;
    }
    if (!rcRasterizeTriangles(&ctx, verts.data(), nverts, g.triangles.data(), areas.data(), ntris, *w.solid,
                              cfg.walkableClimb)) {
        Fail(error, "could not rasterise the triangles");
        return nullptr;
    }
    // The order matters: this filter can make low obstacles walkable again, so running it after
    // the ledge filter would undo that filter's work.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *w.solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *w.solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *w.solid);

    w.chf = rcAllocCompactHeightfield();
    if (!w.chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *w.solid, *w.chf)) {
        Fail(error, "could not build the compact height field");
        return nullptr;
    }
    // Eroding by the agent's radius lets its centre reach the edge of the mesh without its body
    // entering a wall. It must precede the distance field, which the regions are grown from.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *w.chf) || !rcBuildDistanceField(&ctx, *w.chf) ||
        !rcBuildRegions(&ctx, *w.chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
        Fail(error, "could not build regions");
        return nullptr;
    }
    w.cset = rcAllocContourSet();
    if (!w.cset || !rcBuildContours(&ctx, *w.chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *w.cset)) {
        Fail(error, "could not build contours");
        return nullptr;
    }
    w.pmesh = rcAllocPolyMesh();
    if (!w.pmesh || !rcBuildPolyMesh(&ctx, *w.cset, cfg.maxVertsPerPoly, *w.pmesh)) {
        Fail(error, "could not build polygons");
        return nullptr;
    }
    // Recast does not treat an empty result as a failure, so it is caught here with a reason of
    // its own.
    if (w.pmesh->npolys == 0) {
        Fail(error, "nothing walkable");
        return nullptr;
    }
    w.dmesh = rcAllocPolyMeshDetail();
    if (!w.dmesh || !rcBuildPolyMeshDetail(&ctx, *w.pmesh, *w.chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *w.dmesh)) {
        Fail(error, "could not build the detail mesh");
        return nullptr;
    }
    // Detour's query filter passes over polygons whose flags are 0, so walkable ones need a bit
    // set. The flag is taken before the area is renumbered to 0, because it depends on the old
    // value.
    for (int i = 0; i < w.pmesh->npolys; ++i) {
        w.pmesh->flags[i] = w.pmesh->areas[i] == RC_WALKABLE_AREA ? 1 : 0;
        if (w.pmesh->areas[i] == RC_WALKABLE_AREA) w.pmesh->areas[i] = 0;
    }

    dtNavMeshCreateParams p{};
    // These pointers are only borrowed: Detour's builder copies what it needs into one new block,
    // so Work can free the meshes afterwards.
    p.verts = w.pmesh->verts;
    p.vertCount = w.pmesh->nverts;
    p.polys = w.pmesh->polys;
    p.polyAreas = w.pmesh->areas;
    p.polyFlags = w.pmesh->flags;
    p.polyCount = w.pmesh->npolys;
    p.nvp = w.pmesh->nvp;
    p.detailMeshes = w.dmesh->meshes;
    p.detailVerts = w.dmesh->verts;
    p.detailVertsCount = w.dmesh->nverts;
    p.detailTris = w.dmesh->tris;
    p.detailTriCount = w.dmesh->ntris;
    // In world units, unlike the voxel counts of the same names in cfg.
    p.walkableHeight = s.agentHeight;
    p.walkableRadius = s.agentRadius;
    p.walkableClimb = s.agentClimb;
    rcVcopy(p.bmin, w.pmesh->bmin);
    rcVcopy(p.bmax, w.pmesh->bmax);
    p.cs = cfg.cs;
    p.ch = cfg.ch;
    // The tree lets Detour find polygons near a point without scanning the whole tile.
    p.buildBvTree = true;
    unsigned char* bytes = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&p, &bytes, &size)) {
        Fail(error, "could not create Detour data");
        return nullptr;
    }
    auto data = std::make_shared<NavMeshData>();
    data->m_Settings = s;
    // These bounds enclose all the input geometry plus the agent's height on top, not just the
    // walkable part.
    data->m_Min = {cfg.bmin[0], cfg.bmin[1], cfg.bmin[2]};
    data->m_Max = {cfg.bmax[0], cfg.bmax[1], cfg.bmax[2]};
    data->m_Polygons = w.pmesh->npolys;
    // Copied into the object's own storage, because Detour allocated the block and it has to go
    // back through dtFree.
    data->m_Bytes.assign(bytes, bytes + size);
    dtFree(bytes);
    return data;
}

} // namespace engine
