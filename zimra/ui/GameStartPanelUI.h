#pragma once
// GameStartPanelUI: the start panel; its button shows the game screen.
#include "engine/core/Object.h"
#include "zimra/sdk/IUIObject.h"

namespace Zimra::Tech {

class UIManager;

class GameStartPanelUI : public IUIObject {
public:
    void Awake() override;
    // Bound to the start button.
    void HandleBtnClick();

private:
    UIManager* m_UIManager = nullptr;
};

} // namespace Zimra::Tech
