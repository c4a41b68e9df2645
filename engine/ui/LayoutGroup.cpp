/*
 * Measures and places the children of row and column groups, and sizes elements to their own
 * content. For each axis, CalculateLayoutInput gathers the children and stores the group's totals;
 * SetLayout then works from the same m_Children list, so it must follow the measuring step. An
 * outer group reads the stored totals of the groups inside it, which is why inner groups have to
 * be measured first. The Awake methods hang each component on its RectTransform, and LayoutUtility
 * finds them through those pointers.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

namespace {
// Throws when the object has a plain Transform. The Awake methods here call it first, so a failed
// one has attached and registered nothing.
RectTransform& RequireRect(Component& c) {
    auto* rt = AsRect(c.GetTransform());
    if (!rt)
        throw std::logic_error(c.ClassName() + " on '" + c.GetGameObject()->GetPath() +
                               "' needs a RectTransform: create the object with GameObject::Create<ui::RectTransform>");
    return *rt;
}
// A disabled component counts as absent, so the size lookups below fall through to the next
// source.
bool Live(const Component* c) { return c && c->IsActiveAndEnabled(); }
} // namespace

namespace LayoutUtility {
// The first source that answers wins. A negative LayoutElement value means it has no say on this
// axis. A group answers with the total stored by its last CalculateLayoutInput, not with a fresh
// measurement.
float GetPreferredSize(RectTransform& rt, int axis) {
    if (LayoutElement* le = rt.AttachedLayoutElement(); Live(le) && le->Preferred(axis) >= 0) return le->Preferred(axis);
    if (LayoutGroup* g = rt.AttachedLayoutGroup(); Live(g)) return g->PreferredSize(axis);
    if (auto* text = dynamic_cast<Text*>(rt.AttachedGraphic()); Live(text))
        return axis == 0 ? text->PreferredWidth() : text->PreferredHeight();
    return rt.LaidOutRect().Size()[axis];
}
float GetFlexibleSize(RectTransform& rt, int axis) {
    // Zero is a real answer here: a LayoutElement with flexible size 0 hides the flexibility of a
    // group on the same object.
    if (LayoutElement* le = rt.AttachedLayoutElement(); Live(le) && le->Flexible(axis) >= 0) return le->Flexible(axis);
    if (LayoutGroup* g = rt.AttachedLayoutGroup(); Live(g)) return g->FlexibleSize(axis);
    return 0;
}
} // namespace LayoutUtility

// --- LayoutElement, RectMask2D: they only mark their element ---

void LayoutElement::Awake() { RequireRect(*this).m_LayoutElement = this; }
void LayoutElement::OnDestroy() {
    // Clears the slot only if it still holds this component, since another one of the same type
    // may have taken it over.
    if (auto* rt = AsRect(GetTransform()); rt && rt->m_LayoutElement == this)
        rt->m_LayoutElement = nullptr;
}
void RectMask2D::Awake() { RequireRect(*this).m_Mask = this; }
void RectMask2D::OnDestroy() {
    if (auto* rt = AsRect(GetTransform()); rt && rt->m_Mask == this) rt->m_Mask = nullptr;
}

// --- LayoutGroup ---

void LayoutGroup::Awake() {
    RectTransform& rt = RequireRect(*this);
    rt.m_LayoutGroup = this;
    rt.MarkLayoutBelow();
    UiSystem::Get().LayoutComponentAdded();
    // Remembered so that OnDestroy reports a removal only when the matching addition was made.
    m_Registered = true;
}

void LayoutGroup::OnDestroy() {
    if (auto* rt = AsRect(GetTransform()); rt && rt->m_LayoutGroup == this)
        rt->m_LayoutGroup = nullptr;
    if (m_Registered)
        if (UiSystem* ui = UiSystem::Find()) ui->LayoutComponentRemoved();
}

void LayoutGroup::GatherChildren() {
    m_Children.clear();
    for (Transform* t : GetTransform()->Children()) {
        auto* rt = AsRect(t);
        // Skipped children take no room and add no spacing.
        if (!rt || !rt->GetGameObject()->ActiveSelf()) continue;
        if (LayoutElement* le = rt->AttachedLayoutElement(); Live(le) && le->IgnoreLayout()) continue;
        m_Children.push_back(rt);
    }
}

void LayoutGroup::CalculateLayoutInput(int axis) {
    GatherChildren();
    // True when the axis is the one the children are stacked along: height for a column, width for
    // a row.
    bool main = (axis == 1) == m_Vertical;
    float padding = axis == 0 ? m_Padding.left + m_Padding.right : m_Padding.top + m_Padding.bottom;
    float pref = 0, flex = 0;
    for (RectTransform* c : m_Children) {
        float p = m_Control[axis] ? LayoutUtility::GetPreferredSize(*c, axis) : c->LaidOutRect().Size()[axis];
        float f = LayoutUtility::GetFlexibleSize(*c, axis);
        if (m_Expand[axis]) f = std::max(f, 1.0f);
        // Sizes add up along the stacking axis, while across it the largest child decides.
        // Children 30 and 50 wide with spacing 10 and padding 5 on both sides give a row 100 wide,
        // but a column 60 wide.
        if (main) {
            pref += p;
            flex += f;
        } else {
            pref = std::max(pref, p);
            flex = std::max(flex, f);
        }
    }
    // The size check also keeps the unsigned size() - 1 from wrapping round for an empty group.
    if (main && m_Children.size() > 1) pref += m_Spacing * float(m_Children.size() - 1);
    m_Preferred[axis] = pref + padding;
    m_Flexible[axis] = flex;
}

namespace {
// Places a child from the parent's left (axis 0) or top (axis 1) edge.
void SetChildAlongAxis(RectTransform& c, int axis, float pos, float size) {
    Vector2 amin = c.AnchorMin(), amax = c.AnchorMax();
    // With both anchors on the same edge their span is zero, so the size delta set below is the
    // child's size. The other axis keeps its values.
    amin[axis] = amax[axis] = axis == 0 ? 0.0f : 1.0f;
    c.SetAnchors(amin, amax);
    Vector2 sd = c.SizeDelta();
    sd[axis] = size;
    c.SetSizeDelta(sd);
    Vector2 ap = c.AnchoredPosition();
    // The anchored position is that of the pivot, and y grows upwards while pos counts down from
    // the top. With pos 10, size 40 and a centred pivot, x becomes 30 and y becomes -30.
    ap[axis] = axis == 0 ? pos + size * c.Pivot().x : -pos - size * (1.0f - c.Pivot().y);
    c.SetAnchoredPosition(ap);
}
} // namespace

void LayoutGroup::SetLayout(int axis) {
    // Code below relies on at least one child, as size() - 1 would wrap for none.
    if (m_Children.empty()) return;
    auto& self = static_cast<RectTransform&>(*GetTransform());
    float size = self.LaidOutRect().Size()[axis];
    float padStart = axis == 0 ? m_Padding.left : m_Padding.top;
    float inner = size - (axis == 0 ? m_Padding.left + m_Padding.right : m_Padding.top + m_Padding.bottom);
    Vector2 frac = AnchorFraction(m_Alignment);
    float align = axis == 0 ? frac.x : 1.0f - frac.y;  // distance fraction from the start edge
    bool main = (axis == 1) == m_Vertical;

    if (!main) {
        for (RectTransform* c : m_Children) {
            float childSize = c->LaidOutRect().Size()[axis];
            if (m_Control[axis]) {
                float flex = std::max(LayoutUtility::GetFlexibleSize(*c, axis), m_Expand[axis] ? 1.0f : 0.0f);
                // Across the stacking axis children don't share room: a flexible one fills the
                // inner size, another gets its preferred size, cut to fit. With 200 inside, a
                // preferred 250 becomes 200, and a preferred 80 centred starts 60 in.
                childSize = flex > 0 ? inner : std::min(inner, LayoutUtility::GetPreferredSize(*c, axis));
            }
            SetChildAlongAxis(*c, axis, padStart + (inner - childSize) * align, childSize);
        }
        return;
    }

    // The member vector is reused so that its storage carries over from one pass to the next.
    std::vector<float>& sizes = m_Sizes;
    sizes.assign(m_Children.size(), 0.0f);
    float total = 0, flexSum = 0;
    for (size_t i = 0; i < m_Children.size(); ++i) {
        RectTransform* c = m_Children[i];
        sizes[i] = m_Control[axis] ? LayoutUtility::GetPreferredSize(*c, axis) : c->LaidOutRect().Size()[axis];
        total += sizes[i];
        // Children that are not controlled add no flexibility, so flexSum stays 0 and their sizes
        // are never stretched below.
        if (m_Control[axis])
            flexSum += std::max(LayoutUtility::GetFlexibleSize(*c, axis), m_Expand[axis] ? 1.0f : 0.0f);
    }
    total += m_Spacing * float(m_Children.size() - 1);
    float surplus = inner - total;
    float pos = padStart;
    // Shares the surplus in proportion to flexibility: 90 left over for weights 1 and 2 adds 30
    // and 60. The row is then full, so alignment plays no part.
    if (surplus > 0 && flexSum > 0) {
        for (size_t i = 0; i < m_Children.size(); ++i) {
            float f = std::max(LayoutUtility::GetFlexibleSize(*m_Children[i], axis), m_Expand[axis] ? 1.0f : 0.0f);
            sizes[i] += surplus * f / flexSum;
        }
    } else if (m_Expand[axis] && !m_Control[axis] && surplus > 0 && m_Children.size() > 1) {
        // Not sizing the children: spread them over the room instead.
        float gap = m_Spacing + surplus / float(m_Children.size() - 1);
        // For example, three children of 60 in 300 with no spacing leave 120, which makes two gaps
        // of 60.
        for (size_t i = 0; i < m_Children.size(); ++i) {
            SetChildAlongAxis(*m_Children[i], axis, pos, sizes[i]);
            pos += sizes[i] + gap;
        }
        return;
    } else {
        // The surplus can be negative. Content 40 too long and centred starts 20 before the
        // padding and sticks out equally at both ends.
        pos += surplus * align;
    }
    for (size_t i = 0; i < m_Children.size(); ++i) {
        SetChildAlongAxis(*m_Children[i], axis, pos, sizes[i]);
        pos += sizes[i] + m_Spacing;
    }
}

// --- ContentSizeFitter ---

void ContentSizeFitter::Awake() {
    RectTransform& rt = RequireRect(*this);
    rt.m_Fitter = this;
    rt.MarkLayoutBelow();
    UiSystem::Get().LayoutComponentAdded();
    m_Registered = true;
}

void ContentSizeFitter::OnDestroy() {
    if (auto* rt = AsRect(GetTransform()); rt && rt->m_Fitter == this) rt->m_Fitter = nullptr;
    if (m_Registered)
        if (UiSystem* ui = UiSystem::Find()) ui->LayoutComponentRemoved();
}

void ContentSizeFitter::SetLayout(int axis) {
    if (m_Fit[axis] == FitMode::Unconstrained) return;
    auto& self = static_cast<RectTransform&>(*GetTransform());
    // A LayoutElement on this object overrides its group's content size here too. With no source
    // of a preferred size, the present size is written back.
    self.SetSizeWithCurrentAnchors(axis == 0 ? Axis::Horizontal : Axis::Vertical,
                                   LayoutUtility::GetPreferredSize(self, axis));
}

} // namespace engine::ui
