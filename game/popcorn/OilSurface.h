#pragma once
// OilSurface: the splashes of an oil zone. It sits on the zone's "DeepFry"
// trigger; when the ladle's station sensor (the GameLoop) goes into the oil a
// splash (m_LadleSplash) plays where it went in, and when a kernel drops in a
// small one (m_KernelSplash), each as often as the level's EffectBudget
// allows. Splashes start at the oil's surface, m_SurfaceHeight above the
// trigger's origin (the ladle's m_LadleRim higher: its walls hide the oil
// inside), and remove themselves (DestroyParticleAfter).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Collider;
}

namespace Popcorn {

class OilSurface : public engine::Component {
public:
    std::string m_LadleSplash = "OilSplashBurst";
    std::string m_KernelSplash = "KernelSplash";
    float m_SurfaceHeight = 0;
    float m_LadleRim = 2.8f;

    void OnTriggerEnter(engine::Collider& other) override;

    // Starts a splash of that template at a point (whatever the budget says).
    static engine::GameObject* Splash(const std::string& effect, engine::Vector3 at);
};

} // namespace Popcorn
