#pragma once
// LevelNumberUI: shows "Level " and the current controller's level number
// each time one of its screens is shown.
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "zimra/sdk/IUIObject.h"

namespace Zimra::Tech {

class LevelNumberUI : public IUIObject {
public:
    engine::Ref<engine::ui::Text> m_LevelTM;

    void OnEnable() override;
};

} // namespace Zimra::Tech
