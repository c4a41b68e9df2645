#pragma once
// CPIHandMarker: a hand picture (m_HandParent, on a screen-space canvas)
// that shows where a finger touches. A finger down anywhere shows it and
// cancels a pending hide; while the finger is down the hand follows the
// primary pointer; a finger up hides it m_DisableHandAfter seconds later
// (DisableHandAfter, invoked by name), so a quick new touch keeps it shown.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"

namespace Zimra::Tech {

class CPIHandMarker : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::GameObject> m_HandParent;
    float m_DisableHandAfter = 0.5f;

    bool m_IsFingerDown = false;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void DisableHandAfter();

private:
    int m_DownHandler = 0;
    int m_UpHandler = 0;
};

} // namespace Zimra::Tech
