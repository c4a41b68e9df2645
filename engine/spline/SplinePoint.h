#pragma once
// One control point of a spline.
#include <glm/vec3.hpp>

namespace engine {

struct SplinePoint {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};  // the up direction wanted near this point
    float size = 1.0f;                   // scales generated geometry, e.g. the tube radius

    friend bool operator==(const SplinePoint&, const SplinePoint&) = default;
};

} // namespace engine
