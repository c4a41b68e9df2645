#pragma once
// Fills one draw layer: graphics add vertices in their own local space and
// the builder moves them into the layer's space (screen pixels, or canvas
// units on world canvases). Consecutive geometry with the same texture and
// clip shares one draw command.
#include "engine/core/Math.h"
#include "engine/render/UiDrawList.h"
#include "engine/ui/UiTypes.h"

namespace engine::ui {

class UiMeshBuilder {
public:
    explicit UiMeshBuilder(UiDrawLayer& layer) : m_Layer(layer) {}

    // Element local space to layer space.
    void SetMatrix(const Matrix4& m) { m_Matrix = m; }
    const Matrix4& GetMatrix() const { return m_Matrix; }
    // Screen-pixel clip rectangle for what follows (screen-space layers).
    void SetClip(bool clip, const Rect& rect) {
        m_Clip = clip;
        m_ClipRect = rect;
    }

    // Starts or continues a command with this texture (null: plain white).
    void Begin(const engine::Image* texture, bool alphaTexture = false);
    uint32_t AddVertex(Vector2 local, Vector2 uv, const Color& color);
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    // Rectangle with texture coordinates (u0, v0, u1, v1), bottom-left first.
    void AddQuad(Vector2 min, Vector2 max, const Vector4& uv, const Color& color);

    UiDrawLayer& Layer() { return m_Layer; }

private:
    UiDrawLayer& m_Layer;
    Matrix4 m_Matrix{1.0f};
    bool m_Clip = false;
    Rect m_ClipRect{};
    bool m_FlattenZ = true;

    friend class UiSystem;
};

} // namespace engine::ui
