#include "game/popcorn/RefillHelper.h"
#include "game/popcorn/GameSounds.h"

#include "zimra/sdk/GlobalPoolManager.h"
#include "zimra/sdk/ZimraSDK.h"

using namespace engine;
using namespace Zimra::Tech;

namespace Popcorn {

void RefillHelper::Awake() { pool = ZimraSDK::Instance()->GetManager<GlobalPoolManager>(); }

Routine RefillHelper::Refill(float f) {
    // The routine belongs to the ladle: hold this station weakly.
    Ref<RefillHelper> self = this;
    co_await Wait(f);
    if (self) self->going = true;
    if (self) Sfx::Play(Bindings::Sounds::RefillPour);
}

void RefillHelper::Update() {
    if (!going || counter >= cornCount || cornPerFrame <= 0 || !pool) return;
    Vector3 origin = cornSpawn ? cornSpawn->Position() : GetTransform()->Position();
    for (int i = 0; i < cornPerFrame; ++i) {
        Vector3 at = origin + Vector3(0, float(i), 0) + Random::InsideUnitSphere() * 0.6f;
        GameObject* corn = pool->GetItemFromPool(cornPool, at);
        if (!corn) continue;
        SceneManager::MoveGameObjectToScene(corn, SceneManager::GetActiveScene());
        ++counter;
    }
}

} // namespace Popcorn
