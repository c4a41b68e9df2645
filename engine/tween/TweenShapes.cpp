/*
 * Computes the geometry and curves that the path, punch and shake drivers apply. BuildPath and
 * ShakeOffsets prepare lists when a tween starts; PointAtDistance and ShakeAt then read them at
 * each step, while PunchWave needs no preparation. No state is kept here: the caller owns the
 * lists and must pass the vertices and distances of one BuildPath call together.
 */
#include "engine/tween/TweenShapes.h"

#include <algorithm>
#include <cmath>

namespace engine::TweenShapes {
namespace {

// Runs from p1 at t = 0 to p2 at t = 1; p0 and p3 only bend it. The slope at p1 is (p2 - p0) / 2,
// which the segment before also has at its end, so the joints are smooth.
Vector3 CatmullRom(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

Vector3 AnyPerpendicular(const Vector3& v) {
    // A vector near Up would give a cross product close to zero with Up, so Right is used for it.
    Vector3 c = glm::cross(v, std::fabs(v.y) < 0.9f ? Vec3::Up : Vec3::Right);
    return SafeNormalize(c);
}

} // namespace

void BuildPath(const Vector3& start, const std::vector<Vector3>& points, const PathOptions& options,
               std::vector<Vector3>& outVertices, std::vector<float>& outDistances) {
    outVertices.clear();
    outDistances.clear();
    outVertices.push_back(start);
    if (options.type == PathType::CatmullRom && points.size() >= 2) {
        std::vector<Vector3> c;
        c.reserve(points.size() + 1);
        c.push_back(start);
        c.insert(c.end(), points.begin(), points.end());
        const int steps = std::max(1, options.resolution);
        for (size_t i = 0; i + 1 < c.size(); ++i) {
            // The ends have no outer neighbour, so the end point itself is used twice.
            const Vector3& p0 = i == 0 ? c[0] : c[i - 1];
            const Vector3& p3 = i + 2 < c.size() ? c[i + 2] : c[i + 1];
            // s begins at 1 because the segment's first point is already in the list. Three points
            // at resolution 10 give 1 + 3 x 10 = 31 vertices.
            for (int s = 1; s <= steps; ++s) outVertices.push_back(CatmullRom(p0, c[i], c[i + 1], p3, float(s) / steps));
        }
    } else {
        outVertices.insert(outVertices.end(), points.begin(), points.end());
    }
    float total = 0.0f;
    outDistances.push_back(0.0f);
    for (size_t i = 1; i < outVertices.size(); ++i) {
        total += glm::length(outVertices[i] - outVertices[i - 1]);
        outDistances.push_back(total);
    }
}

Vector3 PointAtDistance(const std::vector<Vector3>& vertices, const std::vector<float>& distances, float distance) {
    if (vertices.empty()) return Vec3::Zero;
    if (distance <= 0.0f || vertices.size() == 1) return vertices.front();
    if (distance >= distances.back()) return vertices.back();
    // First vertex beyond the distance; segments of zero length are skipped by it.
    auto it = std::upper_bound(distances.begin(), distances.end(), distance);
    // The early returns leave a distance above 0 and below the last entry, so i is at least 1 and
    // within the list.
    const size_t i = size_t(it - distances.begin());
    const float span = distances[i] - distances[i - 1];
    const float f = span > 0.0f ? (distance - distances[i - 1]) / span : 1.0f;
    return vertices[i - 1] + (vertices[i] - vertices[i - 1]) * f;
}

float PunchWave(float u, int vibrato, float elasticity) {
    const int swings = std::max(1, vibrato);
    const int segments = swings + 1;
    u = std::clamp(u, 0.0f, 1.0f);
    const float seg = u * float(segments);
    // At u = 1 seg equals segments; the limit keeps k on the last segment, with f = 1.
    const int k = std::min(int(seg), segments - 1);
    const float f = seg - float(k);
    // Peak i (1-based) shrinks linearly; even peaks swing the other way, scaled by elasticity.
    auto peak = [&](int i) -> float {
        if (i <= 0 || i > swings) return 0.0f;
        // With vibrato 4 and elasticity 1 the peaks are 1, -0.75, 0.5 and -0.25. Elasticity 0
        // turns the even ones into 0.
        const float size = float(swings - i + 1) / float(swings);
        return (i % 2 == 1) ? size : -std::clamp(elasticity, 0.0f, 1.0f) * size;
    };
    const float a = peak(k), b = peak(k + 1);
    // The cosine is flat at both ends of a segment, so the wave turns smoothly at its peaks.
    const float s = 0.5f - 0.5f * std::cos(f * Mathf::PI);
    return a + (b - a) * s;
}

void ShakeOffsets(RandomSource& random, const Vector3& strength, int vibrato, float randomness, bool fadeOut,
                  std::vector<Vector3>& out) {
    out.clear();
    const int count = std::max(1, vibrato);
    randomness = std::clamp(randomness, 0.0f, 180.0f);
    Vector3 dir = random.OnUnitSphere();
    for (int i = 0; i < count; ++i) {
        // The first offset has full strength: with four offsets the factors are 1, 0.75, 0.5 and
        // 0.25.
        const float fade = fadeOut ? float(count - i) / float(count) : 1.0f;
        out.push_back(dir * strength * fade);
        // Next: the opposite way, turned by up to `randomness` degrees.
        Vector3 axis = SafeNormalize(glm::cross(dir, random.OnUnitSphere()));
        // The cross product vanishes if the random direction lies along dir, and a turn needs a
        // valid axis.
        if (axis == Vec3::Zero) axis = AnyPerpendicular(dir);
        const float angle = randomness > 0.0f ? random.Range(-randomness, randomness) : 0.0f;
        dir = AngleAxis(angle, axis) * -dir;
    }
}

Vector3 ShakeAt(const std::vector<Vector3>& offsets, float u) {
    // Three offsets make four segments, so u = 0.25 is exactly the first offset. An empty list
    // gives zero throughout.
    const int segments = int(offsets.size()) + 1;
    u = std::clamp(u, 0.0f, 1.0f);
    const float seg = u * float(segments);
    const int k = std::min(int(seg), segments - 1);
    const float f = seg - float(k);
    auto at = [&](int i) { return (i <= 0 || i > int(offsets.size())) ? Vec3::Zero : offsets[size_t(i - 1)]; };
    return at(k) + (at(k + 1) - at(k)) * f;
}

} // namespace engine::TweenShapes
