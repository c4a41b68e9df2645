#pragma once
// LineRenderer: a polyline drawn as a flat ribbon turned towards the camera,
// its width and colour running from the first point to the last.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Material;

class LineRenderer : public Component {
public:
    bool useWorldSpace = true;  // false: points are in the object's local space
    bool loop = false;          // joins the last point back to the first
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    // Null: the renderer's default line material (vertex colours, blended).
    std::shared_ptr<Material> material;

    void SetPositions(std::vector<Vector3> points) { m_Points = std::move(points); }
    void SetPosition(size_t index, const Vector3& point);
    size_t PositionCount() const { return m_Points.size(); }
    void SetPositionCount(size_t count) { m_Points.resize(count, m_Points.empty() ? Vector3(0) : m_Points.back()); }
    const std::vector<Vector3>& Positions() const { return m_Points; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Renderer;
    std::vector<Vector3> m_Points;
    int m_RenderSlot = -1;
};

} // namespace engine
