/*
 * Records a finger stroke on the board as a line and, if asked to, turns it into a spline.
 * FingerDown clears the line, Update tries to add the point under the pointer, and release or the
 * point limit leads to EndStroke, which builds the spline, hides the line and tells the listeners.
 * m_IsFingerDown ties these together: points are taken only while it is set, and clearing it
 * before EndStroke keeps a stroke from ending twice.
 */
#include "zimra/input/DrawingBoard.h"

#include "engine/physics/CameraView.h"
#include "engine/physics/Physics.h"

using namespace engine;

namespace Zimra::Tech {

void DrawingBoard::OnEnable() {
    Ref<DrawingBoard> self = this;
    m_DownHandler = Input::OnFingerDown().Add([self](const Finger& f) { if (self) self->FingerDown(f); });
    m_UpHandler = Input::OnFingerUp().Add([self](const Finger& f) { if (self) self->FingerUp(f); });
}

void DrawingBoard::OnDisable() {
    Input::OnFingerDown().Remove(m_DownHandler);
    Input::OnFingerUp().Remove(m_UpHandler);
    m_DownHandler = m_UpHandler = 0;
}

void DrawingBoard::FingerDown(const Finger& finger) {
    if (!m_IsDrawingEnabled || finger.isOverGui || !m_DrawLine) return;
    if (m_ShouldCreateBaseSpline) m_SplineParent = GameObject::Create("SplineParent", GetTransform());
    m_DrawLine->SetPositionCount(0);
    m_DrawLine->GetGameObject()->SetActive(true);
    m_LastPoint = Vector3(0);
    m_IsFingerDown = true;
}

void DrawingBoard::FingerUp(const Finger& finger) {
    if (finger.isOverGui || !m_IsFingerDown) return;
    m_IsFingerDown = false;
    EndStroke();
}

void DrawingBoard::Update() {
    if (!m_IsFingerDown) return;
    AddPointUnderPointer();
    // At the limit the stroke ends as if released; the real release then finds the flag cleared
    // and is ignored.
    if (m_IsFingerDown && m_DrawLine && m_DrawLine->PositionCount() >= MAX_STROKE_POINTS) {
        m_IsFingerDown = false;
        EndStroke();
    }
}

void DrawingBoard::AddPointUnderPointer() {
    if (!m_DrawLine) return;
    std::optional<Ray> ray = MainCameraScreenPointToRay(Input::MousePosition());
    if (!ray) return;
    RaycastHit hit;
    if (!Physics::Raycast(*ray, hit, RAY_LENGTH, m_BoardLayer)) return;
    const Vector3 p = hit.point;
    const size_t count = m_DrawLine->PositionCount();
    // Squared length is compared, so a resolution of 0.01 means points at least 0.1 apart. The
    // first two points are taken whatever their distance.
    if (count >= 2 && glm::dot(p - m_LastPoint, p - m_LastPoint) < m_LineResolution) return;
    m_DrawLine->SetPositionCount(count + 1);
    m_DrawLine->SetPosition(count, p);
    m_LastPoint = p;
}

void DrawingBoard::EndStroke() {
    const bool enough = m_DrawLine && m_DrawLine->PositionCount() >= MIN_SPLINE_POINTS;
    if (enough && m_ShouldCreateBaseSpline) BuildSpline();
    // The line is only hidden: its points stay for the listeners until the next FingerDown empties
    // it.
    if (m_DrawLine) m_DrawLine->GetGameObject()->SetActive(false);
    if (!enough) {
        // A tap: nothing to build, nothing to tell; its empty parent goes.
        if (m_SplineParent) Destroy(m_SplineParent.Get());
        m_SplineParent = nullptr;
        return;
    }
    // With spline building off, this passes on whichever spline was built last, if there is one.
    DrawingResult result{m_PersistingSpline, m_DrawLine};
    OnDrawingComplete.Invoke(result);
}

void DrawingBoard::BuildSpline() {
    if (!m_SplineParent) m_SplineParent = GameObject::Create("SplineParent", GetTransform());
    GameObject* go = GameObject::Create("LineToSpline", m_SplineParent->GetTransform());
    auto* spline = go->AddComponent<SplineComponent>();
    Spline& s = spline->GetSpline();
    std::vector<SplinePoint> points;
    points.reserve(m_DrawLine->PositionCount());
    Transform* t = go->GetTransform();
    for (const Vector3& p : m_DrawLine->Positions()) {
        SplinePoint sp;
        // The hit's depth is dropped: the point is put at z = 0, then turned into the spline
        // object's own space.
        sp.position = t->InverseTransformPoint({p.x, p.y, 0});
        sp.normal = {0, 0, 1};
        sp.size = m_SplinePointSize;
        points.push_back(sp);
    }
    s.SetPoints(std::move(points));
    s.Rebuild();
    m_PersistingSpline = spline;
}

} // namespace Zimra::Tech
