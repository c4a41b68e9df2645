#pragma once
// A spline through space built from control points (see BSplineCurve for the
// kind of B-spline and why), queried by fraction: 0 is the start, 1 the end of
// the whole spline.
//
// The curve is baked into a polyline of samples, SampleRate() samples per leg
// of the control polygon; every query (sampling, length, travel, projection)
// works on that one polyline, so they agree with each other exactly. Between
// samples positions are interpolated linearly and rotations spherically.
//
// What a fraction means depends on the sampling:
//  - uniform sampling on: samples sit at equal arc-length steps and fraction
//    is distance / Length() exactly (what a runner that travels a distance wants);
//  - uniform sampling off (default): fraction is the curve parameter, so
//    samples crowd where the control points do.
//
// Orientation: forward is the curve's direction of travel, up is the blended
// control-point normal made perpendicular to it, and rotation turns +Z onto
// forward and +Y onto up.
//
// Changing points or options marks the spline dirty; it is rebuilt on the next
// query, or at once with Rebuild(). Queries are const but may rebuild: use one
// spline from one thread.
#include <cstddef>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/spline/BSplineCurve.h"
#include "engine/spline/SplinePoint.h"

namespace engine {

struct SplineSample {
    glm::vec3 position{0.0f};
    glm::vec3 forward{0.0f, 0.0f, 1.0f};
    glm::vec3 up{0.0f, 1.0f, 0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float size = 1.0f;
    double fraction = 0.0;
};

struct SplineProjection {
    double fraction = 0.0;     // of the nearest point on the spline
    glm::vec3 position{0.0f};  // the nearest point itself
    float distance = 0.0f;     // from the projected point to it
};

class Spline {
public:
    static constexpr int DEFAULT_SAMPLE_RATE = 10;

    Spline() = default;
    explicit Spline(std::vector<SplinePoint> points, bool closed = false);

    const std::vector<SplinePoint>& Points() const { return m_Points; }
    size_t PointCount() const { return m_Points.size(); }
    const SplinePoint& GetPoint(size_t index) const;
    void SetPoints(std::vector<SplinePoint> points);
    // Grows the list with default points when index is past the end.
    void SetPoint(size_t index, const SplinePoint& point);
    void AddPoint(const SplinePoint& point);
    void ClearPoints();

    // Closed splines loop back to their first point; fewer than 3 points stay open.
    bool IsClosed() const { return m_Closed; }
    void SetClosed(bool closed);
    int SampleRate() const { return m_SampleRate; }
    void SetSampleRate(int samplesPerLeg);  // at least 1
    bool UniformSampling() const { return m_Uniform; }
    void SetUniformSampling(bool uniform);

    bool IsDirty() const { return m_Dirty; }
    void Rebuild() const;

    // An empty spline has length 0 and samples to the origin looking along +Z.
    double Length() const;
    SplineSample Evaluate(double fraction) const;
    glm::vec3 EvaluatePosition(double fraction) const;
    double FractionToDistance(double fraction) const;
    double DistanceToFraction(double distance) const;
    // The fraction reached by moving `distance` along the spline (backwards when
    // negative); an open spline stops at 0 and 1, a closed one wraps around.
    double Travel(double fromFraction, double distance) const;
    // The nearest point of the spline; on ties the one with the lowest fraction.
    SplineProjection Project(const glm::vec3& point) const;
    // The fraction where a control point pulls hardest: 0 and 1 for the first
    // and last point of an open spline.
    double ControlPointFraction(size_t index) const;
    // The baked polyline, fraction ascending; a closed spline's last sample
    // repeats its first at fraction 1.
    const std::vector<SplineSample>& Samples() const;

private:
    void MarkDirty() { m_Dirty = true; }
    void EnsureBuilt() const;
    void Bake() const;
    std::vector<double> SampleParameters(size_t intervals) const;
    double NormalizeFraction(double fraction) const;
    // Index k of the polyline segment holding `fraction`, and the position t in it.
    size_t Locate(double fraction, double& t) const;

    std::vector<SplinePoint> m_Points;
    bool m_Closed = false;
    int m_SampleRate = DEFAULT_SAMPLE_RATE;
    bool m_Uniform = false;

    mutable bool m_Dirty = true;
    mutable BSplineCurve m_Curve;
    mutable std::vector<SplineSample> m_Samples;
    mutable std::vector<double> m_Distances;   // polyline length up to each sample
    mutable std::vector<double> m_Parameters;  // curve parameter of each sample
};

} // namespace engine
