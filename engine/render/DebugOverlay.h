#pragma once
// Dear ImGui overlay over the game window, shown and hidden with a key:
// frame time, engine and draw time, object count, draw calls, the active
// virtual camera, and every figure systems report through DebugStats
// (physics time, body count, current screen, ...).
#include <memory>

#include <SDL.h>

namespace engine {

struct FrameTimes {
    float frameMs = 0;   // whole frame, real clock
    float updateMs = 0;  // engine tick including drawing
};

class DebugOverlay {
public:
    DebugOverlay(SDL_Window* window, void* glContext);
    ~DebugOverlay();
    DebugOverlay(const DebugOverlay&) = delete;
    DebugOverlay& operator=(const DebugOverlay&) = delete;

    void ProcessEvent(const SDL_Event& event);
    void Toggle() { m_Visible = !m_Visible; }
    bool Visible() const { return m_Visible; }
    // Draws over the frame when visible.
    void Draw(const FrameTimes& times);

private:
    bool m_Visible = false;
    float m_SmoothedMs = 0;
};

} // namespace engine
