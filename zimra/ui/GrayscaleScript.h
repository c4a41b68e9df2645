#pragma once
// GrayscaleScript: on a camera, shows the camera's picture through a
// full-screen pass of _shader (the grey-scale filter by default) while the
// component is enabled. The material is made once, on first use.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace Zimra::Tech {

class GrayscaleScript : public engine::Component {
public:
    // Authored.
    std::string _shader = "Hidden/Grayscale";

    std::shared_ptr<engine::Material> _material;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    bool IsFiltering() const { return m_PassId != 0; }

private:
    void MakeMaterial();

    int m_PassId = 0;
};

} // namespace Zimra::Tech
