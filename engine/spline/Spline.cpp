/*
 * Bakes a control-point curve into arrays of samples, cumulative distances and curve parameters,
 * and answers queries from them. Setters store values and mark the arrays stale; a query bakes
 * first when needed. Fraction queries normalize their input, then Locate finds the segment and the
 * position within it, while distance queries search the distances the same way. The three arrays
 * share one index, so a segment found in one can be read in the others.
 */
#include "engine/spline/Spline.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

// Arc-length steps measured per sample interval when placing uniform samples.
constexpr size_t UNIFORM_SUBSTEPS = 8;

const glm::vec3 WORLD_FORWARD{0.0f, 0.0f, 1.0f};
const glm::vec3 WORLD_UP{0.0f, 1.0f, 0.0f};
const glm::vec3 WORLD_RIGHT{1.0f, 0.0f, 0.0f};

// `wanted` made perpendicular to `forward`, or nothing when they are parallel.
bool PerpendicularUp(const glm::vec3& wanted, const glm::vec3& forward, glm::vec3& up) {
    // Removes the part of `wanted` that runs along `forward`, which must be unit length: wanted
    // (0, 1, 1) with forward (0, 0, 1) leaves (0, 1, 0).
    glm::vec3 candidate = wanted - glm::dot(wanted, forward) * forward;
    float length = glm::length(candidate);
    // The limit grows with long vectors but not below length 1, so a zero vector also fails. The
    // negated test rejects NaN too, and `up` stays untouched on failure.
    if (!(length > 1e-4f * std::max(1.0f, glm::length(wanted)))) return false;
    up = candidate / length;
    return true;
}

} // namespace

Spline::Spline(std::vector<SplinePoint> points, bool closed) : m_Points(std::move(points)), m_Closed(closed) {}

const SplinePoint& Spline::GetPoint(size_t index) const {
    if (index >= m_Points.size()) throw std::out_of_range("spline has no point " + std::to_string(index));
    return m_Points[index];
}

void Spline::SetPoints(std::vector<SplinePoint> points) {
    m_Points = std::move(points);
    MarkDirty();
}

void Spline::SetPoint(size_t index, const SplinePoint& point) {
    // Setting index 5 on a two-point spline gives six points, with 2 to 4 at their defaults, and
    // those take part in the curve.
    if (index >= m_Points.size()) m_Points.resize(index + 1);
    m_Points[index] = point;
    MarkDirty();
}

void Spline::AddPoint(const SplinePoint& point) {
    m_Points.push_back(point);
    MarkDirty();
}

void Spline::ClearPoints() {
    m_Points.clear();
    MarkDirty();
}

void Spline::SetClosed(bool closed) {
    m_Closed = closed;
    MarkDirty();
}

void Spline::SetSampleRate(int samplesPerLeg) {
    // Checked before anything is stored, so a throw leaves the spline as it was. SampleParameters
    // divides by a count derived from this rate.
    if (samplesPerLeg < 1) throw std::invalid_argument("spline sample rate must be at least 1");
    m_SampleRate = samplesPerLeg;
    MarkDirty();
}

void Spline::SetUniformSampling(bool uniform) {
    m_Uniform = uniform;
    MarkDirty();
}

void Spline::Rebuild() const { Bake(); }

void Spline::EnsureBuilt() const {
    if (m_Dirty) Bake();
}

