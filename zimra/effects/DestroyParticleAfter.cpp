/*
 * Polls the effect's particle system from the first frame on and destroys the object once, with
 * m_Ended keeping later frames from asking again.
 */
#include "zimra/effects/DestroyParticleAfter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

using namespace engine;

namespace Zimra::Tech {

void DestroyParticleAfter::Start() {
    _particleSystem = GetComponent<ParticleSystem>();
    if (DestroyDelay != 0) _startTime = Time::time();
    // The first frame counts: an effect that is not playing goes now.
    Update();
}

void DestroyParticleAfter::Update() {
    if (m_Ended) return;
    // The limit must be exceeded, not just met: started at 10 s with a delay of 2, the effect goes
    // on the first frame past 12 s.
    const bool timeUp = DestroyDelay != 0 && Time::time() - _startTime > DestroyDelay;
    const bool stopped = !_particleSystem || !_particleSystem->IsPlaying();
    if (timeUp || stopped) {
        m_Ended = true;
        DestroyParticleSystem();
    }
}

void DestroyParticleAfter::DestroyParticleSystem() {
    Transform* parent = GetTransform()->GetParent();
    if (parent && DestroyParent) Destroy(parent->GetGameObject());
    Destroy(GetGameObject());
}

} // namespace Zimra::Tech
