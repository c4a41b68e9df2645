#pragma once
// What the currency manager needs of the HUD's currency panel: a label for
// the balance and the image coins fly to. The HUD's panel widget implements
// it; the manager shows and hides the panel's object.
#include <string_view>

namespace engine {
class GameObject;
class Transform;
}

namespace Zimra::Tech {

class ICurrencyPanel {
public:
    virtual ~ICurrencyPanel() = default;
    virtual void SetCurrencyText(std::string_view text) = 0;
    virtual engine::Transform* CurrencyImageTransform() const = 0;
    virtual engine::GameObject* PanelObject() const = 0;
};

} // namespace Zimra::Tech
