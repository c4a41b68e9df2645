#pragma once
// SuccessMessageUI: the praise shown on success, chosen each time it is
// shown: "AMAZING!" for levels 1 and 2, afterwards any entry of
// m_Appreciations at random (an empty list leaves the label as it is).
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "zimra/sdk/IUIObject.h"

namespace Zimra::Tech {

class SuccessMessageUI : public IUIObject {
public:
    engine::Ref<engine::ui::Text> m_MessageTM;
    std::vector<std::string> m_Appreciations{"AWESOME!", "YOU ROCK!", "INCREDIBLE!", "WOW!",
                                             "ON A ROLL!", "SWEET!", "CLEANED!", "AMAZING!"};

    void OnEnable() override;
};

} // namespace Zimra::Tech
