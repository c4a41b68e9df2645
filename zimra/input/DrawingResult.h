#pragma once
// What a finished stroke hands its listeners.
#include "engine/core/Object.h"
#include "engine/render/LineRenderer.h"
#include "zimra/levels/SplineComponent.h"

namespace Zimra::Tech {

struct DrawingResult {
    engine::Ref<SplineComponent> BaseSpline;  // the spline of the stroke, when one was built
    engine::Ref<engine::LineRenderer> Line;   // the stroke's line
};

} // namespace Zimra::Tech
