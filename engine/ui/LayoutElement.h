#pragma once
// LayoutElement: overrides what a layout group reads from an element: its
// preferred size (negative: not set), its share of leftover space
// (flexible), or leaves it out of the layout altogether.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui {

class LayoutElement : public Component {
public:
    float PreferredWidth() const { return m_Preferred.x; }
    float PreferredHeight() const { return m_Preferred.y; }
    void SetPreferredWidth(float w) { m_Preferred.x = w; }
    void SetPreferredHeight(float h) { m_Preferred.y = h; }
    void SetPreferredSize(Vector2 s) { m_Preferred = s; }
    float FlexibleWidth() const { return m_Flexible.x; }
    float FlexibleHeight() const { return m_Flexible.y; }
    void SetFlexibleWidth(float w) { m_Flexible.x = w; }
    void SetFlexibleHeight(float h) { m_Flexible.y = h; }
    bool IgnoreLayout() const { return m_Ignore; }
    void SetIgnoreLayout(bool on) { m_Ignore = on; }

    float Preferred(int axis) const { return m_Preferred[axis]; }
    float Flexible(int axis) const { return m_Flexible[axis]; }

    void Awake() override;
    void OnDestroy() override;

private:
    Vector2 m_Preferred{-1, -1};
    Vector2 m_Flexible{-1, -1};
    bool m_Ignore = false;
};

} // namespace engine::ui
