#pragma once
// ParticleEffectManager: plays and stops the particle system of a scene
// object, and spawns an effect from a template once per component.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace Zimra::Tech {

class ParticleEffectManager : public engine::Component {
public:
    bool playedOnce = false;

    static void Play(engine::GameObject* particleObject);
    void Stop(engine::GameObject* particleObject);
    // Only the first call on this component does anything: a copy of the
    // template at position + delta (no parent), playing. Returns it, or null.
    engine::GameObject* InstantiateAndPlayOnce(const std::string& templateName, const engine::Vector3& position,
                                               const engine::Vector3& delta);
};

} // namespace Zimra::Tech
