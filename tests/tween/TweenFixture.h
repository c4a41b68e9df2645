/*
 * Runs each tween test on a live engine stepped by hand, so a frame count stands for an exact
 * tween time: 25 frames are 0.5 s.
 */
#pragma once
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Core.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace tweentest {

// A fresh engine per test, frames of 0.02 s.
struct TweenTest : ::testing::Test {
    engine::Engine engine;
    // Declared after engine because members are built in this order and the driver needs an
    // existing engine.
    engine::HeadlessDriver driver{engine, 0.02f};

    engine::Transform* MakeTransform(const char* name = "T", engine::Vector3 at = {0, 0, 0}) {
        auto* t = engine::GameObject::Create(name)->GetTransform();
        t->SetPosition(at);
        return t;
    }
};

inline void ExpectNear(const engine::Vector3& a, const engine::Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

} // namespace tweentest
