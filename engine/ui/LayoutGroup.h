#pragma once
// Layout groups place their active children in a row (horizontal) or a
// column (vertical, top to bottom), with padding and spacing. The children's
// anchors are set to the group's top-left corner; their sizes are set only
// along the axes the group controls (then from their preferred sizes: a
// LayoutElement, a nested group's content, a text's size, else their present
// size), and grow into leftover space when forced to expand or flexible.
// Groups lay out every frame in the UI system's layout pass, children
// groups' sizes first.
//
// ContentSizeFitter sizes its own element to its preferred size (the
// content of a group on the same object, or a text): a list's content grows
// with its rows.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/UiTypes.h"

namespace engine::ui {

class RectTransform;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
public:
    const Padding& GetPadding() const { return m_Padding; }
    void SetPadding(const Padding& p) { m_Padding = p; }
    float Spacing() const { return m_Spacing; }
    void SetSpacing(float s) { m_Spacing = s; }
    TextAnchor ChildAlignment() const { return m_Alignment; }
    void SetChildAlignment(TextAnchor a) { m_Alignment = a; }
    bool ControlChildWidth() const { return m_Control[0]; }
    bool ControlChildHeight() const { return m_Control[1]; }
    void SetControlChildSize(bool width, bool height) { m_Control[0] = width, m_Control[1] = height; }
    bool ChildForceExpandWidth() const { return m_Expand[0]; }
    bool ChildForceExpandHeight() const { return m_Expand[1]; }
    void SetChildForceExpand(bool width, bool height) { m_Expand[0] = width, m_Expand[1] = height; }
    bool IsVertical() const { return m_Vertical; }

    // Size the content asks for along an axis (0 width, 1 height), from the
    // last layout pass.
    float PreferredSize(int axis) const { return m_Preferred[axis]; }
    float FlexibleSize(int axis) const { return m_Flexible[axis]; }

    // The two steps of the layout pass, per axis.
    void CalculateLayoutInput(int axis);
    void SetLayout(int axis);

    void Awake() override;
    void OnDestroy() override;

protected:
    explicit LayoutGroup(bool vertical) : m_Vertical(vertical) {}

private:
    void GatherChildren();

    bool m_Vertical;
    Padding m_Padding;
    float m_Spacing = 0;
    TextAnchor m_Alignment = TextAnchor::UpperLeft;
    bool m_Control[2] = {false, false};
    bool m_Expand[2] = {false, false};
    float m_Preferred[2] = {0, 0};
    float m_Flexible[2] = {0, 0};
    std::vector<RectTransform*> m_Children;  // valid during one layout pass
    std::vector<float> m_Sizes;
    bool m_Registered = false;
};

class HorizontalLayoutGroup : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(false) {}
};

class VerticalLayoutGroup : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup(true) {}
};

enum class FitMode { Unconstrained, PreferredSize };

class ContentSizeFitter : public Component {
public:
    FitMode HorizontalFit() const { return m_Fit[0]; }
    FitMode VerticalFit() const { return m_Fit[1]; }
    void SetHorizontalFit(FitMode m) { m_Fit[0] = m; }
    void SetVerticalFit(FitMode m) { m_Fit[1] = m; }

    void SetLayout(int axis);

    void Awake() override;
    void OnDestroy() override;

private:
    FitMode m_Fit[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
    bool m_Registered = false;
};

namespace LayoutUtility {
// Preferred size of an element along an axis (see above).
float GetPreferredSize(RectTransform& rt, int axis);
float GetFlexibleSize(RectTransform& rt, int axis);
} // namespace LayoutUtility

} // namespace engine::ui
