#pragma once
// CameraSwitcher: activates one of the scene's virtual cameras by
// Bindings::Cameras value, for good or for a while (real time, so also while
// the game is slowed). It only activates and deactivates; the camera system
// blends. The scene is authored with only the Default camera active.
#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"

#include "zimra/sdk/Bindings.h"
#include "zimra/sdk/SingletonMB.h"

namespace Zimra::Tech {

class CameraSwitcher : public SingletonMB<CameraSwitcher> {
public:
    struct Config {
        // Switched by activating and deactivating its object.
        engine::Ref<engine::VirtualCamera> VCam;
        Bindings::Cameras Camera = Bindings::Cameras::Default;
    };

    // Authored.
    engine::Ref<engine::Camera> MainCamera;
    std::vector<Config> m_Configs;

    // Builds the table (std::runtime_error for a second config of a camera).
    void Start() override;

    // Nothing when `camera` is current; std::out_of_range without a config.
    void SwitchCameraPermanent(Bindings::Cameras camera);
    // As above, then after switchBackAfter real seconds back to the camera
    // that was current before.
    void SwitchCameraTemporary(Bindings::Cameras camera, float switchBackAfter);

    // Default before the first frame.
    Bindings::Cameras CurrentCamera() const;

private:
    const Config* ConfigFor(Bindings::Cameras camera) const;
    void Switch(const Config* target);
    engine::Routine SwitchBack(const Config* previous, float after);

    std::map<Bindings::Cameras, Config> m_CameraToConfigDict;
    const Config* m_DefaultCameraConfig = nullptr;
    const Config* m_CurrentCameraConfig = nullptr;
};

} // namespace Zimra::Tech
