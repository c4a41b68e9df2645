#pragma once
// The result screen's multiplier meter: a dial, a needle and four zone labels,
// laid out from the meter's own sweep angle (see MultiplierMeter.h), so the
// needle drawn over a label is the zone that lights and pays.
#include "engine/core/Core.h"

namespace Popcorn {
class MultiplierMeter;
}

namespace Popcorn::Content {

inline constexpr float METER_LABEL_RADIUS = 225.0f;  // reference pixels from the dial centre
inline constexpr float METER_NEEDLE_LENGTH = 190.0f;

// The meter under `parent`, its dial centre at the parent's point `centre`
// (anchored at the parent's middle).
MultiplierMeter* BuildMeter(engine::Transform* parent, engine::Vector2 centre);

} // namespace Popcorn::Content
