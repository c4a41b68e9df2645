/*
 * Pours pooled kernels in physics steps, after an optional countdown. Refill starts the pour or
 * arms the timer, and FixedUpdate both ticks that timer and pours until counter reaches cornCount.
 */
#include "game/popcorn/RefillHelper.h"
#include "game/popcorn/GameSounds.h"

#include "zimra/sdk/GlobalPoolManager.h"
#include "zimra/sdk/ZimraSDK.h"

using namespace engine;
using namespace Zimra::Tech;

namespace Popcorn {

void RefillHelper::Awake() { pool = ZimraSDK::Instance()->GetManager<GlobalPoolManager>(); }

void RefillHelper::Refill(float f) {
    if (f <= 0) StartPouring();
    else m_StartIn.Start(f);
}

void RefillHelper::StartPouring() {
    going = true;
    Sfx::Play(Bindings::Sounds::RefillPour);
}

void RefillHelper::FixedUpdate() {
    if (m_StartIn.Tick(Time::fixedDeltaTime())) StartPouring();
    if (!going || counter >= cornCount || cornPerFrame <= 0 || !pool) return;
    Vector3 origin = cornSpawn ? cornSpawn->Position() : GetTransform()->Position();
    for (int i = 0; i < cornPerFrame; ++i) {
        Vector3 at = origin + Vector3(0, float(i), 0) + Random::InsideUnitSphere() * 0.6f;
        GameObject* corn = pool->GetItemFromPool(cornPool, at);
        // A kernel the pool could not give is not counted, so the pour goes on in later steps;
        // with none missing, 720 at 2 per step take 360 steps.
        if (!corn) continue;
        SceneManager::MoveGameObjectToScene(corn, SceneManager::GetActiveScene());
        ++counter;
    }
}

} // namespace Popcorn
