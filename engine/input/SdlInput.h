#pragma once
// SDL events to the engine's input model (InputFeed) and application
// notifications.
//
//  - Mouse: the left button is finger 0 and the primary pointer; right and
//    middle are buttons 1 and 2; motion moves finger 0 (or just the pointer
//    position while no button is held).
//  - Touch: each SDL finger becomes an engine finger with an id that stays
//    the same for the life of the touch: the lowest id not in use, so the
//    first touch is 0, the primary pointer.
//  - Nothing arrives twice: call ConfigureHints() before SDL_Init so SDL
//    makes no mouse events from touches and no touches from the mouse, and
//    events SDL still marks as synthetic (SDL_TOUCH_MOUSEID,
//    SDL_MOUSE_TOUCHID) are dropped.
//  - Positions: SDL reports window points from the top left (touches as
//    0..1 of the window); the engine wants drawable pixels from the bottom
//    left, so points are scaled by drawable / window size (high-DPI) and Y
//    is flipped. Scaled finger deltas then follow the core's rule:
//    pixels * 720 / min(screen width, screen height).
//  - Keys: letters, digits, space, return, escape, backspace, tab, back
//    quote, arrows, shift, control and F1..F12; key repeats are dropped.
//  - Focus lost: every finger, button and key is released, then the engine
//    is told (SendApplicationFocus(false)); focus gained: told likewise.
//    Going to the background (phones) releases everything and pauses
//    (SendApplicationPause(true)); coming back resumes.
#include <SDL.h>

#include <vector>

#include "engine/core/Input.h"

namespace engine {

class SdlInput {
public:
    enum class Result { Ignored, Handled, Quit };

    // Before SDL_Init: no synthetic mouse/touch events.
    static void ConfigureHints();
    static KeyCode TranslateKey(SDL_Keycode key);

    // Window size in points and drawable size in pixels.
    void SetViewport(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);
    Result Handle(const SDL_Event& event);

    // Engine finger id of a live SDL touch, -1 if unknown.
    int FingerIdOf(SDL_TouchID device, SDL_FingerID finger) const;
    size_t ActiveTouchCount() const { return m_Touches.size(); }

private:
    struct Touch {
        SDL_TouchID device;
        SDL_FingerID finger;
        int id;
    };
    Vector2 PointToScreen(float x, float y) const;
    Vector2 NormalizedToScreen(float x, float y) const;
    int FreeId() const;
    void ReleaseEverything();

    std::vector<Touch> m_Touches;
    bool m_MouseDown = false;
    int m_WindowWidth = 720, m_WindowHeight = 1280;
    int m_DrawableWidth = 720, m_DrawableHeight = 1280;
};

} // namespace engine
