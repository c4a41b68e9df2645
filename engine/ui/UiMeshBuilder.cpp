/*
 * Appends vertices, indices and draw commands to one layer, and opens a new command only where the
 * texture, the alpha flag or the clip differs from the last one. A caller sets matrix and clip,
 * calls Begin, then adds geometry. A changed clip reaches the commands at the next Begin, not
 * before.
 */
#include "engine/ui/UiMeshBuilder.h"

namespace engine::ui {

void UiMeshBuilder::Begin(const engine::Image* texture, bool alphaTexture) {
    Vector4 clipRect = m_Clip ? Vector4(m_ClipRect.x, m_ClipRect.y, m_ClipRect.width, m_ClipRect.height) : Vector4(0);
    auto& cmds = m_Layer.commands;
    if (!cmds.empty()) {
        UiDrawCommand& last = cmds.back();
        if (last.texture == texture && last.alphaTexture == alphaTexture && last.clip == m_Clip &&
            (!m_Clip || last.clipRect == clipRect))
            return;
        // firstIndex needs no update here: no index was added since this command was opened.
        if (last.indexCount == 0) {  // nothing drawn with it: reuse
            last.texture = texture;
            last.alphaTexture = alphaTexture;
            last.clip = m_Clip;
            last.clipRect = clipRect;
            return;
        }
    }
    UiDrawCommand c;
    c.texture = texture;
    c.firstIndex = uint32_t(m_Layer.indices.size());
    c.alphaTexture = alphaTexture;
    c.clip = m_Clip;
    c.clipRect = clipRect;
    cmds.push_back(c);
}

// The returned index counts from the start of the layer, not of the current command.
uint32_t UiMeshBuilder::AddVertex(Vector2 local, Vector2 uv, const Color& color) {
    Vector4 p = m_Matrix * Vector4(local, 0.0f, 1.0f);
    m_Layer.vertices.push_back({Vector3(p.x, p.y, m_FlattenZ ? 0.0f : p.z), uv, color});
    return uint32_t(m_Layer.vertices.size() - 1);
}

void UiMeshBuilder::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    if (m_Layer.commands.empty()) Begin(nullptr);
    m_Layer.indices.push_back(a);
    m_Layer.indices.push_back(b);
    m_Layer.indices.push_back(c);
    m_Layer.commands.back().indexCount += 3;
}

// Corners run bottom-left, top-left, top-right, bottom-right, so both triangles share the diagonal
// i0 to i2.
void UiMeshBuilder::AddQuad(Vector2 min, Vector2 max, const Vector4& uv, const Color& color) {
    uint32_t i0 = AddVertex(min, {uv.x, uv.y}, color);
    uint32_t i1 = AddVertex({min.x, max.y}, {uv.x, uv.w}, color);
    uint32_t i2 = AddVertex(max, {uv.z, uv.w}, color);
    uint32_t i3 = AddVertex({max.x, min.y}, {uv.z, uv.y}, color);
    AddTriangle(i0, i1, i2);
    AddTriangle(i0, i2, i3);
}

} // namespace engine::ui
