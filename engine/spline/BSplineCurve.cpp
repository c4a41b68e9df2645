/*
 * Evaluates a B-spline of up to degree 3 whose control points carry position, normal and size. The
 * constructor fixes the form: open curves get a clamped knot vector, closed ones use uniform cubic
 * weights and need no knots. Evaluate clamps the parameter and passes it to EvaluateClamped, which
 * finds the knot span and blends with Basis, or to EvaluatePeriodic.
 */
#include "engine/spline/BSplineCurve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

constexpr int MAX_DEGREE = 3;

} // namespace

// Fewer than three points cannot form a loop and are treated as open.
BSplineCurve::BSplineCurve(std::span<const SplinePoint> points, bool closed)
    : m_Points(points.begin(), points.end()), m_Closed(closed && points.size() >= 3) {
    size_t n = m_Points.size();
    if (m_Closed) {
        m_Degree = MAX_DEGREE;
        m_End = double(n);
        return;
    }
    if (n == 0) return;
    m_Degree = int(std::min<size_t>(MAX_DEGREE, n - 1));
    size_t p = size_t(m_Degree);
    // Clamped knots: p + 1 zeros, interior knots 1, 2, ..., then p + 1 copies of n - p.
    m_Knots.resize(n + p + 1);
    // Five points give degree 3, knots 0 0 0 0 1 2 2 2 2 and an end of 2. The repeated end knots
    // make the curve start and finish on its outer points.
    for (size_t i = 0; i < m_Knots.size(); ++i) {
        m_Knots[i] = i <= p ? 0.0 : (i >= n ? double(n - p) : double(i - p));
    }
    m_End = double(n - p);
}

size_t BSplineCurve::LegCount() const {
    if (m_Points.empty()) return 0;
    return m_Closed ? m_Points.size() : m_Points.size() - 1;
}

BSplineCurve::Point BSplineCurve::Evaluate(double u) const {
    if (m_Points.empty()) return {};
    if (m_Points.size() == 1) return {m_Points[0].position, glm::vec3(0.0f), m_Points[0].normal, m_Points[0].size};
    u = std::clamp(u, 0.0, m_End);
    return m_Closed ? EvaluatePeriodic(u) : EvaluateClamped(u);
}

size_t BSplineCurve::FindSpan(double u) const {
    size_t p = size_t(m_Degree);
    size_t n = m_Points.size();
    auto it = std::upper_bound(m_Knots.begin(), m_Knots.end(), u);
    size_t span = size_t(it - m_Knots.begin());
    span = span == 0 ? 0 : span - 1;
    // At u = m_End the search runs off the end, and the clamp brings it back to the last real
    // span: for five points, 8 becomes 4.
    return std::clamp(span, p, n - 1);
}

// Non-zero basis functions N[span - degree .. span] of the given degree at u
// (Cox-de Boor, in the triangular form that never divides by zero for
// clamped knots).
void BSplineCurve::Basis(size_t span, double u, int degree, double* out) const {
    double left[MAX_DEGREE + 1];
    double right[MAX_DEGREE + 1];
    out[0] = 1.0;
    // Each pass raises the degree by one and keeps the sum at 1. With knots 0 0 0 0 1 2 2 2 2,
    // span 3 and u = 0.5, the first pass gives 0.5 and 0.5.
    for (int j = 1; j <= degree; ++j) {
        left[j] = u - m_Knots[span + 1 - size_t(j)];
        right[j] = m_Knots[span + size_t(j)] - u;
        double saved = 0.0;
        for (int r = 0; r < j; ++r) {
            double denominator = right[r + 1] + left[j - r];
            double temp = denominator != 0.0 ? out[r] / denominator : 0.0;
            out[r] = saved + right[r + 1] * temp;
            saved = left[j - r] * temp;
        }
        out[j] = saved;
    }
}

BSplineCurve::Point BSplineCurve::EvaluateClamped(double u) const {
    const int p = m_Degree;
    const size_t span = FindSpan(u);
    double weights[MAX_DEGREE + 1];
    Basis(span, u, p, weights);

    Point result;
    glm::dvec3 position(0.0), normal(0.0);
    double size = 0.0;
    for (int r = 0; r <= p; ++r) {
        const SplinePoint& point = m_Points[span - size_t(p) + size_t(r)];
        position += weights[r] * glm::dvec3(point.position);
        normal += weights[r] * glm::dvec3(point.normal);
        size += weights[r] * double(point.size);
    }
    // C'(u) = sum N[j, p-1](u) * p * (P[j] - P[j-1]) / (t[j+p] - t[j])
    double lower[MAX_DEGREE + 1];
    // The same span serves the lower degree. Evaluate handles a single point itself, so p is at
    // least 1 here.
    Basis(span, u, p - 1, lower);
    glm::dvec3 derivative(0.0);
    for (int r = 0; r < p; ++r) {
        size_t j = span - size_t(p) + 1 + size_t(r);
        double width = m_Knots[j + size_t(p)] - m_Knots[j];
        if (width <= 0.0) continue;
        derivative += lower[r] * double(p) / width *
                      (glm::dvec3(m_Points[j].position) - glm::dvec3(m_Points[j - 1].position));
    }
    result.position = glm::vec3(position);
    result.derivative = glm::vec3(derivative);
    result.normal = glm::vec3(normal);
    result.size = float(size);
    return result;
}

BSplineCurve::Point BSplineCurve::EvaluatePeriodic(double u) const {
    const size_t n = m_Points.size();
    // At u = n the leg stays n - 1 with t = 1, which gives the same point as u = 0 and closes the
    // loop.
    size_t leg = std::min(size_t(std::floor(u)), n - 1);
    double t = u - double(leg);
    double s = 1.0 - t;
    const double weights[4] = {s * s * s / 6.0, (3 * t * t * t - 6 * t * t + 4) / 6.0,
                               (-3 * t * t * t + 3 * t * t + 3 * t + 1) / 6.0, t * t * t / 6.0};
    // Derivatives of the weights by t. One leg spans one unit of u, so they need no scaling.
    const double slopes[4] = {-s * s / 2.0, (3 * t * t - 4 * t) / 2.0, (-3 * t * t + 2 * t + 1) / 2.0, t * t / 2.0};

    glm::dvec3 position(0.0), derivative(0.0), normal(0.0);
    double size = 0.0;
    for (size_t r = 0; r < 4; ++r) {
        // Adding n before taking 1 away keeps the unsigned index from wrapping at leg 0.
        const SplinePoint& point = m_Points[(leg + n - 1 + r) % n];
        position += weights[r] * glm::dvec3(point.position);
        derivative += slopes[r] * glm::dvec3(point.position);
        normal += weights[r] * glm::dvec3(point.normal);
        size += weights[r] * double(point.size);
    }
    return {glm::vec3(position), glm::vec3(derivative), glm::vec3(normal), float(size)};
}

double BSplineCurve::ControlPointParameter(size_t index) const {
    if (index >= m_Points.size()) throw std::out_of_range("spline has no control point " + std::to_string(index));
    if (m_Closed) return double(index);
    if (m_Degree == 0) return 0.0;
    double sum = 0.0;
    // Averages the m_Degree knots that follow index: with five points, index 1 has knots 0, 0 and
    // 1, giving 1/3.
    for (int j = 1; j <= m_Degree; ++j) sum += m_Knots[index + size_t(j)];
    return sum / m_Degree;
}

} // namespace engine
