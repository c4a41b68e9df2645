#pragma once
// WindowApp: the desktop (and Android-capable) host of an engine: an SDL2
// window with an OpenGL 3.3 core context and vsync, its events fed to the
// input model, and the frame loop on the real clock. Drawing happens inside
// each engine tick (the renderer's Render hook); the debug overlay, a
// screenshot and the buffer swap follow.
//
// Size: the requested size in points, or by default a 720 x 1280 portrait
// window scaled down to fit the display. High-DPI aware: the engine's Screen
// is the drawable size in pixels, so pictures are sharp on dense displays.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Input.h"

namespace engine {

class Engine;

struct WindowOptions {
    std::string title = "Popcorn";
    int width = 0;   // points; 0: the portrait default fitted to the display
    int height = 0;
    bool vsync = true;
    int frames = 0;  // stop after this many frames; 0: until the window closes
    std::filesystem::path screenshot;  // PNG of the last frame, when set
    KeyCode overlayKey = KeyCode::F3;  // shows / hides the debug overlay
    bool showOverlay = false;          // shown from the start
};

class WindowApp {
public:
    static constexpr int DEFAULT_WIDTH = 720;
    static constexpr int DEFAULT_HEIGHT = 1280;

    WindowApp(Engine& engine, WindowOptions options);
    ~WindowApp();
    WindowApp(const WindowApp&) = delete;
    WindowApp& operator=(const WindowApp&) = delete;

    // Opens the window; false with the reason when there is no display or
    // no OpenGL 3.3 (the caller can run headless instead).
    bool Open(std::string& error);
    // Runs until the window closes or the frame count is reached. Returns 0,
    // or 1 when the screenshot could not be written.
    int Run();
    // One frame: events, the engine tick (which draws) and the overlay;
    // Present() then shows it. False once the window was asked to close.
    bool RunFrame(float dt);
    void Present();
    void RequestQuit();
    bool QuitRequested() const;
    // Looks for a quit request (the window closed, or SIGTERM / SIGINT, which
    // SDL turns into a quit event) without running a frame: for loops that
    // tick the engine undrawn. Other events stay queued for RunFrame.
    bool PollQuit();

    // The GL driver, for logs ("llvmpipe ... / 4.5 (Core Profile) Mesa ...").
    std::string RendererDescription() const;

    // Fits a width x height window into the available area, keeping its
    // shape; sizes that fit stay as they are.
    static void FitToArea(int& width, int& height, int areaWidth, int areaHeight);

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

} // namespace engine