// Returns intervals + 1 ascending parameters; intervals must be at least 1 because it is a
// divisor.
std::vector<double> Spline::SampleParameters(size_t intervals) const {
    const double end = m_Curve.ParameterEnd();
    std::vector<double> parameters(intervals + 1);
    for (size_t k = 0; k <= intervals; ++k) parameters[k] = end * double(k) / double(intervals);
    if (!m_Uniform) return parameters;

    // Measure the curve finely, then place samples at equal steps of that length.
    const size_t fine = intervals * UNIFORM_SUBSTEPS;
    std::vector<double> length(fine + 1, 0.0);
    glm::dvec3 previous = glm::dvec3(m_Curve.Evaluate(0.0).position);
    for (size_t i = 1; i <= fine; ++i) {
        glm::dvec3 current = glm::dvec3(m_Curve.Evaluate(end * double(i) / double(fine)).position);
        length[i] = length[i - 1] + glm::length(current - previous);
        previous = current;
    }
    const double total = length[fine];
    // With no length to divide up, the even parameter steps stand.
    if (!(total > 0.0)) return parameters;
    size_t i = 0;
    // The two end parameters keep their values from the even fill. Targets only grow, so i never
    // has to move back and one pass is enough.
    for (size_t k = 1; k < intervals; ++k) {
        double target = total * double(k) / double(intervals);
        while (i + 1 < fine && length[i + 1] < target) ++i;
        double step = length[i + 1] - length[i];
        double t = step > 0.0 ? (target - length[i]) / step : 0.0;
        // Turns the position among the fine steps back into a curve parameter: with 20 intervals
        // there are 160 fine steps, so i = 40 and t = 0.5 give end * 40.5 / 160.
        parameters[k] = end * (double(i) + t) / double(fine);
    }
    return parameters;
}

// Each stage reads the one before: curve, parameters, raw points, distances, then frames. The
// frame loop must run front to back because a sample may borrow its forward or up from the
// previous one.
void Spline::Bake() const {
    m_Dirty = false;
    m_Curve = BSplineCurve(m_Points, m_Closed);
    m_Samples.clear();
    m_Distances.clear();
    m_Parameters.clear();
    if (m_Points.empty()) return;

    // Four open points at rate 10 have 3 legs, so 30 intervals and 31 samples; closed, they have 4
    // legs and 41 samples.
    const size_t intervals = m_Points.size() == 1 ? 0 : m_Curve.LegCount() * size_t(m_SampleRate);
    m_Parameters = intervals == 0 ? std::vector<double>{0.0} : SampleParameters(intervals);
    const size_t count = m_Parameters.size();

    std::vector<BSplineCurve::Point> points(count);
    for (size_t k = 0; k < count; ++k) points[k] = m_Curve.Evaluate(m_Parameters[k]);

    // Sums the chords between the baked samples, not the finer steps of SampleParameters, so
    // distances match the segments that queries interpolate.
    m_Distances.assign(count, 0.0);
    for (size_t k = 1; k < count; ++k) {
        m_Distances[k] =
            m_Distances[k - 1] + glm::length(glm::dvec3(points[k].position) - glm::dvec3(points[k - 1].position));
    }
    const double length = m_Distances.back();
    const double end = m_Curve.ParameterEnd();
    // Below this speed the derivative is noise (e.g. at repeated control points).
    const double minSpeed = end > 0.0 ? 1e-5 * length / end : 0.0;

    m_Samples.resize(count);
    for (size_t k = 0; k < count; ++k) {
        SplineSample& sample = m_Samples[k];
        sample.position = points[k].position;
        sample.size = points[k].size;
        // Even steps in k also cover a uniform spline of zero length, where the distance ratio
        // would divide by zero.
        if (intervals == 0) sample.fraction = 0.0;
        else if (m_Uniform && length > 0.0) sample.fraction = m_Distances[k] / length;
        else sample.fraction = double(k) / double(intervals);
        if (k == count - 1 && intervals > 0) sample.fraction = 1.0;

        glm::vec3 forward = points[k].derivative;
        // Where the derivative is too slow to trust, the chord between the neighbouring samples
        // gives the direction; at either end it is one-sided.
        if (!(glm::length(forward) > minSpeed) || minSpeed == 0.0) {
            size_t before = k > 0 ? k - 1 : k;
            size_t after = k + 1 < count ? k + 1 : k;
            forward = points[after].position - points[before].position;
        }
        // If the neighbours coincide as well, the last direction is carried on, and the first
        // sample falls back to +Z.
        if (glm::length(forward) > 0.0f) sample.forward = glm::normalize(forward);
        else sample.forward = k > 0 ? m_Samples[k - 1].forward : WORLD_FORWARD;

        // Up: the blended normal; where it runs along forward, carry the last up on.
        glm::vec3 up;
        if (!PerpendicularUp(points[k].normal, sample.forward, up) &&
            !(k > 0 && PerpendicularUp(m_Samples[k - 1].up, sample.forward, up)) &&
            !PerpendicularUp(WORLD_UP, sample.forward, up)) {
            // Reached only when forward runs nearly along world up, so X is close to perpendicular
            // and `up` is sure to be set.
            PerpendicularUp(WORLD_RIGHT, sample.forward, up);
        }
        sample.up = up;
        sample.rotation = glm::quatLookAtLH(sample.forward, sample.up);
    }
}

