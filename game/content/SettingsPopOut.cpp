/*
 * Builds the gear button with its hidden panel of vibration and sound switches, and sets up the
 * sound manager the sound switch acts on. BuildSettingsPopOut loads the audio first, then nests
 * gear, panel and switch rows under one root. A tap goes from a button's click list through a Ref
 * to the component that does the work: the handler for the gear, a controller for each switch.
 */
#include "game/content/SettingsPopOut.h"

#include <stdexcept>

#include "engine/assets/Assets.h"
#include "engine/ui/Button.h"
#include "game/content/Hud.h"
#include "game/popcorn/GameSounds.h"
#include "zimra/sdk/ModuleConfig.h"
#include "zimra/sdk/SdkPlatform.h"
#include "zimra/sdk/SoundManager.h"
#include "zimra/ui/SettingsHandler.h"
#include "zimra/ui/SettingsSwitch.h"

using namespace engine;
using namespace Zimra::Tech;

namespace Popcorn::Content {

namespace {

constexpr Color ON_GREEN{0.2f, 0.75f, 0.3f, 1};
constexpr Color OFF_GREY{0.45f, 0.42f, 0.5f, 1};

// A row: the setting's name, and a switch whose two children are the "on"
// and "off" pictures.
ui::Button* SwitchRow(Transform* panel, const char* name, const char* label, float y) {
    Label(panel, std::string(name) + "Label", label, {0.5f, 1}, {-50, y}, {200, 60}, 28);
    ui::RectTransform* sw = UiNode(panel, std::string(name) + "Switch", {0.5f, 1}, {95, y}, {100, 56});
    // A fully transparent image gives the button a tap area of its own, whichever of the two pills
    // is showing.
    auto* hit = sw->GetGameObject()->AddComponent<ui::Image>();
    hit->SetColor({0, 0, 0, 0});
    auto* button = sw->GetGameObject()->AddComponent<ui::Button>();
    // Both pills are made at the same spot and size, On as the first child and Off as the second,
    // so only one of them should show at a time.
    for (bool on : {true, false}) {
        ui::Image* pill = Picture(sw, on ? "On" : "Off", "sprites/panel.png", {0.5f, 0.5f}, {0, 0}, {100, 56},
                                  on ? ON_GREEN : OFF_GREY);
        Label(pill->GetTransform(), "Text", on ? "ON" : "OFF", {0.5f, 0.5f}, {0, 0}, {100, 56}, 28);
    }
    return button;
}

} // namespace

GameObject* BuildSettingsPopOut(Transform* parent, Vector2 position) {
    EnsureGameAudio();
    ui::RectTransform* root = UiNode(parent, "Settings", {0, 1}, position, {90, 90});
    ui::Button* gear = TextButton(root, "SettingsButton", "", {0.5f, 0.5f}, {0, 0}, {90, 90}, {0, 0, 0, 0.35f});
    Picture(gear->GetTransform(), "Gear", "sprites/gear.png", {0.5f, 0.5f}, {0, 0}, {70, 70});

    // The panel's parts are the handler's direct children: they start hidden.
    ui::RectTransform* popOut = UiNode(root, "SettingsPanel", {0, 1}, {0, 0}, {0, 0});
    auto* handler = popOut->GetGameObject()->AddComponent<SettingsHandler>();
    // The whole panel is a single direct child of the handler's object, so the switches inside it
    // hide and show with it.
    ui::Image* back = Picture(popOut, "Panel", "sprites/panel.png", {0, 1}, {150, -200}, {300, 170}, {0.15f, 0.1f, 0.22f, 0.95f});
    back->SetRaycastTarget(true);  // a tap on the panel is not a tap outside it
    ui::Button* vibration = SwitchRow(back->GetTransform(), "Vibration", "VIBRATION", -45);
    ui::Button* sound = SwitchRow(back->GetTransform(), "Sound", "SOUND", -120);
    // The controllers sit on the switch objects themselves, directly above the On and Off pills.
    auto* haptik = vibration->GetGameObject()->AddComponent<HaptikController>();
    auto* volume = sound->GetGameObject()->AddComponent<VolumeController>();
    // The click callbacks hold Refs and test them, so a tap that arrives after a component is gone
    // is ignored.
    Ref<HaptikController> h = haptik;
    Ref<VolumeController> v = volume;
    vibration->OnClick().Add([h] { if (h) h->toggle(); });
    sound->OnClick().Add([v] { if (v) v->Toggle(); });
    Ref<SettingsHandler> open = handler;
    gear->OnClick().Add([open] { if (open) open->OnClick(); });
    return root->GetGameObject();
}

void EnsureGameAudio() {
    // A manager recorded earlier ends the call here, which lets every pop-out call this function
    // without loading the clips again.
    if (SoundManager::RecordedInstance()) return;
    GameObject* go = GameObject::Create("SoundManager");
    go->SetActive(false);  // the clip table must be in place before it wakes
    auto* sounds = go->AddComponent<SoundManager>();
    // Every clip is loaded with the audio device's own format, so it is asked for once before the
    // loop.
    const AudioFormat format = SdkPlatform::Services().Audio().Format();
    for (const std::string& name : ZimraSDKModuleConfig{}.Sounds) {
        // The configuration lists sounds by name, and each must match a value of the Sounds enum.
        // An unknown name stops the build with an error instead of leaving a sound silently
        // missing.
        const auto sound = EnumFromName<Bindings::Sounds>(name);
        if (!sound) throw std::runtime_error("The module configuration names the unknown sound \"" + name + "\"");
        // The dummy entry is a valid name but gets no clip, so no file is looked for.
        if (*sound == Bindings::Sounds::DummySound) continue;
        auto clip = AudioClip::LoadWav(Assets::Root() / "sounds" / (name + ".wav"), format);
        sounds->audioConfiguration.push_back({*sound, std::make_shared<const AudioClip>(std::move(clip))});
    }
    // Added while the object is still inactive, so that it wakes together with a manager whose
    // table is full.
    go->AddComponent<Popcorn::ButtonTaps>();
    go->SetActive(true);
}

} // namespace Popcorn::Content
