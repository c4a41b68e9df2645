#pragma once
// The shapes behind path, punch and shake tweens, as plain functions.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"

namespace engine::TweenShapes {

// A polyline from start through points (a curve is sampled `resolution`
// times per segment) and the distance along it at each vertex.
void BuildPath(const Vector3& start, const std::vector<Vector3>& points, const PathOptions& options,
               std::vector<Vector3>& outVertices, std::vector<float>& outDistances);
// The point at `distance` along a polyline (clamped to its ends).
Vector3 PointAtDistance(const std::vector<Vector3>& vertices, const std::vector<float>& distances, float distance);

// Punch factor at progress u (0..1): 0 at both ends, +1 at the first swing.
float PunchWave(float u, int vibrato, float elasticity);

// `vibrato` shake offsets (see Tween::ShakePosition), start and end excluded.
void ShakeOffsets(RandomSource& random, const Vector3& strength, int vibrato, float randomness, bool fadeOut,
                  std::vector<Vector3>& out);
// Offset at progress u: straight between zero, the offsets, and zero again.
Vector3 ShakeAt(const std::vector<Vector3>& offsets, float u);

} // namespace engine::TweenShapes
