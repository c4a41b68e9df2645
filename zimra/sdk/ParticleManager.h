#pragma once
// ParticleManager: particle effects by Bindings::Particles value from an
// authored table of effect templates (object templates whose root carries a
// ParticleSystem). Copies are not tracked: effects end by their own settings.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/ParticleSystem.h"

#include "zimra/sdk/Bindings.h"
#include "zimra/sdk/IZimraManager.h"

namespace Zimra::Tech {

class ParticleManager : public engine::Component, public IZimraManager {
public:
    struct Config {
        Bindings::Particles particle = Bindings::Particles::BulletParticle;
        // The effect's object template.
        std::string particleSystem;
        engine::Vector3 positionOffset{0};
        bool shouldLookInPalette = false;
    };

    // Authored.
    std::vector<Config> particlesConfiguration;

    // Builds the table; a second config for one particle throws std::runtime_error.
    void Init() override;

    // A copy at the top level of the scene at position + offset, playing.
    // A particle without a config throws std::out_of_range.
    engine::ParticleSystem* PlayParticle(Bindings::Particles particle, engine::Vector3 position,
                                         std::optional<engine::Quaternion> rotation = std::nullopt,
                                         std::optional<engine::Vector3> localScale = std::nullopt);
    // A copy under parent at local position + offset, not started.
    engine::ParticleSystem* SpawnParticle(Bindings::Particles particle, engine::Transform* parent,
                                          engine::Vector3 position,
                                          std::optional<engine::Quaternion> rotation = std::nullopt,
                                          std::optional<engine::Vector3> localScale = std::nullopt);
    // PlayParticle after timeOffset seconds of game time.
    void PlayParticleAfter(Bindings::Particles particle, engine::Vector3 position, float timeOffset);

private:
    const Config& ConfigFor(Bindings::Particles particle) const;
    static engine::ParticleSystem* EffectOf(engine::GameObject* copy, const Config& config);
    engine::Routine PlayAfter(Bindings::Particles particle, engine::Vector3 position, float timeOffset);

    std::map<Bindings::Particles, Config> m_Particles;
};

} // namespace Zimra::Tech
