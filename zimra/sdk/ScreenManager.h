#pragma once
// ScreenManager: switches scenes asynchronously behind a loading panel whose
// bar shows the load's progress (0..1), and raises OnBeforeSwitchScene just
// before a switch by build index (the payload store commits then).
//
// Load routine: wait 0.1 s of real time, start the asynchronous load, set
// the bar to the progress every frame until it is done, then hide the panel
// and empty the bar. It runs on this persistent manager, so it survives the
// scene it replaces.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"

#include "zimra/sdk/IZimraManager.h"

namespace Zimra::Tech {

class ScreenManager : public engine::Component, public IZimraManager {
public:
    static constexpr float LOAD_DELAY = 0.1f;

    // Authored.
    engine::Ref<engine::GameObject> m_LoadingPanel;
    // A filled image: its fill amount shows the progress.
    engine::Ref<engine::ui::Image> m_LoadingBar;

    engine::Event<> OnBeforeSwitchScene;

    void Init() override {}

    void SwitchScene(int sceneNumber);
    // By name; does not raise OnBeforeSwitchScene.
    void SwitchScene(std::string_view sceneName);

private:
    engine::Routine LoadAsync(int buildIndex, std::string sceneName);
    void SetLoadingBar(float fill);
};

} // namespace Zimra::Tech
