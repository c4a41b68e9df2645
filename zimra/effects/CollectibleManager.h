#pragma once
// CollectibleManager: a marker for scene objects that hold collectibles.
#include "engine/core/Component.h"

namespace Zimra::Tech {

class CollectibleManager : public engine::Component {};

} // namespace Zimra::Tech
