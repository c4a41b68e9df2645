#pragma once
// A refill station: once triggered it pours a fixed number of kernels from the
// pool into the ladle, a few per frame, once per level.
#include <string>

#include "engine/core/Core.h"

namespace Zimra::Tech {
class GlobalPoolManager;
}

namespace Popcorn {

class RefillHelper : public engine::Component {
public:
    engine::Ref<engine::Transform> cornSpawn;
    int cornCount = 720;
    int cornPerFrame = 2;
    std::string cornPool = "Corn1";

    bool going = false;
    int counter = 0;

    void Awake() override;
    void Update() override;
    // Begins pouring after f seconds; run by the ladle's GameLoop on itself.
    engine::Routine Refill(float f);

private:
    Zimra::Tech::GlobalPoolManager* pool = nullptr;
};

} // namespace Popcorn
