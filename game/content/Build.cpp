/*
 * Makes the parts that scene and template code puts together: named materials, shared meshes, and
 * child objects carrying a mesh or a box collider. The visual helpers create a child, scale a unit
 * mesh to the wanted size and fetch the material by name. Materials are created on first request
 * and kept in a table held by the running engine, whereas meshes are function statics that last as
 * long as the process. Layer setup, the kernel pool and material registration are separate calls.
 */
#include "game/content/Build.h"

#include <map>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/pool/PoolCollection.h"
#include "zimra/sdk/GlobalPoolManager.h"
#include "zimra/sdk/SharedMaterials.h"

using namespace engine;

namespace Popcorn::Content {

// Reuses the pool collection if the object already has one. Each call appends an entry, so a
// second call adds a second "Corn1" rather than resizing the first.
void AddKernelPool(Zimra::Tech::GlobalPoolManager* pools, int startSize, int growBy) {
    GameObject* go = pools->GetGameObject();
    auto* collection = go->GetComponent<PoolCollection>();
    if (!collection) collection = go->AddComponent<PoolCollection>();
    collection->pools.push_back({.name = "Corn1", .templateName = "Corn1", .startSize = startSize, .growBy = growBy});
}

void SetUpLayers() {
    LayerMask::SetLayerName(LAYER_POPCORN, "Popcorn");
    LayerMask::SetLayerName(LAYER_SENSOR, "Sensor");
    LayerMask::SetLayerName(LAYER_LADLE_INSIDE, "LadleInside");
    // The station sensor only meets stations; the inside trigger only kernels.
    for (int layer = 0; layer < LayerMask::LAYER_COUNT; ++layer) {
        // The last argument tells whether the pair is ignored, so the sensor keeps layer 0 alone,
        // the layer BoxCollider() gives by default.
        Physics::IgnoreLayerCollision(LAYER_SENSOR, layer, layer != 0);
        Physics::IgnoreLayerCollision(LAYER_LADLE_INSIDE, layer, layer != LAYER_POPCORN);
    }
}

namespace {
struct MaterialDef {
    const char* name;
    const char* shader;
    Color color;
};
// Default colours; palettes repaint them per level.
constexpr MaterialDef MATERIALS[] = {
    {"Kernel", "Standard", {0.98f, 0.72f, 0.16f}},     {"Popcorn", "Standard", {1.0f, 0.97f, 0.86f}},
    {"Ladle", "Standard", {0.62f, 0.66f, 0.72f}},      {"LadleHandle", "Standard", {0.35f, 0.22f, 0.14f}},
    {"Oil", "Standard", {0.98f, 0.62f, 0.08f}},        {"Pan", "Standard", {0.18f, 0.18f, 0.2f}},
    {"Gate", "Standard", {0.9f, 0.18f, 0.2f}},         {"GatePost", "Standard", {0.95f, 0.95f, 0.95f}},
    {"Tray", "Standard", {0.2f, 0.55f, 0.95f}},        {"Cover", "Standard", {0.1f, 0.35f, 0.75f}},
    {"Refill", "Standard", {0.35f, 0.8f, 0.35f}},      {"Finish", "Standard", {1.0f, 0.85f, 0.1f}},
    {"Belt", "Standard", {0.28f, 0.26f, 0.3f}},        {"Ground", "Standard", {0.55f, 0.4f, 0.62f}},
    {"Hand", "Standard", {1.0f, 0.84f, 0.67f}},
};

// The game's materials belong to the running engine, so a palette applied in
// one run (or test) never leaks into the next.
struct MaterialTable {
    // The transparent comparator lets find() take a string_view without building a std::string.
    std::map<std::string, std::shared_ptr<Material>, std::less<>> materials;
};
std::map<std::string, std::shared_ptr<Material>, std::less<>>& Table() {
    return Engine::Get().Service<MaterialTable>().materials;
}
} // namespace

// Looks in the engine's table first and falls back to the definitions, so a material is created at
// most once per engine and all users share one object. Recolouring it therefore shows on
// everything that uses it.
std::shared_ptr<Material> SharedMaterial(std::string_view name) {
    auto& table = Table();
    if (auto it = table.find(name); it != table.end()) return it->second;
    for (const MaterialDef& def : MATERIALS)
        if (name == def.name) {
            auto m = Material::Create(def.shader, def.name);
            m->SetMainColor(def.color);
            table.emplace(def.name, m);
            return m;
        }
    // A name must match a MATERIALS entry exactly, case included; a misspelt one fails here
    // instead of drawing with some default.
    throw std::runtime_error("Unknown material \"" + std::string(name) + "\"");
}

void RegisterMaterials() {
    // Asking for each name creates those not used yet, so the whole list exists after this call.
    for (const MaterialDef& def : MATERIALS) Zimra::Tech::SharedMaterials::Register(def.name, SharedMaterial(def.name));
}

// A null parent gives an object at the scene's root, where the local position is the world
// position.
GameObject* Child(Transform* parent, std::string name, Vector3 localPosition) {
    GameObject* go = GameObject::Create(std::move(name), parent);
    go->GetTransform()->SetLocalPosition(localPosition);
    return go;
}

void AddVisualMesh(GameObject* go, std::shared_ptr<const Mesh> mesh, std::string_view material) {
    auto* r = go->AddComponent<MeshRenderer>();
    r->SetMesh(std::move(mesh));
    r->SetSharedMaterial(SharedMaterial(material));
}

namespace {
// Built on the first call and shared by every box; the size comes from each object's scale, so the
// mesh itself must stay a unit cube.
std::shared_ptr<const Mesh> CubeMesh() {
    static auto mesh = Mesh::Create(BuildCube(Vector3(1)), "UnitCube");
    return mesh;
}
std::shared_ptr<const Mesh> CylinderMesh() {
    static auto mesh = Mesh::Create(BuildCylinder(0.5f, 1.0f, 20), "UnitCylinder");
    return mesh;
}
} // namespace

std::shared_ptr<const Mesh> SphereMesh() {
    static auto mesh = Mesh::Create(BuildSphere(0.5f, 12, 8), "UnitSphere");
    return mesh;
}

// The size becomes the object's scale, so anything parented to the returned object is stretched by
// it too.
GameObject* VisualBox(Transform* parent, std::string name, Vector3 size, Vector3 center, std::string_view material) {
    GameObject* go = Child(parent, std::move(name), center);
    go->GetTransform()->SetLocalScale(size);
    AddVisualMesh(go, CubeMesh(), material);
    return go;
}

GameObject* VisualSphere(Transform* parent, std::string name, float radius, Vector3 center, std::string_view material) {
    GameObject* go = Child(parent, std::move(name), center);
    // The mesh has radius 0.5, so the scale is the diameter: radius 0.15 gives scale 0.3, and 0.5
    // * 0.3 = 0.15.
    go->GetTransform()->SetLocalScale(Vector3(radius * 2));
    AddVisualMesh(go, SphereMesh(), material);
    return go;
}

GameObject* VisualCylinder(Transform* parent, std::string name, float radius, float height, Vector3 center,
                           std::string_view material) {
    GameObject* go = Child(parent, std::move(name), center);
    // The unit cylinder stands along Y: height scales that axis alone, the diameter the other two.
    go->GetTransform()->SetLocalScale({radius * 2, height, radius * 2});
    AddVisualMesh(go, CylinderMesh(), material);
    return go;
}

// The size goes into the component and the object's scale stays 1, unlike VisualBox, so children
// keep their own size. This function shares its name with the component, which is why the
// component is written engine::BoxCollider.
GameObject* BoxCollider(Transform* parent, std::string name, Vector3 size, Vector3 center, bool trigger, std::string tag,
                        int layer) {
    GameObject* go = Child(parent, std::move(name), center);
    go->SetTag(std::move(tag));
    go->SetLayer(layer);
    auto* box = go->AddComponent<engine::BoxCollider>(size);
    box->SetTrigger(trigger);
    return go;
}

std::shared_ptr<const Mesh> PopcornMesh() {
    static auto mesh = [] {
        MeshData merged;
        const Vector3 puffs[] = {{0, 0, 0}, {0.28f, 0.18f, 0.05f}, {-0.25f, 0.12f, 0.2f}, {0.05f, 0.3f, -0.25f}, {-0.1f, -0.2f, -0.15f}};
        const float sizes[] = {0.62f, 0.45f, 0.48f, 0.42f, 0.4f};
        for (int i = 0; i < 5; ++i) {
            MeshData s = BuildSphere(sizes[i] * 0.5f, 10, 7);
            // Taken before this puff's vertices are appended: its indices count from 0 and must be
            // shifted past the puffs already merged.
            uint32_t base = uint32_t(merged.positions.size());
            // Offsets are halved like the sizes, which are diameters. Moving a puff does not turn
            // its normals, so those are copied as they are.
            for (auto& p : s.positions) merged.positions.push_back(p + puffs[i] * 0.5f);
            merged.normals.insert(merged.normals.end(), s.normals.begin(), s.normals.end());
            merged.uvs.insert(merged.uvs.end(), s.uvs.begin(), s.uvs.end());
            for (uint32_t idx : s.indices) merged.indices.push_back(base + idx);
        }
        return Mesh::Create(std::move(merged), "Popcorn");
    }();
    return mesh;
}

} // namespace Popcorn::Content
