#pragma once
// Size of the drawable area in pixels, set by the window or the headless driver.
namespace engine {

class Screen {
public:
    static int Width();
    static int Height();
    static float Dpi();
    static void SetSize(int width, int height, float dpi = 160.0f);
};

} // namespace engine
