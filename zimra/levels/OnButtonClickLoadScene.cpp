/*
 * Subscribes to a button's click in Start, reloads the active scene on each click, and
 * unsubscribes in OnDestroy.
 */
#include "zimra/levels/OnButtonClickLoadScene.h"

#include "zimra/levels/ReloadScene.h"
#include "zimra/levels/Required.h"

namespace Zimra::Tech {

void OnButtonClickLoadScene::Start() {
    if (!m_Button) m_Button = GetComponent<engine::ui::Button>();
    m_Handler = Required(m_Button, *this, "m_Button").OnClick().Add([this] { OnClick(); });
}

void OnButtonClickLoadScene::OnDestroy() {
    // The button may be gone already, or Start may not have subscribed.
    if (engine::ui::Button* button = m_Button.Get(); button && m_Handler) button->OnClick().Remove(m_Handler);
    m_Handler = 0;
}

void OnButtonClickLoadScene::OnClick() { ReloadActiveScene(); }

} // namespace Zimra::Tech
