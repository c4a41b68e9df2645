/*
 * Turns SDL events into InputFeed calls and engine notifications, with Handle as the way in.
 * Positions pass through the sizes given to SetViewport, so these must follow the window. The
 * touch list and the left button flag together decide who holds finger 0, and ReleaseEverything
 * clears both along with the engine's own input state.
 */
#include "engine/input/SdlInput.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/platform/SdlLibrary.h"

namespace engine {

void SdlInput::ConfigureHints() {
    Sdl().SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    Sdl().SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

// Letters, digits and function keys are mapped by offset, so SDLK_c becomes KeyCode::A + 2. This
// relies on KeyCode listing each of the three groups without gaps and in SDL's order. Other keys
// need a case here, or they come out as None and Handle drops them.
KeyCode SdlInput::TranslateKey(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return KeyCode(uint16_t(KeyCode::A) + uint16_t(k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return KeyCode(uint16_t(KeyCode::Alpha0) + uint16_t(k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return KeyCode(uint16_t(KeyCode::F1) + uint16_t(k - SDLK_F1));
    switch (k) {
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyCode::Escape;  // Android's back key
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_BACKQUOTE: return KeyCode::BackQuote;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    default: return KeyCode::None;
    }
}

// Sizes are raised to at least 1 so that PointToScreen cannot divide by zero.
void SdlInput::SetViewport(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight) {
    m_WindowWidth = std::max(1, windowWidth);
    m_WindowHeight = std::max(1, windowHeight);
    m_DrawableWidth = std::max(1, drawableWidth);
    m_DrawableHeight = std::max(1, drawableHeight);
}

// With a 720 x 1280 window and a 1440 x 2560 drawable, the point (100, 200) becomes (200, 2560 -
// 400) = (200, 2160).
Vector2 SdlInput::PointToScreen(float x, float y) const {
    float sx = float(m_DrawableWidth) / float(m_WindowWidth), sy = float(m_DrawableHeight) / float(m_WindowHeight);
    return {x * sx, float(m_DrawableHeight) - y * sy};
}

// Fractions need only the drawable size: (0.25, 0.25) on 720 x 1280 pixels is (180, 960).
Vector2 SdlInput::NormalizedToScreen(float x, float y) const {
    return {x * float(m_DrawableWidth), (1.0f - y) * float(m_DrawableHeight)};
}

// The held left button counts as finger 0, so a touch beside it starts at 1. With touches on 0 and
// 2 the answer is 1. The search ends because only finitely many ids are taken.
int SdlInput::FreeId() const {
    for (int id = 0;; ++id) {
        bool used = (id == 0 && m_MouseDown) ||
                    std::any_of(m_Touches.begin(), m_Touches.end(), [id](const Touch& t) { return t.id == id; });
        if (!used) return id;
    }
}

// Device and finger must both match, so equal finger ids on two devices stay apart.
int SdlInput::FingerIdOf(SDL_TouchID device, SDL_FingerID finger) const {
    for (const Touch& t : m_Touches)
        if (t.device == device && t.finger == finger) return t.id;
    return -1;
}

// The local records go too. Otherwise the old ids would stay taken, and late up events would be
// passed on for input the engine has already let go.
void SdlInput::ReleaseEverything() {
    m_Touches.clear();
    m_MouseDown = false;
    InputFeed::ReleaseAll();
}

// Ignored means nothing was passed on. Quit is only reported; acting on it is left to the caller.
SdlInput::Result SdlInput::Handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING: return Result::Quit;

    // Phones send the app to the background and back.
    case SDL_APP_WILLENTERBACKGROUND:
        // Released here because the matching up events may not arrive while the app is away.
        ReleaseEverything();
        Engine::Get().SendApplicationPause(true);
        return Result::Handled;
    case SDL_APP_DIDENTERFOREGROUND:
        Engine::Get().SendApplicationPause(false);
        return Result::Handled;

    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            ReleaseEverything();
            Engine::Get().SendApplicationFocus(false);
            return Result::Handled;
        }
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
            Engine::Get().SendApplicationFocus(true);
            return Result::Handled;
        }
        // Size changes are picked up by WindowApp::RunFrame, which calls SetViewport through
        // SyncSize.
        return Result::Ignored;

    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID) return Result::Ignored;
        const bool down = e.type == SDL_MOUSEBUTTONDOWN;
        Vector2 p = PointToScreen(float(e.button.x), float(e.button.y));
        if (e.button.button == SDL_BUTTON_LEFT) {
            // Drops a release whose press was refused below or already cleared by
            // ReleaseEverything, as well as a repeated press.
            if (down == m_MouseDown) return Result::Ignored;
            // A touch already holds finger 0: the mouse waits its turn.
            if (down && std::any_of(m_Touches.begin(), m_Touches.end(), [](const Touch& t) { return t.id == 0; }))
                return Result::Ignored;
            m_MouseDown = down;
            InputFeed::MouseButton(0, down, p);
            return Result::Handled;
        }
        if (e.button.button == SDL_BUTTON_RIGHT || e.button.button == SDL_BUTTON_MIDDLE) {
            // These buttons share no finger with touches, so they need no held state here.
            InputFeed::MouseButton(e.button.button == SDL_BUTTON_RIGHT ? 1 : 2, down, p);
            return Result::Handled;
        }
        return Result::Ignored;
    }
    case SDL_MOUSEMOTION: {
        if (e.motion.which == SDL_TOUCH_MOUSEID) return Result::Ignored;
        // While a touch is finger 0, hovering must not move it.
        if (!m_MouseDown && std::any_of(m_Touches.begin(), m_Touches.end(), [](const Touch& t) { return t.id == 0; }))
            return Result::Ignored;
        InputFeed::Pointer(0, PointerPhase::Move, PointToScreen(float(e.motion.x), float(e.motion.y)));
        return Result::Handled;
    }

    case SDL_FINGERDOWN: {
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return Result::Ignored;
        // A second down for a live touch would give one finger two ids.
        if (FingerIdOf(e.tfinger.touchId, e.tfinger.fingerId) >= 0) return Result::Ignored;
        // A refused touch gets no id, so its later motion and up events are ignored as well.
        if (int(m_Touches.size()) >= Input::MAX_FINGERS) return Result::Ignored;
        int id = FreeId();
        m_Touches.push_back({e.tfinger.touchId, e.tfinger.fingerId, id});
        InputFeed::Pointer(id, PointerPhase::Down, NormalizedToScreen(e.tfinger.x, e.tfinger.y));
        return Result::Handled;
    }
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return Result::Ignored;
        int id = FingerIdOf(e.tfinger.touchId, e.tfinger.fingerId);
        if (id < 0) return Result::Ignored;
        const bool up = e.type == SDL_FINGERUP;
        // The up goes out under the touch's id before the record is erased; only then can FreeId
        // hand that id out again.
        InputFeed::Pointer(id, up ? PointerPhase::Up : PointerPhase::Move, NormalizedToScreen(e.tfinger.x, e.tfinger.y));
        if (up)
            std::erase_if(m_Touches, [&](const Touch& t) {
                return t.device == e.tfinger.touchId && t.finger == e.tfinger.fingerId;
            });
        return Result::Handled;
    }

    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        if (e.key.repeat) return Result::Ignored;
        KeyCode k = TranslateKey(e.key.keysym.sym);
        if (k == KeyCode::None) return Result::Ignored;
        InputFeed::Key(k, e.type == SDL_KEYDOWN);
        return Result::Handled;
    }
    default: return Result::Ignored;
    }
}

} // namespace engine
