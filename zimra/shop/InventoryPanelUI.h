#pragma once
// A shop tab's panel: its background and the object that holds the rows.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace Zimra::Tech {

class InventoryPanelUI : public engine::Component {
public:
    // Authored (the panel template).
    engine::Ref<engine::ui::Image> m_PanelBG;

    void Setup(engine::GameObject* panel, const engine::Sprite& sprite) {
        m_Panel = panel;
        if (m_PanelBG && !sprite.image.empty()) m_PanelBG->SetSprite(sprite);
    }
    engine::GameObject* Panel() const { return m_Panel.Get(); }

private:
    engine::Ref<engine::GameObject> m_Panel;
};

} // namespace Zimra::Tech
