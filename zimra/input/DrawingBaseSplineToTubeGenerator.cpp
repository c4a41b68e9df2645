/*
 * Listens to a drawing board and gives a finished stroke's spline a tube mesh on the spline's own
 * game object. The subscription lasts from OnEnable to OnDisable.
 */
#include "zimra/input/DrawingBaseSplineToTubeGenerator.h"

#include "engine/render/MeshRenderer.h"
#include "zimra/input/TubeMeshGenerator.h"

using namespace engine;

namespace Zimra::Tech {

void DrawingBaseSplineToTubeGenerator::OnEnable() {
    if (!m_DrawingBoard) return;
    Ref<DrawingBaseSplineToTubeGenerator> self = this;
    // The callback holds a Ref and tests it, so a call after this component is gone does nothing.
    m_Handler = m_DrawingBoard->OnDrawingComplete.Add([self](const DrawingResult& r) {
        if (self) self->OnDrawingComplete(r);
    });
}

void DrawingBaseSplineToTubeGenerator::OnDisable() {
    // A handler of 0 stands for no subscription, as when OnEnable found no board.
    if (m_DrawingBoard && m_Handler) m_DrawingBoard->OnDrawingComplete.Remove(m_Handler);
    m_Handler = 0;
}

void DrawingBaseSplineToTubeGenerator::OnDrawingComplete(const DrawingResult& result) {
    // The board also reports strokes when it is set to build no spline.
    if (!result.BaseSpline) return;
    GameObject* go = result.BaseSpline->GetGameObject();
    if (go->GetComponent<TubeMeshGenerator>()) return;  // an earlier stroke's spline, already a tube
    auto* tube = go->AddComponent<TubeMeshGenerator>();
    tube->m_Spline = result.BaseSpline;
    tube->m_Options.radius = m_TubeRadius;
    tube->m_Options.startCap = TubeCap::Round;
    tube->m_Options.endCap = TubeCap::Round;
    tube->m_Solid = m_Solid;
    tube->Generate();
    if (auto* renderer = go->GetComponent<MeshRenderer>()) renderer->SetSharedMaterial(m_TubeMaterial);
}

} // namespace Zimra::Tech
