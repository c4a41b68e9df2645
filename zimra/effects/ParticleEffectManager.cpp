/*
 * Starts and stops particle systems looked up on the given object, quietly passing over a null
 * object or one without such a system. The spawning call goes through Play for its new copy.
 */
#include "zimra/effects/ParticleEffectManager.h"

#include "engine/core/Prefabs.h"
#include "engine/render/ParticleSystem.h"

using namespace engine;

namespace Zimra::Tech {

void ParticleEffectManager::Play(GameObject* particleObject) {
    if (!particleObject) return;
    if (auto* ps = particleObject->GetComponent<ParticleSystem>()) ps->Play();
}

void ParticleEffectManager::Stop(GameObject* particleObject) {
    if (!particleObject) return;
    if (auto* ps = particleObject->GetComponent<ParticleSystem>()) ps->Stop();
}

GameObject* ParticleEffectManager::InstantiateAndPlayOnce(const std::string& templateName, const Vector3& position,
                                                          const Vector3& delta) {
    if (playedOnce) return nullptr;
    // Set before the spawn, so a failed attempt uses up the one call too.
    playedOnce = true;
    GameObject* go = Prefabs::Instantiate(templateName);
    go->GetTransform()->SetPosition(position + delta);
    Play(go);
    return go;
}

} // namespace Zimra::Tech
