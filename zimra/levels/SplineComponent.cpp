/*
 * Converts spline points and samples from the carrying object's local space to world space. The
 * transform is read on each call, so results reflect where the object stands at that moment.
 */
#include "zimra/levels/SplineComponent.h"

#include "engine/core/Transform.h"

namespace Zimra::Tech {

engine::Vector3 SplineComponent::WorldPoint(size_t index) const {
    return GetTransform()->TransformPoint(m_Spline.GetPoint(index).position);
}

engine::SplineSample SplineComponent::EvaluateWorld(double fraction) const {
    engine::SplineSample s = m_Spline.Evaluate(fraction);
    const engine::Transform* t = GetTransform();
    s.position = t->TransformPoint(s.position);
    s.forward = engine::SafeNormalize(t->TransformDirection(s.forward));
    s.up = engine::SafeNormalize(t->TransformDirection(s.up));
    // The object's rotation goes on the left, so the local sample rotation applies first.
    s.rotation = t->Rotation() * s.rotation;
    return s;
}

engine::SplineSample SplineComponent::ControlPointSampleWorld(size_t index) const {
    // Gives a point on the curve, unlike WorldPoint, which returns the control point itself.
    return EvaluateWorld(m_Spline.ControlPointFraction(index));
}

} // namespace Zimra::Tech
