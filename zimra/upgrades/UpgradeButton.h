#pragma once
// UpgradeButton: a button of the upgrade system's row: its picture, its name
// and its price label. The float price shows truncated to a whole number in
// the short coin form ("1.5K"); the text form shows as given ("MAX").
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Zimra::Tech {

class UpgradeButton : public engine::Component {
public:
    // Authored on the template.
    engine::Ref<engine::ui::Image> m_btnImage;
    engine::Ref<engine::ui::Text> m_btnName;
    engine::Ref<engine::ui::Text> m_cost;
    // Optional: "LV 3/10".
    engine::Ref<engine::ui::Text> m_level;

    void btnImage(const engine::Sprite& sprite);
    void btnName(const std::string& name);
    void cost(float price);
    void Cost(const std::string& text);
    void level(int current, int limit);
};

} // namespace Zimra::Tech
