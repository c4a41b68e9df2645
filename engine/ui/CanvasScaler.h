#pragma once
// Scale of a screen-space canvas. With ScaleWithScreenSize the canvas keeps
// the reference resolution's layout on any screen: the scale follows the
// screen's width (match 0), its height (match 1), or a blend in between
// (averaged in log space, so a screen twice as wide and half as high keeps
// scale 1 at match 0.5).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class CanvasScaler : public Component {
public:
    static constexpr float REFERENCE_WIDTH = 720.0f;
    static constexpr float REFERENCE_HEIGHT = 1280.0f;

    ScaleMode GetScaleMode() const { return m_Mode; }
    void SetScaleMode(ScaleMode mode) { m_Mode = mode; }
    Vector2 ReferenceResolution() const { return m_Reference; }
    void SetReferenceResolution(Vector2 r) { m_Reference = r; }
    float MatchWidthOrHeight() const { return m_Match; }
    void SetMatchWidthOrHeight(float m) { m_Match = Mathf::Clamp01(m); }
    // Scale of ConstantPixelSize.
    float ConstantScaleFactor() const { return m_ConstantScale; }
    void SetConstantScaleFactor(float s) { m_ConstantScale = s > 0 ? s : 1.0f; }

    float ComputeScale(float screenWidth, float screenHeight) const;

private:
    ScaleMode m_Mode = ScaleMode::ScaleWithScreenSize;
    Vector2 m_Reference{REFERENCE_WIDTH, REFERENCE_HEIGHT};
    float m_Match = 0.0f;
    float m_ConstantScale = 1.0f;
};

} // namespace engine::ui
