/*
 * Hosts an engine in an SDL window with an OpenGL context. Open builds everything in dependency
 * order (SDL, video, window, context, backend, overlay), and Close undoes it from whatever point
 * was reached. Run then repeats RunFrame, which drains the events, ticks the engine and draws the
 * overlay, and Present, which swaps the buffers. The quit flag in Impl is shared by RequestQuit,
 * PollQuit and the event loop; once set it is not cleared, and RunFrame stops returning true.
 */
#include "engine/host/WindowApp.h"

#include <algorithm>
#include <cstdlib>
#include <chrono>
#include <cmath>
#include <string_view>

#include "engine/assets/AssetError.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/input/SdlInput.h"
#include "engine/host/DebugOverlay.h"
#include "engine/platform/SdlLibrary.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/ui/UiSystem.h"

namespace engine {

// A null window means not open: RunFrame, Present and Run test for it, and Close sets it back to
// null.
struct WindowApp::Impl {
    Engine& engine;
    WindowOptions options;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    // Set only once InitSubSystem has succeeded, so that Close balances it with exactly one
    // QuitSubSystem.
    bool videoStarted = false;
    bool quit = false;
    SdlInput input;
    std::unique_ptr<gl::GlRenderBackend> backend;
    std::unique_ptr<DebugOverlay> overlay;

    Impl(Engine& e, WindowOptions o) : engine(e), options(std::move(o)) {}

    // Needed after opening and after each size change: mouse positions are scaled by the ratio of
    // the two sizes, so a stale one would put clicks in the wrong place.
    void SyncSize() {
        int ww = 0, wh = 0, dw = 0, dh = 0;
        Sdl().GetWindowSize(window, &ww, &wh);
        Sdl().GL_GetDrawableSize(window, &dw, &dh);
        input.SetViewport(ww, wh, dw, dh);
        // Kept when the display is unknown or reports no usable DPI.
        float dpi = 160.0f;
        float ddpi = 0;
        int display = Sdl().GetWindowDisplayIndex(window);
        // The reported value is scaled by pixels per point: 110 with a 1440 pixel drawable in a
        // 720 point window gives 220.
        if (display >= 0 && Sdl().GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 && ddpi > 0)
            dpi = ddpi * float(dw) / float(std::max(1, ww));
        Screen::SetSize(dw, dh, dpi);
    }

