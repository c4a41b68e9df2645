/*
 * Turns colliders into world-space triangles, has them built into navigation data and registers
 * the result with NavMesh. BuildNavMesh runs the whole chain: CollectGeometry gathers,
 * NavMeshData::Build builds, SetData swaps. m_Data holds the data and m_Instance its registration;
 * disabling gives up only the registration, so OnEnable can register the same data again without a
 * rebuild.
 */
#include "engine/nav/NavMeshSurface.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/nav/NavWorld.h"

namespace engine {

namespace {

// World-space triangles of a collider's shape.
void AddCollider(const Collider& c, NavMeshGeometry& g) {
    detail::ShapeDesc d = c.Describe();
    const Matrix4& m = c.GetTransform()->LocalToWorldMatrix();
    auto at = [&](const Vector3& local) { return Vector3(m * Vector4(d.center + local, 1.0f)); };
    switch (d.kind) {
    case detail::ShapeDesc::BOX: {
        Vector3 h = d.size * 0.5f;
        Vector3 v[8];
        // The three low bits of i pick the signs of x, y and z: corner 5 (binary 101) is (+x, -y,
        // +z).
        for (int i = 0; i < 8; ++i) v[i] = at({i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z});
        // Each row goes around the edge of one face, so the two triangles below share the diagonal
        // from its first to its third corner.
        const int faces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
        for (auto& f : faces) {
            g.AddTriangle(v[f[0]], v[f[1]], v[f[2]]);
            g.AddTriangle(v[f[0]], v[f[2]], v[f[3]]);
        }
        break;
    }
    case detail::ShapeDesc::SPHERE:
    case detail::ShapeDesc::CAPSULE: {
        // Latitude-longitude shell; a capsule stretches its middle.
        const int rings = 6, segs = 10;
        float r = d.radius;
        // Half the length of the straight middle: height 2 and radius 0.5 give 0.5. A capsule
        // shorter than its two caps is clamped to 0 and becomes a sphere.
        float half = d.kind == detail::ShapeDesc::CAPSULE ? std::max(0.0f, d.height * 0.5f - r) : 0.0f;
        int axis = d.kind == detail::ShapeDesc::CAPSULE ? d.direction : 1;
        auto point = [&](int ring, int seg) {
            float phi = 3.14159265f * float(ring) / float(rings);
            float th = 2 * 3.14159265f * float(seg) / float(segs);
            // Rings above the equator move up by half and those below move down, while ring 3
            // stays at the center. With r and half both 0.5, y runs from 1 to -1.
            float y = std::cos(phi) * r + (ring < rings / 2 ? half : ring > rings / 2 ? -half : 0.0f);
            Vector3 p(std::sin(phi) * std::cos(th) * r, y, std::sin(phi) * std::sin(th) * r);
            // The shell is built along y; swapping two coordinates lays it along x or z.
            if (axis == 0) p = {p.y, p.x, p.z};
            else if (axis == 2) p = {p.x, p.z, p.y};
            return at(p);
        };
        for (int ring = 0; ring < rings; ++ring)
            for (int seg = 0; seg < segs; ++seg) {
                // At the last segment, seg + 1 gives a full turn, which closes the shell onto
                // segment 0.
                Vector3 a = point(ring, seg), b = point(ring, seg + 1), c = point(ring + 1, seg + 1), e = point(ring + 1, seg);
                g.AddTriangle(a, b, c);
                g.AddTriangle(a, c, e);
            }
        break;
    }
    case detail::ShapeDesc::MESH:
        // The center offset is applied before the object's matrix, the same order as in at().
        if (d.mesh) g.AddMesh(*d.mesh, m * glm::translate(Matrix4(1.0f), d.center));
        break;
    }
}

void Collect(GameObject* go, uint32_t mask, NavMeshGeometry& g) {
    for (Collider* c : go->GetComponentsInChildren<Collider>())
        if (c->IsActiveAndEnabled() && !c->IsTrigger() && (mask & LayerMask::Bit(c->GetGameObject()->GetLayer())))
            AddCollider(*c, g);
}

} // namespace

NavMeshGeometry NavMeshSurface::CollectGeometry() const {
    NavMeshGeometry g;
    if (collectObjects == CollectObjects::Children) {
        Collect(GetGameObject(), layerMask, g);
    } else {
        Engine::Get().ForEachRootInLoadedScenes([&](GameObject* root) {
            Collect(root, layerMask, g);
            return true;
        });
    }
    return g;
}

bool NavMeshSurface::BuildNavMesh() {
    NavMeshGeometry g = CollectGeometry();
    std::string error;
    std::shared_ptr<NavMeshData> data = NavMeshData::Build(settings, g, &error);
    if (!data) {
        Log::Error("NavMeshSurface on \"" + GetGameObject()->GetPath() + "\": build failed: " + error);
        return false;
    }
    SetData(std::move(data));
    return true;
}

void NavMeshSurface::SetData(std::shared_ptr<const NavMeshData> data) {
    // The new piece goes in before the old leaves, so agents step across.
    NavMeshDataInstance old = m_Instance;
    m_Data = std::move(data);
    // Clearing the handle leaves m_Instance empty when the surface is disabled or the data is
    // null; the previous registration is still reachable through old.
    m_Instance = {};
    if (m_Data && IsActiveAndEnabled()) m_Instance = NavMesh::AddNavMeshData(m_Data);
    NavMesh::RemoveNavMeshData(old);
}

void NavMeshSurface::RemoveData() {
    NavMesh::RemoveNavMeshData(m_Instance);
    m_Data.reset();
}

void NavMeshSurface::OnEnable() {
    // The validity check keeps data from being registered twice.
    if (m_Data && !m_Instance.Valid()) m_Instance = NavMesh::AddNavMeshData(m_Data);
}

void NavMeshSurface::OnDisable() { NavMesh::RemoveNavMeshData(m_Instance); }

} // namespace engine
