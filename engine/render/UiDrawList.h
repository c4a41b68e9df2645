#pragma once
// What the UI hands the renderer each frame: one layer of textured, coloured
// triangles per canvas. Plain data, no GL, so the UI fills it headless too.
#include <cstdint>
#include <vector>
#include "engine/core/Math.h"
namespace engine {
class Image;  // engine/assets/Image.h: RGBA8 pixels; the renderer uploads and caches by pointer + Image::Version() if present
struct UiVertex {
    Vector3 position;   // screen space: pixels, origin bottom-left, z = 0; world space: canvas-local units
    Vector2 uv;
    Color color;        // multiplied with the texture
};
struct UiDrawCommand {
    const Image* texture = nullptr;  // null: plain white
    uint32_t firstIndex = 0, indexCount = 0;
    bool alphaTexture = false;       // texture holds coverage in its alpha (font atlas)
    bool clip = false; Vector4 clipRect{0};  // x, y, width, height in screen pixels
};
struct UiDrawLayer {                  // one canvas
    bool worldSpace = false;         // false: screen space, drawn last over everything
    Matrix4 model{1.0f};             // world-space canvases: canvas-local to world
    int sortOrder = 0;
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;   // triangles
    std::vector<UiDrawCommand> commands;
};
struct UiDrawList {
    std::vector<UiDrawLayer> layers; // in drawing order
    void Clear() { layers.clear(); }
};
} // namespace engine
