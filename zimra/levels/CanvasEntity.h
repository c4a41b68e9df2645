#pragma once
// CanvasEntity: one full-screen canvas of the canvas flow. Paint fills in
// the details of the end screens: the failure canvas shows the custom
// message; the success canvas shows the appreciation and the coin amount.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "zimra/levels/CanvasType.h"

namespace Zimra::Tech {

class SuccessMessageUI;

class CanvasEntity : public engine::Component {
public:
    Zimra::Tech::CanvasType m_CanvasType = Zimra::Tech::CanvasType::StartScreen;
    bool m_ShowAppreciation = true;
    engine::Ref<SuccessMessageUI> m_Appreciation;
    bool m_ShowCoinEffect = true;
    engine::Ref<engine::GameObject> m_CoinEffect;
    engine::Ref<engine::ui::Text> m_CoinValueText;
    bool m_ShowCustomMessage = true;
    engine::Ref<engine::ui::Text> m_CustomText;

    Zimra::Tech::CanvasType CanvasType() const { return m_CanvasType; }

    void Paint(const std::string& customMessage, int cointCount);
};

} // namespace Zimra::Tech
