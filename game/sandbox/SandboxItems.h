#pragma once
// The sandbox's item kinds.
#include "zimra/idlearcade/Item.h"

namespace Popcorn::Sandbox {

// A bag of popcorn, what the shelf holds and the carrier takes to the desk.
class CarryBag : public Zimra::Tech::Item {
public:
    Type ItemType() const override { return Type::CarryBag; }
};

} // namespace Popcorn::Sandbox
