#pragma once
// Mesh generators for the built-in shapes, centred on the origin, Y up.
// Triangles wind counter-clockwise seen from outside in the engine's
// left-handed frame: glm::cross(b - a, c - a) points into the shape, and the
// GL backend culls with that convention. Normals point outwards, unit length.
#include <string>

#include "engine/core/MeshData.h"
#include "engine/render/Mesh.h"

namespace engine {

class GameObject;
class Transform;

MeshData BuildCube(Vector3 size);
MeshData BuildSphere(float radius, int segments = 24, int rings = 16);
MeshData BuildCylinder(float radius, float height, int segments = 24);
// height is the whole length, caps included (at least 2 * radius).
MeshData BuildCapsule(float radius, float height, int segments = 24, int capRings = 8);
// In XZ, facing +Y; subdivisions per side (at least 1).
MeshData BuildPlane(Vector2 size, int subdivisions = 1);
// In XY, facing -Z.
MeshData BuildQuad(Vector2 size);

// An object named `name` with a MeshRenderer showing the shared primitive
// and the engine's default material.
GameObject* CreatePrimitive(PrimitiveType type, std::string name = "", Transform* parent = nullptr);

} // namespace engine