double Spline::NormalizeFraction(double fraction) const {
    if (!std::isfinite(fraction)) return 0.0;
    // Asks the baked curve, not m_Closed, since a spline flagged closed with too few points stays
    // open. Closed wraps 1.25 to 0.25, -0.25 to 0.75 and 1 to 0.
    if (m_Curve.IsClosed()) return fraction - std::floor(fraction);
    return std::clamp(fraction, 0.0, 1.0);
}

size_t Spline::Locate(double fraction, double& t) const {
    // Finds the first sample beyond `fraction`; the one before it starts the segment. With
    // fractions 0, 0.5, 1, asking for 0.75 gives k = 1 and t = 0.5, and asking for 1 is pulled
    // back to k = 1 with t = 1. Needs at least two samples, or size() - 2 would wrap around.
    auto it = std::upper_bound(m_Samples.begin(), m_Samples.end(), fraction,
                               [](double f, const SplineSample& s) { return f < s.fraction; });
    size_t k = size_t(std::max<std::ptrdiff_t>(0, (it - m_Samples.begin()) - 1));
    k = std::min(k, m_Samples.size() - 2);
    double span = m_Samples[k + 1].fraction - m_Samples[k].fraction;
    t = span > 0.0 ? std::clamp((fraction - m_Samples[k].fraction) / span, 0.0, 1.0) : 0.0;
    return k;
}

double Spline::Length() const {
    EnsureBuilt();
    return m_Distances.empty() ? 0.0 : m_Distances.back();
}

SplineSample Spline::Evaluate(double fraction) const {
    EnsureBuilt();
    if (m_Samples.empty()) return {};
    if (m_Samples.size() == 1) return m_Samples[0];
    double t = 0.0;
    fraction = NormalizeFraction(fraction);
    size_t k = Locate(fraction, t);
    const SplineSample& a = m_Samples[k];
    const SplineSample& b = m_Samples[k + 1];
    SplineSample result;
    float ft = float(t);
    result.position = glm::mix(a.position, b.position, ft);
    result.rotation = glm::normalize(glm::slerp(a.rotation, b.rotation, ft));
    // Derived from the blended rotation instead of mixed separately, so forward and up stay unit
    // length and perpendicular.
    result.forward = result.rotation * WORLD_FORWARD;
    result.up = result.rotation * WORLD_UP;
    result.size = a.size + (b.size - a.size) * ft;
    // Reports the normalized fraction, which can differ from the one passed in.
    result.fraction = fraction;
    return result;
}

glm::vec3 Spline::EvaluatePosition(double fraction) const {
    EnsureBuilt();
    if (m_Samples.empty()) return glm::vec3(0.0f);
    if (m_Samples.size() == 1) return m_Samples[0].position;
    double t = 0.0;
    size_t k = Locate(NormalizeFraction(fraction), t);
    return glm::mix(m_Samples[k].position, m_Samples[k + 1].position, float(t));
}

double Spline::FractionToDistance(double fraction) const {
    EnsureBuilt();
    if (m_Samples.size() < 2) return 0.0;
    double t = 0.0;
    // On a closed spline fraction 1 normalizes to 0, so it gives distance 0 and not the full
    // length.
    size_t k = Locate(NormalizeFraction(fraction), t);
    return m_Distances[k] + t * (m_Distances[k + 1] - m_Distances[k]);
}

