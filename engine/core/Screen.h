#pragma once
// Size of the drawable area in pixels, set by the window or the headless driver.
namespace engine {

class Screen {
public:
    // No display or GL drawable is wider or taller (sizes from outside are
    // refused beyond it).
    static constexpr int MAX_SIDE = 16384;

    static int Width();
    static int Height();
    static float Dpi();
    static void SetSize(int width, int height, float dpi = 160.0f);
};

} // namespace engine
