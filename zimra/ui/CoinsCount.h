#pragma once
// CoinsCount: a label showing the coin balance ("1.5K" style), refreshed on
// its first frame and after every currency change (of any currency).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "zimra/sdk/Bindings.h"
#include "zimra/sdk/CurrencyManager.h"

namespace Zimra::Tech {

class CoinsCount : public engine::Component {
public:
    engine::Ref<engine::ui::Text> m_CoinText;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void Refresh();

    engine::Ref<CurrencyManager> m_CurrencyManager;
    int m_Handler = 0;
};

} // namespace Zimra::Tech
