/*
 * Runs a tween along local waypoints and slows it while the screen is touched. Awake settles the
 * target, OnEnable and OnDisable pair the finger handlers, and Start records the start position
 * and builds the tween. LocalPositionAt computes positions from the same points without touching
 * the tween.
 */
#include "zimra/runner/MoveOnPath.h"

#include <cmath>

#include "engine/core/GameObject.h"

using namespace engine;

namespace Zimra::Tech {

void MoveOnPath::Awake() {
    if (!target) target = GetGameObject();
}

void MoveOnPath::OnEnable() {
    m_DownId = Input::OnFingerDown().Add([this](const Finger&) { tween.SetTimeScale(TOUCH_TIME_SCALE); });
    m_UpId = Input::OnFingerUp().Add([this](const Finger&) { tween.SetTimeScale(1.0f); });
}

void MoveOnPath::OnDisable() {
    // The handlers capture this, so they must not outlive the component.
    Input::OnFingerDown().Remove(m_DownId);
    Input::OnFingerUp().Remove(m_UpId);
    m_DownId = m_UpId = 0;
}

void MoveOnPath::Start() {
    GameObject* go = target.Get();
    if (!go || wayPoints.empty()) return;
    // Recorded before the tween moves the target, because LocalPositionAt uses it as the first
    // point.
    m_Start = go->GetTransform()->LocalPosition();
    tween = Tween::LocalPath(go->GetTransform(), wayPoints, duration, {.type = PathType::Linear, .resolution = 10})
                .SetEase(ease);
    if (loop) tween.SetLoops(LOOPS, LoopType::Restart);
}

Vector3 MoveOnPath::LocalPositionAt(float elapsed) const {
    if (wayPoints.empty() || duration <= 0) return Vector3(0);
    // The path starts where the target stood when it began.
    std::vector<Vector3> points;
    points.push_back(m_Start);
    points.insert(points.end(), wayPoints.begin(), wayPoints.end());
    float t = elapsed / duration;
    // With a duration of 2, 5 seconds gives 2.5: looping keeps 0.5, otherwise it stops at 1.
    t = loop ? t - std::floor(t) : std::min(t, 1.0f);
    std::vector<float> lengths;
    float total = 0;
    for (size_t i = 1; i < points.size(); ++i) total += glm::length(points[i] - points[i - 1]);
    if (total <= 0) return points.back();
    float along = t * total;
    for (size_t i = 1; i < points.size(); ++i) {
        float leg = glm::length(points[i] - points[i - 1]);
        // With legs of 3 and 1 and t = 0.875, along is 3.5: the first leg uses up 3, leaving 0.5,
        // halfway along the second. The last leg is always accepted, so rounding cannot run past
        // the end, and a zero-length leg avoids the division.
        if (along <= leg || i + 1 == points.size()) return points[i - 1] + (points[i] - points[i - 1]) * (leg > 0 ? along / leg : 0.0f);
        along -= leg;
    }
    return points.back();
}

} // namespace Zimra::Tech
