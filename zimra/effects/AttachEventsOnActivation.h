#pragma once
// AttachEventsOnActivation: an authored placeholder; its every-frame step is
// deliberately empty.
#include "engine/core/Component.h"

namespace Zimra::Tech {

class AttachEventsOnActivation : public engine::Component {
public:
    void Update() override {}
};

} // namespace Zimra::Tech
