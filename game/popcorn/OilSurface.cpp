/*
 * Turns contacts with the oil trigger into splash effects. A contact is sorted into ladle or
 * kernel, has to pass the shared EffectBudget, and is then placed at the surface and handed to
 * Splash, which skips the budget when called directly.
 */
#include "game/popcorn/OilSurface.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/popcorn/Corn.h"
#include "game/popcorn/EffectBudget.h"
#include "game/popcorn/GameLoop.h"
#include "zimra/effects/InstantiatePrefab.h"
#include "zimra/effects/ParticleEffectManager.h"

using namespace engine;
using namespace Zimra::Tech;

namespace Popcorn {

void OilSurface::OnTriggerEnter(Collider& other) {
    GameObject* go = other.GetGameObject();
    const bool ladle = go->GetComponent<GameLoop>() != nullptr;
    if (!ladle && !go->GetComponent<Corn>()) return;
    EffectBudget& budget = Engine::Get().Service<EffectBudget>();
    if (!budget.Allow(ladle ? EffectBudget::Kind::LadleSplash : EffectBudget::Kind::KernelSplash)) return;
    Vector3 at = other.GetTransform()->Position();
    // Only y is replaced, x and z stay the collider's. With the trigger at y 1 and a surface
    // height of 0.5, a kernel splashes at 1.5 and the ladle, with the default rim, at 4.3.
    at.y = GetTransform()->Position().y + m_SurfaceHeight + (ladle ? m_LadleRim : 0.0f);
    Splash(ladle ? m_LadleSplash : m_KernelSplash, at);
}

GameObject* OilSurface::Splash(const std::string& effect, Vector3 at) {
    GameObject* splash = nullptr;
    Engine::Get().Service<EffectBudget>().WithOwnRandom([&] {
        splash = InstantiatePrefab::instantiate(effect, at, Quaternion(1, 0, 0, 0));
        ParticleEffectManager::Play(splash);
    });
    return splash;
}

} // namespace Popcorn
