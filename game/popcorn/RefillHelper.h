#pragma once
// A refill station: once triggered it pours a fixed number of kernels from the
// pool into the ladle, a few per physics step (so a pour takes the same time
// at any frame rate), once per level.
#include <string>

#include "engine/core/Core.h"
#include "game/popcorn/StepTimer.h"

namespace Zimra::Tech {
class GlobalPoolManager;
}

namespace Popcorn {

class RefillHelper : public engine::Component {
public:
    engine::Ref<engine::Transform> cornSpawn;
    int cornCount = 720;
    int cornPerFrame = 2;  // kernels per physics step
    std::string cornPool = "Corn1";

    bool going = false;
    int counter = 0;

    void Awake() override;
    void FixedUpdate() override;
    // Begins pouring f seconds (of physics steps) from now.
    void Refill(float f);

private:
    void StartPouring();
    Zimra::Tech::GlobalPoolManager* pool = nullptr;
    StepTimer m_StartIn;
};

} // namespace Popcorn
