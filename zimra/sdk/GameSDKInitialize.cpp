/*
 * Starts the social SDK in Awake and analytics in Start. The social SDK is either activated at
 * once, if already initialised, or initialised with callbacks that later activate the app and
 * pause or resume the game.
 */
#include "zimra/sdk/GameSDKInitialize.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include "zimra/sdk/SdkPlatform.h"

namespace Zimra::Tech {

void GameSDKInitialize::Awake() {
    InitFacebook();
    engine::DontDestroyOnLoad(GetGameObject());
}

void GameSDKInitialize::Start() { SdkPlatform::Services().Analytics().Initialize(); }

void GameSDKInitialize::InitFacebook() {
    engine::Log::Info("Zimra: Calling InitFacebook");
    engine::ISocialSdk& social = SdkPlatform::Services().Social();
    if (social.IsInitialized()) {
        engine::Log::Info("Zimra: FB Already initialized, Activating the app");
        social.ActivateApp();
        return;
    }
    engine::Log::Info("Zimra: Calling FB.Init");
    // Both callbacks are static, so they hold no pointer to this component and do not depend on
    // its lifetime.
    social.Init(&GameSDKInitialize::InitCallback, &GameSDKInitialize::OnGameHidden);
}

void GameSDKInitialize::InitCallback() {
    engine::ISocialSdk& social = SdkPlatform::Services().Social();
    // The callback receives no result, so success is asked of the SDK itself. On failure the app
    // is simply not activated.
    if (!social.IsInitialized()) {
        engine::Log::Warning("Zimra: Failed to Initialize the Facebook SDK");
        return;
    }
    engine::Log::Info("Zimra: Activation App via FB");
    social.ActivateApp();
}

// The argument is true when the game is visible again. That sets the scale to 1, whatever it was
// before hiding.
void GameSDKInitialize::OnGameHidden(bool isGameShown) { engine::Time::SetTimeScale(isGameShown ? 1.0f : 0.0f); }

} // namespace Zimra::Tech
