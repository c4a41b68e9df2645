/*
 * Builds tube geometry from the spline and hands the same data to the renderer's mesh and, when
 * solid, to the collider. Existing components are reused, so generating again replaces their
 * meshes instead of adding more.
 */
#include "zimra/input/TubeMeshGenerator.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;

namespace Zimra::Tech {

void TubeMeshGenerator::Generate() {
    if (!m_Spline) m_Spline = GetComponent<SplineComponent>();
    if (!m_Spline) return;
    auto data = std::make_shared<MeshData>(BuildTubeMesh(m_Spline->GetSpline(), m_Options));
    // Start builds only while this count is zero, so an explicit Generate before Start is not
    // repeated.
    m_VertexCount = data->positions.size();
    auto* renderer = GetComponent<MeshRenderer>();
    if (!renderer) renderer = GetGameObject()->AddComponent<MeshRenderer>();
    renderer->SetMesh(Mesh::Create(*data, "Tube"));
    if (!m_Solid) return;
    if (auto* collider = GetComponent<MeshCollider>()) collider->SetMesh(data);
    else GetGameObject()->AddComponent<MeshCollider>(data);
}

} // namespace Zimra::Tech
