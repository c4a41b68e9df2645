#pragma once
// CheatMenuSystem: opens the developer menu (m_CheatCanvas) when a finger
// that went down on a UI control stays down longer than m_HoldTime seconds
// of game time. Lifting any finger cancels the pending press; a press that
// began on the 3D view, or on one of m_IgnoredControls, never opens it. The
// menu stays open after release.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace Zimra::Tech {

class CheatMenuSystem : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::GameObject> m_CheatCanvas;
    int m_SceneIndex = 2;  // kept for authoring; nothing reads it
    float m_HoldTime = 5;
    // Presses that start on these controls never open it (a joystick).
    std::vector<engine::Ref<engine::ui::RectTransform>> m_IgnoredControls;

    bool m_InTouch = false;
    float m_TouchStartTime = 0;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void CloseCheatMenu();

private:
    void OnFingerDown(const engine::Finger& finger);
    void OnFingerUp(const engine::Finger& finger);

    int m_DownHandler = 0;
    int m_UpHandler = 0;
};

} // namespace Zimra::Tech
