#pragma once
// UnlockUI: the price tag of a tile group or a zone item, a label showing
// what is still to pay.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine::ui {
class Text;
}

namespace Zimra::Tech::IdleArcade {

class UnlockUI : public engine::Component {
public:
    engine::Ref<engine::ui::Text> CoinTMP;

    // The label's text (empty without a label).
    std::string Text() const;
    void SetText(std::string text);
};

} // namespace Zimra::Tech::IdleArcade
