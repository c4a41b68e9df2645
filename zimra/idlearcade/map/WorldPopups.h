#pragma once
// The two presentation pieces of the idle-arcade worlds. Both read the world
// number from the idle-arcade controller on their first frame; without one
// (a scene of another mode) from the SDK's level controller.
//
// NewWorldPopup: shows its panel once for each newly reached world. The
// highest world shown is saved under "KEY_NEW_WORLD_POPUP_PAYLOAD_KEY"
// before the panel shows, so closing the game over it does not show it again;
// world 1 never shows it, nor does going back to an earlier world.
//
// CurrentWorldNumber: every "#" of its label's text becomes the world
// number, once.
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/platform/SaveTypeTag.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}

namespace Zimra::Tech::IdleArcade {

// The current world (level) number; 1 without a controller.
int CurrentWorld();

class NewWorldPopup : public engine::Component {
public:
    static constexpr std::string_view KEY_NEW_WORLD_POPUP_PAYLOAD_KEY = "KEY_NEW_WORLD_POPUP_PAYLOAD_KEY";

    struct Payload {
        int LastUnlockedWorldNumber = 1;
        static constexpr std::string_view SAVE_TYPE_TAG = "NewWorldPopup.Payload";
        NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Payload, LastUnlockedWorldNumber)
        void CheckLimits(engine::SaveLimits& limits) const {
            limits.AtLeast("LastUnlockedWorldNumber", LastUnlockedWorldNumber, 1);
        }
    };

    engine::Ref<engine::GameObject> m_Popup;

    void Start() override;
    void ShowPopup();
    void HidePopup();
};

class CurrentWorldNumber : public engine::Component {
public:
    engine::Ref<engine::ui::Text> m_TextPlaceholder;

    void Start() override;
};

} // namespace Zimra::Tech::IdleArcade
