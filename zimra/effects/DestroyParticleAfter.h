#pragma once
// DestroyParticleAfter: removes a particle effect's object (and its parent,
// with DestroyParent) once the effect stops playing, or DestroyDelay seconds
// after its first frame when that is not 0, whichever comes first. An effect
// that is not playing on its first frame goes at once.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"

namespace Zimra::Tech {

class DestroyParticleAfter : public engine::Component {
public:
    bool DestroyParent = false;
    float DestroyDelay = 0;  // seconds; 0: no time limit

    void Start() override;
    void Update() override;
    virtual void DestroyParticleSystem();

protected:
    engine::Ref<engine::ParticleSystem> _particleSystem;
    float _startTime = 0;

private:
    bool m_Ended = false;
};

} // namespace Zimra::Tech
