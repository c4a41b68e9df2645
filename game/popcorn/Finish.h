#pragma once
// The finish line: reaching it wins the level; it switches on its celebration.
#include "engine/core/Core.h"

namespace Popcorn {

class Finish : public engine::Component {
public:
    engine::Ref<engine::GameObject> particles;
    void Done();
};

} // namespace Popcorn
