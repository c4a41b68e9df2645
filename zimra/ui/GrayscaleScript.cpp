/*
 * Adds a full-screen material pass to the camera of the same object on enable and takes it off on
 * disable, with m_PassId linking the two.
 */
#include "zimra/ui/GrayscaleScript.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace Zimra::Tech {

void GrayscaleScript::MakeMaterial() {
    // Both Start and OnEnable come here; a material that is already set is kept.
    if (!_material) _material = engine::Material::Create(_shader, "Grey filter");
}

void GrayscaleScript::Start() { MakeMaterial(); }

void GrayscaleScript::OnEnable() {
    auto* camera = GetComponent<engine::Camera>();
    if (!camera) throw std::logic_error("GrayscaleScript: " + GetGameObject()->GetName() + " has no Camera");
    MakeMaterial();
    m_PassId = camera->AddFullScreenPass(_material);
}

void GrayscaleScript::OnDisable() {
    if (auto* camera = GetComponent<engine::Camera>(); camera && m_PassId) camera->RemoveFullScreenPass(m_PassId);
    m_PassId = 0;
}

} // namespace Zimra::Tech
