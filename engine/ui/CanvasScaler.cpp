/*
 * Derives the canvas scale from the ratio of screen to reference size; when scaling with the
 * screen, a non-positive size gives 1 instead of an undefined logarithm.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

namespace engine::ui {

float CanvasScaler::ComputeScale(float w, float h) const {
    if (m_Mode == ScaleMode::ConstantPixelSize) return m_ConstantScale;
    if (w <= 0 || h <= 0 || m_Reference.x <= 0 || m_Reference.y <= 0) return 1.0f;
    float logW = std::log2(w / m_Reference.x);
    float logH = std::log2(h / m_Reference.y);
    // With a 720 x 1280 reference, a 1440 x 1280 screen gives logs 1 and 0; match 0.5 blends them
    // to 0.5, a scale of about 1.41.
    return std::exp2(Mathf::LerpUnclamped(logW, logH, m_Match));
}

} // namespace engine::ui
