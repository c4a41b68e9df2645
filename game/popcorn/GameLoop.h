#pragma once
// The ladle's trigger: turns contacts with tagged station colliders into the
// corn master's debuff, finish, refill and collect, and tracks oil contact.
#include "engine/core/Core.h"

namespace Popcorn {

class CornMaster;

class GameLoop : public engine::Component {
public:
    engine::Ref<CornMaster> cornMaster;
    bool beingDipped = false;

    bool IsDipped() const { return beingDipped; }

    void Start() override;
    void OnTriggerEnter(engine::Collider& c) override;
    void OnTriggerExit(engine::Collider& c) override;
};

} // namespace Popcorn
