#pragma once
// RectMask2D: clips the drawing and the hit-testing of everything below it
// to its rectangle (scroll view viewports). Screen-space canvases only; on a
// world canvas it has no effect.
#include "engine/core/Component.h"

namespace engine::ui {

class RectMask2D : public Component {
public:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace engine::ui
