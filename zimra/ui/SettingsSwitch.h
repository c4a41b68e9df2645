#pragma once
// The settings panel's on/off switches. Each has two child pictures: child 0
// shows "on", child 1 "off". On the first frame a switch reads its setting
// from the settings manager; a toggle writes it back and commits the payload
// store, so the choice survives the program being closed.
//   HaptikController: vibration (CanPlayHaptik); also works as a world-space
//     object: a press released over its own collider toggles it.
//   VolumeController: sound (CanPlaySound).
#include "engine/core/Component.h"
#include "engine/physics/MouseHandler.h"

namespace Zimra::Tech {

class SettingsManager;

namespace detail {
// Shows the pictures for `on`; FlipSetting flips `value`, writes it through
// `write`, commits the payload store and shows the pictures.
void ShowSwitch(engine::Component& host, bool on);
void FlipSetting(engine::Component& host, bool& value, SettingsManager* settings,
                 void (SettingsManager::*write)(bool));
SettingsManager* FindSettings();
} // namespace detail

class HaptikController : public engine::Component, public engine::MouseHandler {
public:
    bool isVibrationOn = true;

    void Start() override;
    void toggle();
    void OnMouseUpAsButton() override { toggle(); }

private:
    SettingsManager* m_SettingsManager = nullptr;
};

class VolumeController : public engine::Component {
public:
    bool isMusicOn = true;

    void Start() override;
    void Toggle();

private:
    SettingsManager* m_SettingsManager = nullptr;
};

} // namespace Zimra::Tech
