/*
 * Overwrites single line points and registers the line while it is enabled.
 */
#include "engine/render/LineRenderer.h"

#include <stdexcept>
#include <string>

#include "engine/render/Renderer.h"

namespace engine {

void LineRenderer::SetPosition(size_t index, const Vector3& point) {
    // Never grows the line: SetPositions or SetPositionCount must make room first.
    if (index >= m_Points.size())
        throw std::out_of_range("line position " + std::to_string(index) + " of " + std::to_string(m_Points.size()));
    m_Points[index] = point;
}

void LineRenderer::OnEnable() { Renderer::Get().Register(this); }
void LineRenderer::OnDisable() { Renderer::Get().Unregister(this); }

} // namespace engine
