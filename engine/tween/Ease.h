#pragma once
// Easing curves: progress 0..1 in, eased progress out (0 at 0, 1 at 1; the
// Back and Elastic kinds overshoot in between).
//
// Every tween built without SetEase uses DEFAULT_EASE (OutQuad). A
// sequence's own timeline is linear unless it is given an ease; the tweens
// inside it keep their own.
//
// Parameters, as in the usual easing formulas:
//  - overshootOrAmplitude: Back's overshoot (1.70158 gives about 10 %), and
//    Elastic's amplitude (below 1 counts as 1); for the Flash kinds, the
//    number of flashes (rounded, at least 1; the default gives 2).
//  - period: Elastic's period (0 picks 0.3, or 0.45 for InOutElastic).
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

namespace engine {

enum class Ease : uint8_t {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    // Blink between start and end a number of times, ending at the end value;
    // In/Out/InOut make the flashes speed up, slow down, or both.
    Flash, InFlash, OutFlash, InOutFlash,
    Count
};

inline constexpr Ease DEFAULT_EASE = Ease::OutQuad;
inline constexpr float DEFAULT_OVERSHOOT = 1.70158f;
inline constexpr float DEFAULT_PERIOD = 0.0f;

// Names of the kinds, read by configuration assets (see engine/assets/AssetArchive.h).
constexpr auto EnumNames(Ease) {
    using P = std::pair<Ease, std::string_view>;
    return std::array{
        P{Ease::Linear, "Linear"},
        P{Ease::InSine, "InSine"},
        P{Ease::OutSine, "OutSine"},
        P{Ease::InOutSine, "InOutSine"},
        P{Ease::InQuad, "InQuad"},
        P{Ease::OutQuad, "OutQuad"},
        P{Ease::InOutQuad, "InOutQuad"},
        P{Ease::InCubic, "InCubic"},
        P{Ease::OutCubic, "OutCubic"},
        P{Ease::InOutCubic, "InOutCubic"},
        P{Ease::InQuart, "InQuart"},
        P{Ease::OutQuart, "OutQuart"},
        P{Ease::InOutQuart, "InOutQuart"},
        P{Ease::InQuint, "InQuint"},
        P{Ease::OutQuint, "OutQuint"},
        P{Ease::InOutQuint, "InOutQuint"},
        P{Ease::InExpo, "InExpo"},
        P{Ease::OutExpo, "OutExpo"},
        P{Ease::InOutExpo, "InOutExpo"},
        P{Ease::InCirc, "InCirc"},
        P{Ease::OutCirc, "OutCirc"},
        P{Ease::InOutCirc, "InOutCirc"},
        P{Ease::InElastic, "InElastic"},
        P{Ease::OutElastic, "OutElastic"},
        P{Ease::InOutElastic, "InOutElastic"},
        P{Ease::InBack, "InBack"},
        P{Ease::OutBack, "OutBack"},
        P{Ease::InOutBack, "InOutBack"},
        P{Ease::InBounce, "InBounce"},
        P{Ease::OutBounce, "OutBounce"},
        P{Ease::InOutBounce, "InOutBounce"},
        P{Ease::Flash, "Flash"},
        P{Ease::InFlash, "InFlash"},
        P{Ease::OutFlash, "OutFlash"},
        P{Ease::InOutFlash, "InOutFlash"},
    };
}

namespace Easing {

// Eased progress for t in 0..1 (t outside is clamped).
float Evaluate(Ease ease, float t, float overshootOrAmplitude = DEFAULT_OVERSHOOT, float period = DEFAULT_PERIOD);

// "OutBack" and back; for configuration assets and logs.
std::string_view Name(Ease ease);
std::optional<Ease> Parse(std::string_view name);

} // namespace Easing

} // namespace engine
