#pragma once
// DrawingBoard: while a finger is down (and drawing is enabled), the point
// under the primary pointer on a collider of m_BoardLayer is traced into
// m_DrawLine, skipping points closer than sqrt(m_LineResolution) to the last
// one. When the finger lifts, a stroke of at least MIN_SPLINE_POINTS points
// becomes a B-spline object ("SplineParent"/"LineToSpline" under the board,
// with the points' Z dropped) and OnDrawingComplete tells the listeners. A
// tap (fewer points) builds nothing and tells nobody. A stroke ends by
// itself at MAX_STROKE_POINTS points, as if the finger lifted.
//
// Fingers over a UI control neither start nor end a stroke.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/LineRenderer.h"
#include "zimra/input/DrawingResult.h"
#include "zimra/levels/SplineComponent.h"

namespace Zimra::Tech {

class DrawingBoard : public engine::Component {
public:
    static constexpr size_t MIN_SPLINE_POINTS = 3;
    static constexpr size_t MAX_STROKE_POINTS = 512;
    static constexpr float RAY_LENGTH = 200.0f;

    uint32_t m_BoardLayer = 0;
    engine::Ref<engine::LineRenderer> m_DrawLine;
    bool m_ShouldCreateBaseSpline = false;
    float m_SplinePointSize = 1;
    float m_LineResolution = 0.02f;

    engine::Event<const DrawingResult&> OnDrawingComplete;

    bool EnableDrawing() const { return m_IsDrawingEnabled; }
    void SetEnableDrawing(bool enabled) { m_IsDrawingEnabled = enabled; }
    bool IsDrawing() const { return m_IsFingerDown; }
    SplineComponent* PersistingSpline() const { return m_PersistingSpline.Get(); }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void FingerDown(const engine::Finger& finger);
    void FingerUp(const engine::Finger& finger);
    void AddPointUnderPointer();
    void EndStroke();
    void BuildSpline();

    bool m_IsDrawingEnabled = false;
    engine::Ref<SplineComponent> m_PersistingSpline;
    engine::Vector3 m_LastPoint{0};
    bool m_IsFingerDown = false;
    engine::Ref<engine::GameObject> m_SplineParent;
    int m_DownHandler = 0, m_UpHandler = 0;
};

} // namespace Zimra::Tech
