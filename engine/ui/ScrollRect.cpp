/*
 * Scrolls a content element inside a viewport by dragging, inertia and springing back, and maps
 * its place to fractions from 0 to 1. Distances are measured in the viewport's local space, and
 * moves pass through SetContentPositionInViewport, which drops locked axes and notifies listeners.
 * While a finger drags, LateUpdate samples the velocity from m_PrevPosition; after release it uses
 * that velocity to coast. CalculateOffset supplies the correction at the edges for both dragging
 * and coasting.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {
// Gives ever less movement for more pull and stays below viewSize: a pull of 100 in a view of 200
// yields about 43.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize * Mathf::Sign(overStretching);
}
// Damped spring step towards the target. The velocity is read and written back, so the caller must
// keep it between frames.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    // Approximates exp(-x), so a long frame damps strongly instead of blowing up.
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // A step that would pass the target lands on it and stops, so there is no swinging back and
    // forth.
    if ((target - current > 0.0f) == (out > target)) {
        out = target;
        velocity = 0;
    }
    return out;
}
} // namespace

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* v = m_Viewport.Get()) return v;
    return AsRect(GetTransform());
}

Rect ScrollRect::ViewRect() {
    RectTransform* v = Viewport();
    return v ? v->GetRect() : Rect{};
}

ScrollRect::Bounds ScrollRect::ContentBounds() {
    RectTransform* content = m_Content.Get();
    RectTransform* view = Viewport();
    if (!content || !view) return {};
    // Starts inside out so that the first corner sets both ends. Going through world space gives
    // the enclosing box even for scaled or rotated content.
    Vector2 lo{1e30f}, hi{-1e30f};
    for (const Vector3& w : content->GetWorldCorners()) {
        Vector2 p = Vector2(view->InverseTransformPoint(w));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    // Smaller than the view: rest at the edge the content's pivot names.
    Rect vr = view->GetRect();
    Vector2 size = hi - lo, centre = (lo + hi) * 0.5f;
    Vector2 pivot = content->Pivot();
    for (int a = 0; a < 2; ++a) {
        float excess = vr.Size()[a] - size[a];
        if (excess > 0) {
            // Widens the bounds to the view's size. Content from 300 to 400 in a view from 0 to
            // 400 with pivot 1 becomes 0 to 400, so it rests at the top with no correction due.
            centre[a] -= excess * (pivot[a] - 0.5f);
            size[a] = vr.Size()[a];
        }
    }
    return {centre - size * 0.5f, centre + size * 0.5f};
}

// Returns the shift that makes the content, once moved by delta, cover the view again. In a view
// from 0 to 200, content moved to 30..530 gives -30.
Vector2 ScrollRect::CalculateOffset(const Bounds& content, Vector2 delta) {
    Vector2 offset{0};
    if (m_Movement == MovementType::Unrestricted) return offset;
    Rect vr = ViewRect();
    Vector2 mn = content.min + delta, mx = content.max + delta;
    if (m_Horizontal) {
        if (mn.x > vr.x) offset.x = vr.x - mn.x;
        else if (mx.x < vr.x + vr.width) offset.x = vr.x + vr.width - mx.x;
    }
    if (m_Vertical) {
        if (mx.y < vr.y + vr.height) offset.y = vr.y + vr.height - mx.y;
        else if (mn.y > vr.y) offset.y = vr.y - mn.y;
    }
    return offset;
}

Vector2 ScrollRect::ContentViewportPosition() {
    RectTransform* content = m_Content.Get();
    RectTransform* view = Viewport();
    if (!content || !view) return Vector2(0);
    return Vector2(view->InverseTransformPoint(content->Position()));
}

void ScrollRect::MoveContent(Vector2 d) {
    RectTransform* content = m_Content.Get();
    RectTransform* view = Viewport();
    if (!content || !view || (d.x == 0 && d.y == 0)) return;
    // Converted as a displacement, not a point: from view space through world space to the
    // content's parent, whose units the anchored position uses.
    Vector3 world = view->TransformVector(Vector3(d, 0));
    Vector3 local = content->GetParent() ? content->GetParent()->InverseTransformVector(world) : world;
    content->SetAnchoredPosition(content->AnchoredPosition() + Vector2(local));
}

void ScrollRect::SetContentPositionInViewport(Vector2 target) {
    Vector2 now = ContentViewportPosition();
    Vector2 d = target - now;
    if (!m_Horizontal) d.x = 0;
    if (!m_Vertical) d.y = 0;
    // Tiny moves are dropped, so resting content doesn't keep notifying listeners.
    if (glm::length(d) < 1e-5f) return;
    MoveContent(d);
    if (RectTransform* c = m_Content.Get()) m_OnValueChanged.Invoke(c->AnchoredPosition());
}

Vector2 ScrollRect::NormalizedPosition() {
    Bounds b = ContentBounds();
    Rect vr = ViewRect();
    Vector2 out;
    for (int a = 0; a < 2; ++a) {
        float hidden = (b.max[a] - b.min[a]) - vr.Size()[a];
        float viewMin = vr.Min()[a];
        // 0 shows the left or bottom end, 1 the right or top. With content 1000 high starting 150
        // below a view of 400, 600 is hidden and the result is 0.25. With nothing hidden, the
        // division is avoided.
        out[a] = hidden <= 1e-4f ? (viewMin > b.min[a] + 1e-4f ? 1.0f : 0.0f) : (viewMin - b.min[a]) / hidden;
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(Vector2 v) {
    SetHorizontalNormalizedPosition(v.x);
    SetVerticalNormalizedPosition(v.y);
}

void ScrollRect::SetVerticalNormalizedPosition(float v) {
    Bounds b = ContentBounds();
    Rect vr = ViewRect();
    float hidden = (b.max.y - b.min.y) - vr.height;
    if (hidden <= 0) return;
    // The reverse of NormalizedPosition: in that example, v = 1 puts the content's bottom 600
    // below the view, a move of -450.
    float delta = (vr.y - v * hidden) - b.min.y;
    Vector2 pos = ContentViewportPosition();
    bool vertical = m_Vertical;
    // Unlocked for this one call, since a locked axis would have its movement set to zero.
    m_Vertical = true;
    SetContentPositionInViewport(pos + Vector2(0, delta));
    m_Vertical = vertical;
    // Otherwise leftover inertia would carry the content away from the place just set.
    m_Velocity.y = 0;
}

void ScrollRect::SetHorizontalNormalizedPosition(float v) {
    Bounds b = ContentBounds();
    Rect vr = ViewRect();
    float hidden = (b.max.x - b.min.x) - vr.width;
    if (hidden <= 0) return;
    float delta = (vr.x - v * hidden) - b.min.x;
    Vector2 pos = ContentViewportPosition();
    bool horizontal = m_Horizontal;
    m_Horizontal = true;
    SetContentPositionInViewport(pos + Vector2(delta, 0));
    m_Horizontal = horizontal;
    m_Velocity.x = 0;
}

// Touching the view stops content that is still coasting.
void ScrollRect::OnPointerDown(PointerEventData&) { m_Velocity = Vector2(0); }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    RectTransform* view = Viewport();
    // A second finger can't take over a running drag.
    if (!view || !m_Content || m_Dragging) return;
    // From where the finger went down, so the content keeps pace with it
    // over the drag threshold too.
    Vector2 local;
    if (!view->ScreenPointToLocalPoint(e.pressPosition, local)) return;
    m_Dragging = true;
    m_DragFinger = e.fingerIndex;
    m_PointerStart = local;
    m_ContentStart = ContentViewportPosition();
    m_Velocity = Vector2(0);
    m_PrevPosition = m_ContentStart;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!m_Dragging || e.fingerIndex != m_DragFinger) return;
    RectTransform* view = Viewport();
    Vector2 local;
    if (!view || !view->ScreenPointToLocalPoint(e.position, local)) return;
    Vector2 now = ContentViewportPosition();
    Vector2 target = m_ContentStart + (local - m_PointerStart);
    // A locked axis aims at its present place, so the edge correction sees no movement there.
    if (!m_Horizontal) target.x = now.x;
    if (!m_Vertical) target.y = now.y;
    Vector2 offset = CalculateOffset(ContentBounds(), target - now);
    target += offset;
    // The target now sits exactly at the edge; elastic movement gives back a damped part of the
    // pull. The offset points inwards, so subtracting moves the content outwards.
    if (m_Movement == MovementType::Elastic) {
        Rect vr = ViewRect();
        for (int a = 0; a < 2; ++a)
            if (offset[a] != 0) target[a] -= RubberDelta(offset[a], vr.Size()[a]);
    }
    SetContentPositionInViewport(target);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.fingerIndex != m_DragFinger) return;
    m_Dragging = false;
    m_DragFinger = -1;
}

// Later OnDrag calls are ignored until a new OnBeginDrag.
void ScrollRect::OnDisable() {
    m_Dragging = false;
    m_DragFinger = -1;
    m_Velocity = Vector2(0);
}

void ScrollRect::LateUpdate() {
    if (!m_Content) return;
    float dt = Time::unscaledDeltaTime();
    // Also guards the division by dt below.
    if (dt <= 0) return;
    Vector2 pos = ContentViewportPosition();
    if (!m_Dragging) {
        Bounds b = ContentBounds();
        Vector2 offset = CalculateOffset(b, Vector2(0));
        if (offset != Vector2(0) || m_Velocity != Vector2(0)) {
            Vector2 start = pos;
            for (int a = 0; a < 2; ++a) {
                if (m_Movement == MovementType::Elastic && offset[a] != 0) {
                    float speed = m_Velocity[a];
                    pos[a] = SmoothDamp(pos[a], pos[a] + offset[a], speed, m_Elasticity, dt);
                    // Cutting off slow speeds lets the movement come to a full stop.
                    if (std::fabs(speed) < 1) speed = 0;
                    m_Velocity[a] = speed;
                } else if (m_Inertia) {
                    // The power makes the slowdown independent of frame rate: a value of 0.1
                    // leaves a tenth of the speed after one second, however many frames that took.
                    m_Velocity[a] *= std::pow(m_Deceleration, dt);
                    if (std::fabs(m_Velocity[a]) < 1) m_Velocity[a] = 0;
                    pos[a] += m_Velocity[a] * dt;
                } else {
                    m_Velocity[a] = 0;
                }
            }
            // The bounds were taken before this frame's movement, so the movement is passed as the
            // delta.
            if (m_Movement == MovementType::Clamped) pos += CalculateOffset(b, pos - start);
            SetContentPositionInViewport(pos);
        }
    } else if (m_Inertia) {
        Vector2 v = (pos - m_PrevPosition) / dt;
        // Blends over several frames, so one uneven frame doesn't decide the release speed. A
        // frame of 0.02 s counts for a fifth, one of 0.1 s or more replaces the old value.
        m_Velocity = glm::mix(m_Velocity, v, std::min(1.0f, dt * 10.0f));
    }
    // Read back from the content, as locked axes may have kept it from reaching pos.
    m_PrevPosition = ContentViewportPosition();
}

} // namespace engine::ui
