#pragma once
// The curve behind Spline: a B-spline over the control points, evaluated
// exactly (position, first derivative, blended normal and size) at a curve
// parameter u in [0, ParameterEnd()].
//
// Open curves use a clamped (open-uniform) knot vector of degree
// min(3, points - 1): the curve starts at the first point and ends at the
// last, leaving along the first and last legs, and every other point pulls it
// smoothly without being passed through. Clamping is what lets level
// segments chain end to start and a drawn stroke begin and end under the
// finger. Two points give a straight line, three a quadratic arc.
//
// Closed curves (three points or more) are uniform periodic cubics: the
// control polygon wraps around and the curve is smooth everywhere, seam
// included.
#include <span>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/spline/SplinePoint.h"

namespace engine {

class BSplineCurve {
public:
    struct Point {
        glm::vec3 position{0.0f};
        glm::vec3 derivative{0.0f};  // d position / du
        glm::vec3 normal{0.0f, 1.0f, 0.0f};  // blended, not yet made perpendicular
        float size = 1.0f;
    };

    BSplineCurve() = default;
    BSplineCurve(std::span<const SplinePoint> points, bool closed);

    bool IsClosed() const { return m_Closed; }
    int Degree() const { return m_Degree; }
    size_t PointCount() const { return m_Points.size(); }
    double ParameterEnd() const { return m_End; }
    // Number of control-polygon legs: points - 1 when open, points when closed.
    size_t LegCount() const;

    Point Evaluate(double u) const;
    // Where control point i pulls hardest (its Greville abscissa): 0 and the
    // end for the first and last point of an open curve.
    double ControlPointParameter(size_t index) const;

private:
    Point EvaluateClamped(double u) const;
    Point EvaluatePeriodic(double u) const;
    size_t FindSpan(double u) const;
    void Basis(size_t span, double u, int degree, double* out) const;

    std::vector<SplinePoint> m_Points;
    std::vector<double> m_Knots;
    bool m_Closed = false;
    int m_Degree = 0;
    double m_End = 0.0;
};

} // namespace engine
