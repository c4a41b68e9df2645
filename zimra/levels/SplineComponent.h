#pragma once
// A spline placed in the scene: an engine::Spline whose control points are in
// the local space of the object that carries it, so moving the object moves
// the curve. Level segments carry one; a spline-based level build adds one to
// the level root with the whole level's path.
#include <cstddef>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/spline/Spline.h"

namespace Zimra::Tech {

class SplineComponent : public engine::Component {
public:
    engine::Spline& GetSpline() { return m_Spline; }
    const engine::Spline& GetSpline() const { return m_Spline; }
    size_t PointCount() const { return m_Spline.PointCount(); }

    void Rebuild() const { m_Spline.Rebuild(); }

    // Control point i in world space.
    engine::Vector3 WorldPoint(size_t index) const;
    // The sample at a fraction of the whole spline, in world space.
    engine::SplineSample EvaluateWorld(double fraction) const;
    // The world-space sample where control point i pulls hardest (the last
    // point of an open spline is its end).
    engine::SplineSample ControlPointSampleWorld(size_t index) const;

private:
    engine::Spline m_Spline;
};

} // namespace Zimra::Tech
