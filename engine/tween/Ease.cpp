/*
 * Maps progress to an eased value for a chosen curve, and converts curves to names and back.
 * Evaluate clamps progress, then uses a formula in place or one of the helpers. Many out curves
 * are in curves mirrored about the centre, and in-out curves squeeze both into halves that meet at
 * 0.5. `o` serves as elastic amplitude, back overshoot or flash count, `p` is the elastic period,
 * and the other curves ignore both.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>

namespace engine::Easing {
namespace {

constexpr float PI = 3.14159265358979323846f;
constexpr float HALF_PI = PI * 0.5f;
constexpr float TWO_PI = PI * 2.0f;

float InPow(float t, int n) {
    float r = 1;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}
float OutPow(float t, int n) { return 1.0f - InPow(1.0f - t, n); }
float InOutPow(float t, int n) {
    // With n = 2, t = 0.25 gives 0.5 squared, halved: 0.125. Its mirror t = 0.75 gives 0.875.
    if (t < 0.5f) return InPow(2.0f * t, n) * 0.5f;
    return 1.0f - InPow(2.0f - 2.0f * t, n) * 0.5f;
}

float OutBounce(float t) {
    // Four parabolas that meet at height 1, since 7.5625 equals 2.75 squared. The later ones dip
    // to 0.75, 0.9375 and 0.984375, so each bounce is smaller.
    constexpr float N = 7.5625f, D = 2.75f;
    if (t < 1.0f / D) return N * t * t;
    if (t < 2.0f / D) {
        t -= 1.5f / D;
        return N * t * t + 0.75f;
    }
    if (t < 2.5f / D) {
        t -= 2.25f / D;
        return N * t * t + 0.9375f;
    }
    t -= 2.625f / D;
    return N * t * t + 0.984375f;
}

// Phase shift of the elastic sine for an amplitude a >= 1 and period p.
float ElasticShift(float& a, float p) {
    // Raises the caller's amplitude through the reference, as asin(1 / a) has no value below 1.
    // Callers must therefore run this before using `a`.
    if (a < 1.0f) {
        a = 1.0f;
        return p / 4.0f;
    }
    return p / TWO_PI * std::asin(1.0f / a);
}

float InElastic(float t, float a, float p) {
    // The ends are returned outright because the power factor never decays to zero, which would
    // leave a small offset.
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    if (p <= 0.0f) p = 0.3f;
    float s = ElasticShift(a, p);
    t -= 1.0f;
    return -(a * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * TWO_PI / p));
}
float OutElastic(float t, float a, float p) {
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    if (p <= 0.0f) p = 0.3f;
    float s = ElasticShift(a, p);
    return a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * TWO_PI / p) + 1.0f;
}
float InOutElastic(float t, float a, float p) {
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    if (p <= 0.0f) p = 0.45f;
    float s = ElasticShift(a, p);
    // Remaps progress to -1..1, so the swing grows up to the middle and decays after it.
    t = t * 2.0f - 1.0f;
    if (t < 0.0f) return -0.5f * (a * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * TWO_PI / p));
    return a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * TWO_PI / p) * 0.5f + 1.0f;
}

// Blinks: n rises and n - 1 falls over the (warped) progress u, so it ends at 1.
float Flash(float u, float count) {
    int n = std::max(1, int(std::lround(count)));
    // A count of 3 gives 5 segments: up, down, up, down, up. At u = 0.3, seg is 1.5, so k = 1 is a
    // fall and the result is 0.5.
    int segments = 2 * n - 1;
    float seg = u * float(segments);
    // Keeps u = 1 at the end of the last rise instead of starting another segment.
    int k = std::min(int(seg), segments - 1);
    float f = seg - float(k);
    return (k % 2 == 0) ? f : 1.0f - f;
}

} // namespace

float Evaluate(Ease ease, float t, float o, float p) {
    // Beyond this range the circular curves could take the square root of a negative number.
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0f - std::cos(t * HALF_PI);
        case Ease::OutSine: return std::sin(t * HALF_PI);
        case Ease::InOutSine: return -0.5f * (std::cos(PI * t) - 1.0f);
        case Ease::InQuad: return InPow(t, 2);
        case Ease::OutQuad: return OutPow(t, 2);
        case Ease::InOutQuad: return InOutPow(t, 2);
        case Ease::InCubic: return InPow(t, 3);
        case Ease::OutCubic: return OutPow(t, 3);
        case Ease::InOutCubic: return InOutPow(t, 3);
        case Ease::InQuart: return InPow(t, 4);
        case Ease::OutQuart: return OutPow(t, 4);
        case Ease::InOutQuart: return InOutPow(t, 4);
        case Ease::InQuint: return InPow(t, 5);
        case Ease::OutQuint: return OutPow(t, 5);
        case Ease::InOutQuint: return InOutPow(t, 5);
        case Ease::InExpo: return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
        case Ease::OutExpo: return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            if (t <= 0.0f || t >= 1.0f) return t;
            if (t < 0.5f) return 0.5f * std::pow(2.0f, 20.0f * t - 10.0f);
            return 1.0f - 0.5f * std::pow(2.0f, -20.0f * t + 10.0f);
        case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc: return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::InOutCirc:
            if (t < 0.5f) return 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * t * t));
            return 0.5f * (std::sqrt(1.0f - (2.0f * t - 2.0f) * (2.0f * t - 2.0f)) + 1.0f);
        case Ease::InElastic: return InElastic(t, o, p);
        case Ease::OutElastic: return OutElastic(t, o, p);
        case Ease::InOutElastic: return InOutElastic(t, o, p);
        // Dips below 0 first: with o = 1, t = 0.25 gives 0.0625 * (0.5 - 1) = -0.03125.
        case Ease::InBack: return t * t * ((o + 1.0f) * t - o);
        case Ease::OutBack: {
            float u = t - 1.0f;
            return u * u * ((o + 1.0f) * u + o) + 1.0f;
        }
        case Ease::InOutBack: {
            float s = o * 1.525f;
            float u = t * 2.0f;
            if (u < 1.0f) return 0.5f * (u * u * ((s + 1.0f) * u - s));
            u -= 2.0f;
            return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
        }
        case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce:
            if (t < 0.5f) return 0.5f * (1.0f - OutBounce(1.0f - 2.0f * t));
            return 0.5f * OutBounce(2.0f * t - 1.0f) + 0.5f;
        case Ease::Flash: return Flash(t, o);
        // Progress is warped before blinking, so the blinks start slow and quicken; OutFlash does
        // the reverse.
        case Ease::InFlash: return Flash(InPow(t, 2), o);
        case Ease::OutFlash: return Flash(OutPow(t, 2), o);
        case Ease::InOutFlash: return Flash(InOutPow(t, 2), o);
        case Ease::Count: break;
    }
    return t;
}

std::string_view Name(Ease ease) {
    for (auto& [e, n] : EnumNames(Ease{}))
        if (e == ease) return n;
    return "?";
}

std::optional<Ease> Parse(std::string_view name) {
    for (auto& [e, n] : EnumNames(Ease{}))
        if (n == name) return e;
    // An unknown name gives no value, leaving the fallback to the caller.
    return std::nullopt;
}

} // namespace engine::Easing