    // Runs from the destructor and from the failures in Open after video has started. The renderer
    // lets go of the backend first, then overlay and backend are destroyed while their GL context
    // still exists, then context, window and video go. Handles are nulled, so a second call does
    // nothing.
    void Close() {
        // The engine may already be gone when the window closes last.
        if (backend && Engine::TryGet()) Renderer::Get().SetBackend(nullptr);
        overlay.reset();
        backend.reset();
        if (context) Sdl().GL_DeleteContext(context);
        if (window) Sdl().DestroyWindow(window);
        if (videoStarted) Sdl().QuitSubSystem(SDL_INIT_VIDEO);
        context = nullptr;
        window = nullptr;
        videoStarted = false;
    }
};

WindowApp::WindowApp(Engine& engine, WindowOptions options) : m_Impl(std::make_unique<Impl>(engine, std::move(options))) {}

WindowApp::~WindowApp() { m_Impl->Close(); }

// Both sides get the smaller of the two ratios, rounded down so the result stays inside the area.
// 720 x 1280 in 1920 x 1040 has ratios 2.67 and 0.8125, giving 585 x 1040. An empty area changes
// nothing, and a side does not shrink below 1.
void WindowApp::FitToArea(int& width, int& height, int areaWidth, int areaHeight) {
    if (areaWidth <= 0 || areaHeight <= 0 || (width <= areaWidth && height <= areaHeight)) return;
    double s = std::min(double(areaWidth) / width, double(areaHeight) / height);
    width = std::max(1, int(std::floor(width * s)));
    height = std::max(1, int(std::floor(height * s)));
}

bool WindowApp::Open(std::string& error) {
    Impl& m = *m_Impl;
    if (!OpenSdl(&error)) return false;
    SdlInput::ConfigureHints();
    if (Sdl().InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display: ") + Sdl().GetError();
        return false;
    }
    m.videoStarted = true;
    // SDL falls back to its invisible off-screen driver when no display is
    // reachable; that counts as no display unless it was asked for.
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (std::string_view(Sdl().GetCurrentVideoDriver()) == "offscreen" && !(asked && std::string_view(asked) == "offscreen")) {
        error = "no display (set SDL_VIDEODRIVER=offscreen to draw without one)";
        const char* display = std::getenv("DISPLAY");
        if (display && *display) {
            // Say why the X display named in DISPLAY did not serve.
            Sdl().VideoQuit();
            // Starting the x11 driver by name makes SDL give its own reason, which is read before
            // the next VideoQuit. If it does start, the general message above stands.
            if (Sdl().VideoInit("x11") != 0) error = std::string("cannot use DISPLAY ") + display + ": " + Sdl().GetError();
            Sdl().VideoQuit();
        }
        m.Close();
        return false;
    }

    int w = m.options.width, h = m.options.height;
    // One missing side replaces both. Only this default is fitted to the display; a requested size
    // is used as given.
    if (w <= 0 || h <= 0) {
        w = DEFAULT_WIDTH;
        h = DEFAULT_HEIGHT;
        SDL_Rect usable{};
        if (Sdl().GetDisplayUsableBounds(0, &usable) == 0) FitToArea(w, h, usable.w, usable.h);
    }

    // Attributes must be set before CreateWindow, since the window's pixel format is chosen there
    // and the context version when the context is created.
    Sdl().GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    Sdl().GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    Sdl().GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    Sdl().GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Sdl().GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Sdl().GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    m.window = Sdl().CreateWindow(m.options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!m.window) {
        error = std::string("cannot open a window: ") + Sdl().GetError();
        m.Close();
        return false;
    }
    m.context = Sdl().GL_CreateContext(m.window);
    if (!m.context) {
        error = std::string("no OpenGL 3.3 core context: ") + Sdl().GetError();
        m.Close();
        return false;
    }
    // The swap interval applies to the current context, and the backend's GL calls need one too.
    Sdl().GL_MakeCurrent(m.window, m.context);
    // -1 asks for adaptive vsync, where a late frame is swapped at once instead of waiting for the
    // next refresh. Drivers without it return an error and get plain vsync.
    if (m.options.vsync && Sdl().GL_SetSwapInterval(-1) != 0) Sdl().GL_SetSwapInterval(1);
    if (!m.options.vsync) Sdl().GL_SetSwapInterval(0);
    try {
        m.backend = std::make_unique<gl::GlRenderBackend>();
    } catch (const std::exception& ex) {
        // Copied before Close, so the caller gets the reason and no half-open window remains.
        error = ex.what();
        m.Close();
        return false;
    }
    m.overlay = std::make_unique<DebugOverlay>(m.window);
    if (m.options.showOverlay) m.overlay->Toggle();
    // Screen must hold the real size before the log line below reads it.
    m.SyncSize();
    Renderer::Get().SetBackend(m.backend.get());
    Log::Info(std::string("Video driver ") + Sdl().GetCurrentVideoDriver() + ", window " + std::to_string(Screen::Width()) + "x" + std::to_string(Screen::Height()) + " pixels, " +
              m.backend->Description());
    return true;
}

std::string WindowApp::RendererDescription() const { return m_Impl->backend ? m_Impl->backend->Description() : ""; }

// The frame in progress still finishes; the next RunFrame drains its events and returns false
// without ticking.
void WindowApp::RequestQuit() { m_Impl->quit = true; }

bool WindowApp::QuitRequested() const { return m_Impl->quit; }

bool WindowApp::PollQuit() {
    Sdl().PumpEvents();
    // HasEvent only looks, so the quit event stays queued and RunFrame meets it again, which just
    // sets the flag once more.
    if (Sdl().HasEvent(SDL_QUIT)) m_Impl->quit = true;
    return m_Impl->quit;
}

bool WindowApp::RunFrame(float dt) {
    Impl& m = *m_Impl;
    if (!m.window) return false;
    SDL_Event e;
    while (Sdl().PollEvent(&e)) {
        // The overlay does not consume events: the input model below gets the same ones, the
        // overlay key included.
        m.overlay->ProcessEvent(e);
        if (e.type == SDL_WINDOWEVENT &&
            (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED))
            m.SyncSize();
        if (e.type == SDL_KEYDOWN && !e.key.repeat && SdlInput::TranslateKey(e.key.keysym.sym) == m.options.overlayKey)
            m.overlay->Toggle();
        if (e.type == SDL_TEXTINPUT)
            if (ui::UiSystem* uis = ui::UiSystem::Find()) uis->FeedText(e.text.text);
        // The loop goes on after a quit, so events queued behind it are still delivered.
        if (m.input.Handle(e) == SdlInput::Result::Quit) m.quit = true;
    }
    if (m.quit) return false;
    // Typed text only while an input field has focus (phones show their keyboard then).
    if (ui::UiSystem* uis = ui::UiSystem::Find()) {
        bool wants = uis->WantsTextInput();
        // Compared with SDL's own state, so start and stop are called on a change and not in every
        // frame.
        if (wants != bool(Sdl().IsTextInputActive())) wants ? Sdl().StartTextInput() : Sdl().StopTextInput();
    }

    using Clock = std::chrono::steady_clock;
    auto tickStart = Clock::now();
    m.engine.Tick(dt);
    FrameTimes times;
    // Covers the tick alone: event handling, the overlay and the buffer swap are outside it.
    times.updateMs = std::chrono::duration<float, std::milli>(Clock::now() - tickStart).count();
    times.frameMs = dt * 1000.0f;
    m.overlay->Draw(times);
    return true;
}

void WindowApp::Present() {
    if (m_Impl->window) Sdl().GL_SwapWindow(m_Impl->window);
}

int WindowApp::Run() {
    Impl& m = *m_Impl;
    if (!m.window) return 1;
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    float dt = 1.0f / 60.0f;  // the first frame has no previous one
    int result = 0;
    for (int frame = 0; RunFrame(dt); ++frame) {
        // Frames count from 0, so with frames = 3 the last is frame 2. With frames = 0 there is no
        // last frame.
        const bool lastFrame = m.options.frames > 0 && frame + 1 >= m.options.frames;
        if (lastFrame && !m.options.screenshot.empty()) {
            try {
                // Must come before Present: the back buffer's contents are undefined after a swap.
                m.backend->ReadPixels().SavePng(m.options.screenshot);
                Log::Info("Screenshot saved to " + m.options.screenshot.string());
            } catch (const std::exception& ex) {
                Log::Error(std::string("Screenshot not saved: ") + ex.what());
                result = 1;
            }
        }
        Present();
        if (lastFrame) break;

        auto now = Clock::now();
        // Measured from one Present to the next, so waiting for vsync counts and no time is lost
        // between frames.
        dt = std::chrono::duration<float>(now - last).count();
        last = now;
    }
    m.engine.SendApplicationQuit();
    return result;
}

} // namespace engine
