/*
 * Creates particle effects from templates looked up by particle value. Init turns the authored
 * list into a map, and the play and spawn calls read only that map, so Init has to run before
 * them. Each call instantiates the template, places the copy and returns the ParticleSystem found
 * in it; PlayParticleAfter reaches PlayParticle through a routine.
 */
#include "zimra/sdk/ParticleManager.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"

namespace Zimra::Tech {

void ParticleManager::Init() {
    m_Particles.clear();
    // The map stores copies, so later edits to particlesConfiguration have no effect until Init
    // runs again. emplace returns false for a key already present, which is how a duplicate is
    // noticed.
    for (const Config& config : particlesConfiguration)
        if (!m_Particles.emplace(config.particle, config).second)
            throw std::runtime_error("ParticleManager on \"" + GetGameObject()->GetPath() +
                                     "\": a second config for " + std::string(EnumName(config.particle)));
}

const ParticleManager::Config& ParticleManager::ConfigFor(Bindings::Particles particle) const {
    auto it = m_Particles.find(particle);
    if (it == m_Particles.end())
        throw std::out_of_range("ParticleManager: no effect configured for " + std::string(EnumName(particle)));
    return it->second;
}

engine::ParticleSystem* ParticleManager::EffectOf(engine::GameObject* copy, const Config& config) {
    auto* effect = copy->GetComponentInChildren<engine::ParticleSystem>(true);
    if (!effect)
        throw std::runtime_error("ParticleManager: the template \"" + config.particleSystem + "\" for " +
                                 std::string(EnumName(config.particle)) + " has no ParticleSystem");
    return effect;
}

engine::ParticleSystem* ParticleManager::PlayParticle(Bindings::Particles particle, engine::Vector3 position,
                                                      std::optional<engine::Quaternion> rotation,
                                                      std::optional<engine::Vector3> localScale) {
    // Looked up before instantiating, so a particle without a config throws with no copy made.
    const Config& config = ConfigFor(particle);
    engine::GameObject* copy = engine::Prefabs::Instantiate(config.particleSystem);
    engine::Transform* t = copy->GetTransform();
    // The offset is added as it stands and is not turned by rotation: position (1, 0, 0) with
    // offset (0, 2, 0) gives (1, 2, 0) for any rotation.
    t->SetPosition(position + config.positionOffset);
    if (rotation) t->SetRotation(*rotation);
    if (localScale) t->SetLocalScale(*localScale);
    engine::ParticleSystem* effect = EffectOf(copy, config);
    // Started only after placement, so the effect begins at its final position, rotation and
    // scale.
    effect->Play();
    return effect;
}

engine::ParticleSystem* ParticleManager::SpawnParticle(Bindings::Particles particle, engine::Transform* parent,
                                                       engine::Vector3 position,
                                                       std::optional<engine::Quaternion> rotation,
                                                       std::optional<engine::Vector3> localScale) {
    const Config& config = ConfigFor(particle);
    engine::GameObject* copy = engine::Prefabs::Instantiate(config.particleSystem, parent);
    engine::Transform* t = copy->GetTransform();
    t->SetLocalPosition(position + config.positionOffset);
    if (rotation) t->SetLocalRotation(*rotation);
    if (localScale) t->SetLocalScale(*localScale);
    return EffectOf(copy, config);
}

// The arguments are taken by value because the routine outlives the call that started it. The
// config is looked up after the wait, so a missing one throws then and not in PlayParticleAfter.
engine::Routine ParticleManager::PlayAfter(Bindings::Particles particle, engine::Vector3 position, float timeOffset) {
    co_await engine::Wait(timeOffset);
    PlayParticle(particle, position);
}

void ParticleManager::PlayParticleAfter(Bindings::Particles particle, engine::Vector3 position, float timeOffset) {
    StartRoutine(PlayAfter(particle, position, timeOffset));
}

} // namespace Zimra::Tech
