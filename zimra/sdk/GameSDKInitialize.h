#pragma once
// GameSDKInitialize: the start-up component that initialises the social SDK
// (on creation) and the analytics service (on its first frame), and keeps
// itself across scene loads. While the social SDK hides the game, the game is
// frozen (time scale 0).
#include "engine/core/Component.h"

namespace Zimra::Tech {

class GameSDKInitialize : public engine::Component {
public:
    bool m_TrackingPermissionGranted = true;

    void Awake() override;
    void Start() override;

    void InitFacebook();
    // The social SDK's init-complete callback: activates the app.
    static void InitCallback();
    // The social SDK's game-hidden callback.
    static void OnGameHidden(bool isGameShown);
};

} // namespace Zimra::Tech
