#pragma once
// Appreciation3DUI: a marker for the 3D appreciation object; no behaviour.
#include "engine/core/Component.h"

namespace Zimra::Tech {

class Appreciation3DUI : public engine::Component {};

} // namespace Zimra::Tech
