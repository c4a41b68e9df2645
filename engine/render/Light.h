#pragma once
// Light: the scene's directional light shines along the object's forward
// axis. The renderer uses the first enabled directional light.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class LightType { Directional };

class Light : public Component {
public:
    LightType type = LightType::Directional;
    Color color = Color::White();
    float intensity = 1.0f;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Renderer;
    int m_RenderSlot = -1;
};

} // namespace engine
