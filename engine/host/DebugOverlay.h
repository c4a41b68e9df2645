#pragma once
// Dear ImGui overlay over the game window, shown and hidden with a key:
// frame time, engine and draw time, physics time (the fixed-step hooks of
// the frame: the physics step and its contact callbacks), object, body and
// collider counts, draw calls, the active virtual camera, and every figure
// systems report through DebugStats (e.g. "screen" for the current screen).
#include <climits>
#include <memory>

#include <SDL.h>

namespace engine {

struct FrameTimes {
    float frameMs = 0;   // whole frame, real clock
    float updateMs = 0;  // engine tick including drawing
};

class DebugOverlay {
public:
    explicit DebugOverlay(SDL_Window* window);
    ~DebugOverlay();
    DebugOverlay(const DebugOverlay&) = delete;
    DebugOverlay& operator=(const DebugOverlay&) = delete;

    void ProcessEvent(const SDL_Event& event);
    void Toggle() { m_Visible = !m_Visible; }
    bool Visible() const { return m_Visible; }
    // Draws over the frame when visible.
    void Draw(const FrameTimes& times);

private:
    SDL_Window* m_Window;
    bool m_Visible = false;
    float m_SmoothedMs = 0;
    double m_PhysicsMs = 0, m_StepStart = 0;
    int m_Hooks[3] = {0, 0, 0};
};

} // namespace engine
