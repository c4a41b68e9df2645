#pragma once
// SettingsManager: the vibration and sound switches, one record in the
// payload store under "GAME_SETTING_PAYLOAD_KEY" (both on at first launch).
// A switch change stores the record in the store's memory; it reaches the
// disk at the store's next commit.
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include "zimra/sdk/IZimraManager.h"

namespace Zimra::Tech {

class DBManager;

class SettingsManager : public engine::Component, public IZimraManager {
public:
    static constexpr std::string_view GAME_SETTING_PAYLOAD_KEY = "GAME_SETTING_PAYLOAD_KEY";

    struct Payload {
        bool PlayHaptic = true;
        bool PlaySound = true;
        static constexpr std::string_view SAVE_TYPE_TAG = "SettingsManager.Payload";
        NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Payload, PlayHaptic, PlaySound)
    };

    // Authored: the settings popup.
    engine::Ref<engine::GameObject> m_Popup;

    void Init() override;

    bool CanPlayHaptik() const { return m_Payload.PlayHaptic; }
    void SetCanPlayHaptik(bool value);
    bool CanPlaySound() const { return m_Payload.PlaySound; }
    void SetCanPlaySound(bool value);

    void ShowPopup();
    void HidePopup();

private:
    void Store();

    Payload m_Payload;
    DBManager* m_DBManager = nullptr;
};

} // namespace Zimra::Tech