double Spline::DistanceToFraction(double distance) const {
    EnsureBuilt();
    const double length = Length();
    if (m_Samples.size() < 2 || !(length > 0.0) || !std::isfinite(distance)) return 0.0;
    if (m_Curve.IsClosed()) {
        // fmod keeps the sign, so -3 on a length of 10 stays -3 and the next line lifts it to 7.
        distance = std::fmod(distance, length);
        if (distance < 0.0) distance += length;
    } else {
        distance = std::clamp(distance, 0.0, length);
    }
    // On a run of equal distances this starts from the last of them, skipping zero-length
    // segments.
    auto it = std::upper_bound(m_Distances.begin(), m_Distances.end(), distance);
    size_t k = size_t(std::max<std::ptrdiff_t>(0, (it - m_Distances.begin()) - 1));
    k = std::min(k, m_Distances.size() - 2);
    double span = m_Distances[k + 1] - m_Distances[k];
    double t = span > 0.0 ? (distance - m_Distances[k]) / span : 0.0;
    double fraction = m_Samples[k].fraction + t * (m_Samples[k + 1].fraction - m_Samples[k].fraction);
    return m_Curve.IsClosed() ? NormalizeFraction(fraction) : fraction;
}

double Spline::Travel(double fromFraction, double distance) const {
    // On a closed uniform spline of length 10, going 3 on from 0.9 means 9 + 3 = 12, which wraps
    // to 2 and returns 0.2.
    return DistanceToFraction(FractionToDistance(fromFraction) + distance);
}

SplineProjection Spline::Project(const glm::vec3& point) const {
    EnsureBuilt();
    SplineProjection best;
    if (m_Samples.empty()) {
        best.distance = glm::length(point);
        return best;
    }
    // Seeds the search with the first sample at fraction 0; the strict comparison below then keeps
    // the earliest segment on ties.
    best.position = m_Samples[0].position;
    float bestSquared = glm::dot(point - best.position, point - best.position);
    for (size_t k = 0; k + 1 < m_Samples.size(); ++k) {
        const glm::vec3 a = m_Samples[k].position;
        const glm::vec3 ab = m_Samples[k + 1].position - a;
        float lengthSquared = glm::dot(ab, ab);
        // Projects onto the segment and clamps to its ends: from a = (0, 0, 0) with ab = (2, 0,
        // 0), the point (1, 3, 0) gives 2 / 4 = 0.5. A zero-length segment uses its start.
        float t = lengthSquared > 0.0f ? std::clamp(glm::dot(point - a, ab) / lengthSquared, 0.0f, 1.0f) : 0.0f;
        glm::vec3 nearest = a + t * ab;
        float squared = glm::dot(point - nearest, point - nearest);
        if (squared < bestSquared) {
            bestSquared = squared;
            best.position = nearest;
            best.fraction = m_Samples[k].fraction + double(t) * (m_Samples[k + 1].fraction - m_Samples[k].fraction);
        }
    }
    if (m_Curve.IsClosed()) best.fraction = NormalizeFraction(best.fraction);
    best.distance = std::sqrt(bestSquared);
    return best;
}

double Spline::ControlPointFraction(size_t index) const {
    EnsureBuilt();
    if (index >= m_Points.size()) throw std::out_of_range("spline has no point " + std::to_string(index));
    if (m_Samples.size() < 2) return 0.0;
    double u = m_Curve.ControlPointParameter(index);
    // Looks up the curve parameter and converts it to a fraction through the samples, because
    // under uniform sampling the two differ.
    auto it = std::upper_bound(m_Parameters.begin(), m_Parameters.end(), u);
    size_t k = size_t(std::max<std::ptrdiff_t>(0, (it - m_Parameters.begin()) - 1));
    k = std::min(k, m_Parameters.size() - 2);
    double span = m_Parameters[k + 1] - m_Parameters[k];
    double t = span > 0.0 ? std::clamp((u - m_Parameters[k]) / span, 0.0, 1.0) : 0.0;
    return m_Samples[k].fraction + t * (m_Samples[k + 1].fraction - m_Samples[k].fraction);
}

const std::vector<SplineSample>& Spline::Samples() const {
    EnsureBuilt();
    // The next bake clears and refills this array, so don't keep references or iterators into it
    // across changes.
    return m_Samples;
}

} // namespace engine
