#pragma once
// Small building blocks for the game's scenes and templates: visible shapes,
// colliders and the game's shared materials by name.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Core.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Zimra::Tech {
class GlobalPoolManager;
}

namespace engine::ui {
class Text;
}

namespace Popcorn::Content {

// The kernel pool "Corn1" on the pool manager's pool collection.
void AddKernelPool(Zimra::Tech::GlobalPoolManager* pools, int startSize, int growBy);

// Layers of the popcorn level, on top of the engine's built-in ones.
inline constexpr int LAYER_POPCORN = 6;       // kernels
inline constexpr int LAYER_SENSOR = 7;        // the ladle's station sensor
inline constexpr int LAYER_LADLE_INSIDE = 8;  // the ladle's "inside" trigger
void SetUpLayers();

// The shared materials ("Kernel", "Popcorn", "Ladle", "Oil", ...), created on
// first use and registered with the palette's material table.
std::shared_ptr<engine::Material> SharedMaterial(std::string_view name);
void RegisterMaterials();

engine::GameObject* Child(engine::Transform* parent, std::string name, engine::Vector3 localPosition = engine::Vector3(0));
// A visible box / sphere / cylinder under parent.
engine::GameObject* VisualBox(engine::Transform* parent, std::string name, engine::Vector3 size, engine::Vector3 center,
                              std::string_view material);
engine::GameObject* VisualSphere(engine::Transform* parent, std::string name, float radius, engine::Vector3 center,
                                 std::string_view material);
engine::GameObject* VisualCylinder(engine::Transform* parent, std::string name, float radius, float height,
                                   engine::Vector3 center, std::string_view material);
void AddVisualMesh(engine::GameObject* go, std::shared_ptr<const engine::Mesh> mesh, std::string_view material);
// A solid or trigger box collider on its own child object.
engine::GameObject* BoxCollider(engine::Transform* parent, std::string name, engine::Vector3 size, engine::Vector3 center,
                                bool trigger, std::string tag = "Untagged", int layer = 0);

// A popped-popcorn look: a few merged puffs.
std::shared_ptr<const engine::Mesh> PopcornMesh();
std::shared_ptr<const engine::Mesh> SphereMesh();
// A world-space text label (a canvas of 300 x 100 at that scale).
engine::ui::Text* WorldLabel(engine::Transform* parent, std::string name, engine::Vector3 localPosition, float scale);

} // namespace Popcorn::Content
