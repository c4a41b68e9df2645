/*
 * Checks the easing curves against a table of reference values, both through direct calls to
 * Easing::Evaluate and through running tweens. The table holds one row per ease in the order of
 * the enum, and the first test secures that order. The second test plays all rows at once on a
 * headless engine and compares them at three moments. The last one covers the optional shape
 * parameters and progress outside the normal range.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "TweenFixture.h"
#include "engine/tween/Ease.h"

using namespace engine;

namespace {

// One reference curve. For InQuad, at[1] is 0.25 squared, 0.0625, and at[2] is 0.5 squared, 0.25.
struct EaseRow {
    Ease ease;
    std::array<float, 4> at;  // t = 0, 0.25, 0.5, 1
};

// Reference values from the usual easing formulas (default overshoot
// 1.70158, elastic periods 0.3 / 0.45; flashes: 2).
const std::vector<EaseRow> TABLE = {
    {Ease::Linear, {0.0f, 0.250000f, 0.500000f, 1.0f}},
    {Ease::InSine, {0.0f, 0.076120f, 0.292893f, 1.0f}},
    {Ease::OutSine, {0.0f, 0.382683f, 0.707107f, 1.0f}},
    {Ease::InOutSine, {0.0f, 0.146447f, 0.500000f, 1.0f}},
    {Ease::InQuad, {0.0f, 0.062500f, 0.250000f, 1.0f}},
    {Ease::OutQuad, {0.0f, 0.437500f, 0.750000f, 1.0f}},
    {Ease::InOutQuad, {0.0f, 0.125000f, 0.500000f, 1.0f}},
    {Ease::InCubic, {0.0f, 0.015625f, 0.125000f, 1.0f}},
    {Ease::OutCubic, {0.0f, 0.578125f, 0.875000f, 1.0f}},
    {Ease::InOutCubic, {0.0f, 0.062500f, 0.500000f, 1.0f}},
    {Ease::InQuart, {0.0f, 0.003906f, 0.062500f, 1.0f}},
    {Ease::OutQuart, {0.0f, 0.683594f, 0.937500f, 1.0f}},
    {Ease::InOutQuart, {0.0f, 0.031250f, 0.500000f, 1.0f}},
    {Ease::InQuint, {0.0f, 0.000977f, 0.031250f, 1.0f}},
    {Ease::OutQuint, {0.0f, 0.762695f, 0.968750f, 1.0f}},
    {Ease::InOutQuint, {0.0f, 0.015625f, 0.500000f, 1.0f}},
    {Ease::InExpo, {0.0f, 0.005524f, 0.031250f, 1.0f}},
    {Ease::OutExpo, {0.0f, 0.823223f, 0.968750f, 1.0f}},
    {Ease::InOutExpo, {0.0f, 0.015625f, 0.500000f, 1.0f}},
    {Ease::InCirc, {0.0f, 0.031754f, 0.133975f, 1.0f}},
    {Ease::OutCirc, {0.0f, 0.661438f, 0.866025f, 1.0f}},
    {Ease::InOutCirc, {0.0f, 0.066987f, 0.500000f, 1.0f}},
    {Ease::InElastic, {0.0f, -0.005524f, -0.052884f, 1.0f}},
    {Ease::OutElastic, {0.0f, 0.700844f, 0.978366f, 1.0f}},
    {Ease::InOutElastic, {0.0f, 0.025797f, 0.500000f, 1.0f}},
    {Ease::InBack, {0.0f, -0.064137f, -0.087698f, 1.0f}},
    {Ease::OutBack, {0.0f, 0.817410f, 1.087697f, 1.0f}},
    {Ease::InOutBack, {0.0f, -0.099682f, 0.500000f, 1.0f}},
    {Ease::InBounce, {0.0f, 0.027344f, 0.234375f, 1.0f}},
    {Ease::OutBounce, {0.0f, 0.472656f, 0.765625f, 1.0f}},
    {Ease::InOutBounce, {0.0f, 0.117188f, 0.500000f, 1.0f}},
    {Ease::Flash, {0.0f, 0.750000f, 0.500000f, 1.0f}},
    {Ease::InFlash, {0.0f, 0.187500f, 0.750000f, 1.0f}},
    {Ease::OutFlash, {0.0f, 0.687500f, 0.250000f, 1.0f}},
    {Ease::InOutFlash, {0.0f, 0.375000f, 0.500000f, 1.0f}},
};

// A new ease needs a row at its enum position, or the size or order check fails. Each name must
// also parse back to the same ease.
TEST(Ease, TableCoversEveryKindAndNamesRoundTrip) {
    ASSERT_EQ(TABLE.size(), size_t(Ease::Count));
    for (size_t i = 0; i < TABLE.size(); ++i) {
        EXPECT_EQ(TABLE[i].ease, Ease(i));
        EXPECT_EQ(Easing::Parse(Easing::Name(Ease(i))), Ease(i));
    }
    // A name that merely begins like a known one (OutQuad) must not match.
    EXPECT_FALSE(Easing::Parse("OutQuadratic").has_value());
}

// Each kind drives a value tween 0 -> 1 over 1 s in frames of 0.05 s; the
// value after 5, 10 and 20 frames is the ease at 0.25, 0.5 and 1.
TEST(Ease, ValueTweensFollowEachKindAtSamplePoints) {
    Engine engine;
    HeadlessDriver driver(engine, 0.05f);
    // -100 lies far from every table value, so a tween that never calls its setter fails the
    // comparison.
    std::vector<float> values(TABLE.size(), -100.0f);
    for (size_t i = 0; i < TABLE.size(); ++i) {
        // The start is checked directly, because the first sample below is taken only after 5
        // frames.
        EXPECT_NEAR(Easing::Evaluate(TABLE[i].ease, 0.0f), 0.0f, 1e-6f) << Easing::Name(TABLE[i].ease);
        // The setter keeps its own copy of i but refers to values, which must therefore keep its
        // size and outlive the tweens.
        Tween::Value(0.0f, 1.0f, 1.0f, [&values, i](float v) { values[i] = v; }).SetEase(TABLE[i].ease);
    }
    // Frame counts from the start of the test; the loop runs only the difference to the last
    // sample: 5, 5 and 10 frames.
    const int frames[] = {5, 10, 20};
    int done = 0;
    for (int sample = 0; sample < 3; ++sample) {
        driver.Frames(frames[sample] - done);
        done = frames[sample];
        for (size_t i = 0; i < TABLE.size(); ++i)
            EXPECT_NEAR(values[i], TABLE[i].at[size_t(sample + 1)], 1e-4f)
                << Easing::Name(TABLE[i].ease) << " at frame " << done;
    }
    // 20 frames of 0.05 s are the full second, so every tween has finished and left the active
    // list.
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

// The third argument of Evaluate is the overshoot for Back, the number of flashes for Flash and
// the amplitude for Elastic. With overshoot 0, OutBack at 0.5 is 1 - 0.5^3 = 0.875.
TEST(Ease, ParametersShapeBackElasticAndFlash) {
    // No overshoot: OutBack becomes a cubic ease-out.
    EXPECT_NEAR(Easing::Evaluate(Ease::OutBack, 0.5f, 0.0f), 0.875f, 1e-6f);
    // Three flashes: up, down, up, down, up over five equal parts.
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 0.2f, 3.0f), 1.0f, 1e-5f);
    // 0.4 is the end of the second of five parts, where the curve is back down at 0.
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 0.4f, 3.0f), 0.0f, 1e-5f);
    // A larger elastic amplitude swings further.
    EXPECT_GT(std::fabs(Easing::Evaluate(Ease::OutElastic, 0.1f, 3.0f) - 1.0f),
              std::fabs(Easing::Evaluate(Ease::OutElastic, 0.1f, 1.0f) - 1.0f));
    // Progress outside 0..1 is clamped.
    EXPECT_EQ(Easing::Evaluate(Ease::InQuad, 2.0f), 1.0f);
    // The lower bound: unclamped, squaring -1 would give 1 rather than 0.
    EXPECT_EQ(Easing::Evaluate(Ease::InQuad, -1.0f), 0.0f);
}

} // namespace
