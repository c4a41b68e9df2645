#pragma once
// DrawingBaseSplineToTubeGenerator: turns every stroke of its board that
// built a spline into a round-capped tube with m_TubeMaterial.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "zimra/input/DrawingBoard.h"

namespace Zimra::Tech {

class DrawingBaseSplineToTubeGenerator : public engine::Component {
public:
    engine::Ref<DrawingBoard> m_DrawingBoard;
    std::shared_ptr<engine::Material> m_TubeMaterial;
    float m_TubeRadius = 0.1f;  // times the spline points' size
    bool m_Solid = false;       // give the tube a collider too

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnDrawingComplete(const DrawingResult& result);
    int m_Handler = 0;
};

} // namespace Zimra::Tech
