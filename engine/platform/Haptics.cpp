/*
 * Gives each haptic kind the name that DesktopHaptics writes to the log.
 */
#include "engine/platform/Haptics.h"

namespace engine {

std::string_view ToString(HapticKind kind) {
    // Without a default case, compilers can warn when a new kind has no name here. Values outside
    // the enum fall through to "Unknown".
    switch (kind) {
    case HapticKind::Selection: return "Selection";
    case HapticKind::Success: return "Success";
    case HapticKind::Warning: return "Warning";
    case HapticKind::Failure: return "Failure";
    case HapticKind::LightImpact: return "LightImpact";
    case HapticKind::MediumImpact: return "MediumImpact";
    case HapticKind::HeavyImpact: return "HeavyImpact";
    case HapticKind::RigidImpact: return "RigidImpact";
    case HapticKind::SoftImpact: return "SoftImpact";
    case HapticKind::None: return "None";
    }
    return "Unknown";
}

} // namespace engine
