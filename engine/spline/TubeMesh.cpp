/*
 * Builds a tube by turning spline samples into rings and stitching neighbouring rings together.
 * Body rings, with cap rings before and after them where wanted, form one profile ordered from
 * start to end. That profile is walked three times: to measure surface distance for v, to emit
 * vertices, and to emit indices. Both v and the triangle winding depend on the order.
 */
#include "engine/spline/TubeMesh.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {
namespace {

constexpr float PI = 3.14159265358979323846f;

// One step of the tube's profile: a ring of vertices, or a cap's tip.
struct Ring {
    glm::vec3 center{0.0f};
    glm::vec3 right{1.0f, 0.0f, 0.0f};
    glm::vec3 up{0.0f, 1.0f, 0.0f};
    glm::vec3 axis{0.0f};  // a cap's outward direction along the spline; zero on the body
    float radius = 0.0f;
    float tilt = 0.0f;     // angle of the normal from radial towards `axis`
    float along = 0.0f;    // surface distance from the start, for v
    bool tip = false;
};

Ring BodyRing(const SplineSample& sample, float radius) {
    Ring ring;
    ring.center = sample.position;
    ring.right = sample.rotation * glm::vec3(1.0f, 0.0f, 0.0f);
    ring.up = sample.rotation * glm::vec3(0.0f, 1.0f, 0.0f);
    // A negative size would mirror the ring through its centre, so only its magnitude counts.
    ring.radius = radius * std::abs(sample.size);
    return ring;
}

// The cap rings beyond `rim`, from the rim outwards to the tip.
std::vector<Ring> CapRings(const Ring& rim, const glm::vec3& axis, int count) {
    std::vector<Ring> rings;
    for (int k = 1; k <= count; ++k) {
        // Steps along a quarter circle, leaving out angle 0 because the body already has the rim.
        // For radius 2 and count 3, the first ring is tilted 30 degrees, sits 1 beyond the rim and
        // has radius 1.73.
        float angle = 0.5f * PI * float(k) / float(count);
        Ring ring = rim;
        ring.axis = axis;
        ring.tilt = angle;
        ring.tip = k == count;
        ring.center = rim.center + axis * (rim.radius * std::sin(angle));
        ring.radius = ring.tip ? 0.0f : rim.radius * std::cos(angle);
        rings.push_back(ring);
    }
    return rings;
}

} // namespace

MeshData BuildTubeMesh(const Spline& spline, const TubeMeshOptions& options) {
    if (options.sides < 3) throw std::invalid_argument("a tube needs at least 3 sides");
    if (options.segments < 0) throw std::invalid_argument("tube segments must not be negative");
    MeshData mesh;
    if (spline.PointCount() == 0) return mesh;

    // IsClosed() only returns the flag, so the point count is checked here as well.
    const bool closed = spline.IsClosed() && spline.PointCount() >= 3;
    const double length = spline.Length();
    std::vector<SplineSample> samples;
    if (!(length > 0.0)) {
        // A single ring is enough; with two round caps it becomes a sphere.
        samples.push_back(spline.Evaluate(0.0));
    } else if (options.segments == 0) {
        samples = spline.Samples();
    } else {
        for (int i = 0; i <= options.segments; ++i) {
            // The last ring sits at fraction 1, which a closed spline maps back onto the first.
            double fraction = i == options.segments ? 1.0 : spline.DistanceToFraction(length * i / options.segments);
            samples.push_back(spline.Evaluate(fraction));
        }
    }

    std::vector<Ring> body;
    body.reserve(samples.size());
    for (const auto& sample : samples) body.push_back(BodyRing(sample, options.radius));

    // The default gives 3 rings for 12 sides and 2 for 6 sides.
    const int capRings = options.capRings > 0 ? options.capRings : std::max(2, options.sides / 4);
    std::vector<Ring> profile;
    if (!closed && options.startCap == TubeCap::Round) {
        glm::vec3 back = -(samples.front().rotation * glm::vec3(0.0f, 0.0f, 1.0f));
        std::vector<Ring> cap = CapRings(body.front(), back, capRings);
        // CapRings runs from rim to tip, so the start cap goes in reversed and the profile begins
        // at its tip.
        profile.insert(profile.end(), cap.rbegin(), cap.rend());
    }
    profile.insert(profile.end(), body.begin(), body.end());
    if (!closed && options.endCap == TubeCap::Round) {
        glm::vec3 ahead = samples.back().rotation * glm::vec3(0.0f, 0.0f, 1.0f);
        std::vector<Ring> cap = CapRings(body.back(), ahead, capRings);
        profile.insert(profile.end(), cap.begin(), cap.end());
    }

    // v follows the surface: along the spline on the body, along the arc on the caps.
    for (size_t i = 1; i < profile.size(); ++i) {
        const Ring& a = profile[i - 1];
        const Ring& b = profile[i];
        // Treats the centre distance and the radius change as the legs of a right triangle: 3
        // apart with radii differing by 4 gives a step of 5.
        glm::vec2 step(glm::length(b.center - a.center), b.radius - a.radius);
        profile[i].along = a.along + glm::length(step);
    }
    const float total = profile.back().along > 0.0f ? profile.back().along : 1.0f;

    const int sides = options.sides;
    std::vector<uint32_t> first(profile.size());
    for (size_t i = 0; i < profile.size(); ++i) {
        const Ring& ring = profile[i];
        // Recorded per ring because a tip adds one vertex while other rings add sides + 1.
        first[i] = uint32_t(mesh.positions.size());
        float v = ring.along / total;
        if (ring.tip) {
            mesh.positions.push_back(ring.center);
            mesh.normals.push_back(glm::normalize(ring.axis));
            mesh.uvs.emplace_back(0.5f, v);
            continue;
        }
        for (int j = 0; j <= sides; ++j) {
            // The modulo gives the seam vertex the same angle as the first, so their positions
            // match exactly and only u differs.
            float angle = 2.0f * PI * float(j % sides) / float(sides);
            glm::vec3 radial = ring.right * std::cos(angle) + ring.up * std::sin(angle);
            // On the body tilt is 0 and the normal is purely radial; on a cap it leans towards the
            // axis.
            glm::vec3 normal = radial * std::cos(ring.tilt) + ring.axis * std::sin(ring.tilt);
            mesh.positions.push_back(ring.center + radial * ring.radius);
            mesh.normals.push_back(glm::normalize(normal));
            mesh.uvs.emplace_back(float(j) / float(sides), v);
        }
    }

    for (size_t i = 0; i + 1 < profile.size(); ++i) {
        const uint32_t a0 = first[i];
        const uint32_t b0 = first[i + 1];
        for (uint32_t j = 0; j < uint32_t(sides); ++j) {
            if (profile[i].tip) {
                // j + 1 needs no wrapping, as each full ring ends with its repeated seam vertex.
                mesh.indices.insert(mesh.indices.end(), {a0, b0 + j, b0 + j + 1});
            } else if (profile[i + 1].tip) {
                mesh.indices.insert(mesh.indices.end(), {a0 + j, b0, a0 + j + 1});
            } else {
                mesh.indices.insert(mesh.indices.end(), {a0 + j, b0 + j + 1, a0 + j + 1});
                mesh.indices.insert(mesh.indices.end(), {a0 + j, b0 + j, b0 + j + 1});
            }
        }
    }
    return mesh;
}

} // namespace engine
