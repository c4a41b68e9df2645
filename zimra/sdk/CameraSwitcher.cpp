/*
 * Indexes the authored configs by camera in Start, then switches by activating one camera's object
 * and deactivating another's. Both public methods go through Switch; the temporary one also starts
 * a routine that restores the earlier config. Configs are passed around as pointers into the
 * std::map, whose elements keep their addresses until erased, so the map must not be rebuilt while
 * a routine waits.
 */
#include "zimra/sdk/CameraSwitcher.h"

#include <stdexcept>
#include <string>

namespace Zimra::Tech {

void CameraSwitcher::Start() {
    m_CameraToConfigDict.clear();
    for (const Config& config : m_Configs)
        if (!m_CameraToConfigDict.emplace(config.Camera, config).second)
            throw std::runtime_error("CameraSwitcher on \"" + GetGameObject()->GetPath() +
                                     "\": a second config for " + std::string(EnumName(config.Camera)));
    // Null if no Default config was authored; the other methods accept a null current config.
    m_DefaultCameraConfig = ConfigFor(Bindings::Cameras::Default);
    m_CurrentCameraConfig = m_DefaultCameraConfig;
}

const CameraSwitcher::Config* CameraSwitcher::ConfigFor(Bindings::Cameras camera) const {
    auto it = m_CameraToConfigDict.find(camera);
    return it == m_CameraToConfigDict.end() ? nullptr : &it->second;
}

Bindings::Cameras CameraSwitcher::CurrentCamera() const {
    return m_CurrentCameraConfig ? m_CurrentCameraConfig->Camera : Bindings::Cameras::Default;
}

void CameraSwitcher::Switch(const Config* target) {
    // The new camera is activated before the old one goes off, so there is no gap without either.
    if (target->VCam) target->VCam->GetGameObject()->SetActive(true);
    if (m_CurrentCameraConfig && m_CurrentCameraConfig->VCam) m_CurrentCameraConfig->VCam->GetGameObject()->SetActive(false);
    m_CurrentCameraConfig = target;
}

void CameraSwitcher::SwitchCameraPermanent(Bindings::Cameras camera) {
    if (m_CurrentCameraConfig && m_CurrentCameraConfig->Camera == camera) return;
    const Config* target = ConfigFor(camera);
    if (!target) throw std::out_of_range("CameraSwitcher: no camera configured for " + std::string(EnumName(camera)));
    Switch(target);
}

void CameraSwitcher::SwitchCameraTemporary(Bindings::Cameras camera, float switchBackAfter) {
    // If the camera is already current, no timer starts and it stays on.
    if (m_CurrentCameraConfig && m_CurrentCameraConfig->Camera == camera) return;
    const Config* target = ConfigFor(camera);
    if (!target) throw std::out_of_range("CameraSwitcher: no camera configured for " + std::string(EnumName(camera)));
    // Read before Switch overwrites the current config.
    const Config* previous = m_CurrentCameraConfig;
    Switch(target);
    StartRoutine(SwitchBack(previous, switchBackAfter));
}

engine::Routine CameraSwitcher::SwitchBack(const Config* previous, float after) {
    co_await engine::WaitRealtime(after);
    if (!previous) co_return;
    if (previous->VCam) previous->VCam->GetGameObject()->SetActive(true);
    // Another switch may have happened during the wait, so whichever camera is current now is
    // turned off. If the previous one is already current again, the comparison keeps it active.
    if (m_CurrentCameraConfig && m_CurrentCameraConfig != previous && m_CurrentCameraConfig->VCam)
        m_CurrentCameraConfig->VCam->GetGameObject()->SetActive(false);
    m_CurrentCameraConfig = previous;
}

} // namespace Zimra::Tech
