#pragma once
// What one frame shows, gathered by the Renderer from the scene (no GL), and
// handed to the backend that draws it. Headless tests read it directly.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/UiDrawList.h"

namespace engine {

// Objects with one mesh and one material: drawn as one instanced call.
struct InstanceBatch {
    std::shared_ptr<const Mesh> mesh;
    std::shared_ptr<Material> material;
    std::vector<Matrix4> instances;  // object to world
    float nearestDistance = 0;       // for ordering transparent batches
    int idleFrames = 0;
};

// Camera-facing geometry made on the CPU each frame (particles, lines).
struct ColorVertex {
    Vector3 position;  // world
    Vector2 uv;
    Color color;
};
struct DynamicDraw {
    std::shared_ptr<Material> material;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    float distance = 0;
};

struct CameraFrame {
    Matrix4 view{1.0f};
    Matrix4 projection{1.0f};
    Vector3 position{0};
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color background;
    uint32_t cullingMask = 0;
    std::vector<InstanceBatch*> opaque;       // non-empty batches
    std::vector<InstanceBatch*> transparent;  // farthest first
    std::vector<ColorVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<DynamicDraw> dynamic;         // farthest first
    std::vector<std::shared_ptr<Material>> fullScreenPasses;
    bool drawWorldUi = false;                 // the main camera draws world-space canvases
};

struct DirectionalLightData {
    bool present = false;
    Vector3 direction{0, -1, 0};  // the way the light travels, unit length
    Color color = Color::White();  // colour times intensity
};

struct FrameData {
    int width = 1, height = 1;  // drawable pixels
    RenderSettingsData settings;
    DirectionalLightData light;
    std::vector<CameraFrame> cameras;  // first cameraCount are in use, by depth
    size_t cameraCount = 0;
    UiDrawList ui;
    // Totals of this frame.
    size_t objectCount = 0, culledCount = 0, particleCount = 0;
};

} // namespace engine
