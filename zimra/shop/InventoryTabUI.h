#pragma once
// A shop tab button: its label (the collection's type name), background and
// the panel it shows. The selected tab is 20 % wider than at set-up.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Zimra::Tech {

class InventoryTabUI : public engine::Component {
public:
    // Authored (the tab template).
    engine::Ref<engine::ui::RectTransform> m_ThisTransform;
    engine::Ref<engine::ui::Image> m_BG;
    engine::Ref<engine::ui::Text> m_ButtonText;

    void Setup(std::string text, engine::GameObject* panel, const engine::Sprite& sprite);
    // The tab's button: selects this tab with its panel.
    void OnClickHandler();
    // Grows the width to 1.2 times (0.3 s, out-back) unless it is grown already.
    void OnSelected();
    // Back to the set-up size (0.1 s, linear).
    void OnDeSelected();

    engine::GameObject* Panel() const { return m_Panel.Get(); }
    engine::Vector2 OriginalSizeDelta() const { return m_OriginalSizeDelta; }

private:
    engine::Ref<engine::GameObject> m_Panel;
    engine::Vector2 m_OriginalSizeDelta{0};
};

} // namespace Zimra::Tech
