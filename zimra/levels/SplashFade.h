#pragma once
// SplashFade: the splash scene's component; on its first frame it waits
// SPLASH_SCREEN_LOAD_TIME seconds of game time, then loads build index 1
// (or m_SceneToLoad by name when set, for a program asked to open a scene).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Zimra::Tech {

class SplashFade : public engine::Component {
public:
    engine::Ref<engine::GameObject> continueButton;  // not used
    float SPLASH_SCREEN_LOAD_TIME = 0.5f;
    std::string m_SceneToLoad;

    void Start() override;

private:
    engine::Routine LoadAfterWait();
};

} // namespace Zimra::Tech
