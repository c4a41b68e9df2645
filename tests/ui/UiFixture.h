/*
 * Gives each UI test its own engine, stepped by hand in 0.02 s frames, with a root canvas to hang
 * elements on. Input goes through the driver, and the gestures run a frame after each change so
 * that the UI sees it before the next one.
 */
#pragma once
// A headless engine with a 720 x 1280 screen and one screen-space canvas.
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/ui/Ui.h"

namespace uitest {

using namespace engine;
using namespace engine::ui;

struct UiFixture : ::testing::Test {
    Engine engine;
    HeadlessDriver driver{engine, 0.02f};
    Canvas* canvas = nullptr;
    RectTransform* root = nullptr;

    UiFixture() {
        Screen::SetSize(720, 1280);
        canvas = CreateCanvas("Canvas");
        root = canvas->GetRectTransform();
    }
    static RectTransform* RectOf(Component* c) { return static_cast<RectTransform*>(c->GetTransform()); }
    // Screen-pixel centre of an element.
    static Vector2 CentreOf(Component* c) {
        // Corners 0 and 2 are diagonal opposites, so their mean is the centre.
        auto corners = RectOf(c)->GetWorldCorners();
        return (Vector2(corners[0]) + Vector2(corners[2])) * 0.5f;
    }
    void Tap(Vector2 p) {
        driver.Press(p);
        driver.Frame();
        driver.Release();
        driver.Frame();
    }
    // Leaves the finger down at the end point, so the caller decides when to release it.
    void Drag(Vector2 from, Vector2 to, int steps = 5, int finger = 0) {
        driver.Press(from, finger);
        driver.Frame();
        for (int i = 1; i <= steps; ++i) {
            driver.Move(from + (to - from) * (float(i) / float(steps)), finger);
            driver.Frame();
        }
    }
};

inline void ExpectNear(Vector2 a, Vector2 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
}

} // namespace uitest
