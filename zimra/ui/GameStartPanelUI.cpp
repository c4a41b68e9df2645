/*
 * Switches from the start panel to the game screen; Awake fetches the UIManager that the click
 * handler needs, so it must run first.
 */
#include "zimra/ui/GameStartPanelUI.h"

#include <stdexcept>

#include "zimra/sdk/UIManager.h"
#include "zimra/sdk/ZimraSDK.h"

namespace Zimra::Tech {

void GameStartPanelUI::Awake() { m_UIManager = ZimraSDK::Instance()->GetManager<UIManager>(); }

void GameStartPanelUI::HandleBtnClick() {
    if (!m_UIManager) throw std::logic_error("GameStartPanelUI: the SDK root has no UIManager");
    m_UIManager->ShowCanvasScreen(Bindings::GameCanvasScreenTypes::GameScreen);
}

} // namespace Zimra::Tech
