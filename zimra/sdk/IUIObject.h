#pragma once
// IUIObject: the base of HUD widgets that the UI manager shows per canvas
// screen; m_ApplicableCanvasScreens lists the screens it appears on.
#include <vector>

#include "engine/core/Component.h"

#include "zimra/sdk/Bindings.h"

namespace Zimra::Tech {

class IUIObject : public engine::Component {
public:
    // Authored.
    std::vector<Bindings::GameCanvasScreenTypes> m_ApplicableCanvasScreens;

    const std::vector<Bindings::GameCanvasScreenTypes>& ApplicableCanvasScreens() const {
        return m_ApplicableCanvasScreens;
    }
};

} // namespace Zimra::Tech
