/*
 * Shows and hides the direct children together. Awake collects and hides them, OnClick flips them
 * all and then the flag, and a finger press gets as far as OnClick only while the panel is open.
 * The press subscription lasts from OnEnable to OnDisable.
 */
#include "zimra/ui/SettingsHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Zimra::Tech {

void SettingsHandler::Awake() {
    childList.clear();
    engine::Transform* t = GetTransform();
    for (size_t i = 0; i < t->ChildCount(); ++i) {
        engine::GameObject* child = t->GetChild(i)->GetGameObject();
        child->SetActive(false);
        childList.emplace_back(child);
    }
}

void SettingsHandler::OnEnable() {
    // The handler captures a Ref instead of a bare pointer and does nothing if the Ref is empty
    // when a finger goes down.
    engine::Ref<SettingsHandler> self(this);
    m_FingerHandler = engine::Input::OnFingerDown().Add([self](const engine::Finger& finger) {
        if (SettingsHandler* handler = self.Get()) handler->OnFingerDown(finger);
    });
}

void SettingsHandler::OnDisable() {
    engine::Input::OnFingerDown().Remove(m_FingerHandler);
    m_FingerHandler = 0;
}

void SettingsHandler::OnClick() {
    for (const auto& child : childList)
        if (child) child->SetActive(!isSettingsOpen);
    isSettingsOpen = !isSettingsOpen;
}

void SettingsHandler::OnFingerDown(const engine::Finger& finger) {
    if (!finger.startedOverGui && isSettingsOpen) OnClick();
}

} // namespace Zimra::Tech
