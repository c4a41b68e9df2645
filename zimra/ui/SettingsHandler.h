#pragma once
// SettingsHandler: the HUD's settings pop-out. Its direct children are the
// panel's parts; they start hidden whatever the scene left them as. OnClick
// (the settings button) opens and closes them; a finger going down outside
// every UI control closes an open panel.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"

namespace Zimra::Tech {

class SettingsHandler : public engine::Component {
public:
    bool isSettingsOpen = false;
    std::vector<engine::Ref<engine::GameObject>> childList;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnClick();

private:
    void OnFingerDown(const engine::Finger& finger);
    int m_FingerHandler = 0;
};

} // namespace Zimra::Tech
