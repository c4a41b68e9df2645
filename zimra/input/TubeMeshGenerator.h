#pragma once
// TubeMeshGenerator: gives its object a tube mesh swept along a spline of the
// same object (round caps by default), in a MeshRenderer it adds when there
// is none, and optionally a matching static MeshCollider so the tube is solid.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/spline/TubeMesh.h"
#include "zimra/levels/SplineComponent.h"

namespace Zimra::Tech {

class TubeMeshGenerator : public engine::Component {
public:
    engine::Ref<SplineComponent> m_Spline;
    engine::TubeMeshOptions m_Options;
    bool m_Solid = false;

    // Builds (or rebuilds) the mesh now; Start builds it when nobody did.
    void Generate();
    size_t VertexCount() const { return m_VertexCount; }

    void Start() override {
        if (m_VertexCount == 0) Generate();
    }

private:
    size_t m_VertexCount = 0;
};

} // namespace Zimra::Tech
