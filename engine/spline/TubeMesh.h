#pragma once
// A tube swept along a spline: rings of `sides` vertices around the spline's
// frames (radius scaled by each sample's size), closed at either end by a
// hemisphere when the cap is round. A closed spline gives a ring-shaped tube
// without caps.
//
// Vertices: each ring repeats its first vertex at the texture seam (u runs
// 0..1 around, v 0..1 along the whole surface, caps included); each round cap
// ends in one tip vertex. Normals are unit length and point outwards.
// Triangles wind counter-clockwise seen from outside in the engine's
// left-handed frame (X right, Y up, Z forward); in formula terms
// glm::cross(b - a, c - a) points into the tube.
#include "engine/core/MeshData.h"
#include "engine/spline/Spline.h"

namespace engine {

enum class TubeCap { None, Round };

struct TubeMeshOptions {
    float radius = 0.1f;  // times each sample's size
    int sides = 12;       // vertices around a ring, at least 3
    // Length segments, evenly spaced by distance; 0 puts a ring at every spline sample.
    int segments = 0;
    TubeCap startCap = TubeCap::Round;
    TubeCap endCap = TubeCap::Round;
    int capRings = 0;  // rings from rim to tip of a round cap; 0: sides / 4, at least 2
};

// An empty mesh for a spline without points; a sphere for a spline of zero length.
MeshData BuildTubeMesh(const Spline& spline, const TubeMeshOptions& options = {});

} // namespace engine
