// The SDL input backend, fed hand-made SDL events: no window needed.
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/input/SdlInput.h"
#include "engine/platform/SdlLibrary.h"
#include "engine/host/WindowApp.h"

using namespace engine;

namespace {

// Both callbacks write to one list, so a test can check their order relative to each other and
// that none came twice.
struct FocusProbe : Component {
    std::vector<std::string> seen;
    void OnApplicationFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
    void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
};

// Events go in through Handle, and tests then run a frame before reading Input. The viewport's 2:1
// ratio of pixels to points makes a missed conversion show up in every mouse check.
struct SdlEvents : ::testing::Test {
    Engine engine;
    HeadlessDriver driver{engine, 1.0f / 60.0f};
    SdlInput input;

    SdlEvents() {
        // A high-DPI window: 360 x 640 points, 720 x 1280 pixels.
        Screen::SetSize(720, 1280);
        input.SetViewport(360, 640, 720, 1280);
    }
    // SDL_Event is a union, so only the member that belongs to the type is filled in. The button
    // is ignored for motion, and `which` lets a test pose as the mouse SDL makes up from touches.
    SdlInput::Result Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.which = which;
        } else {
            e.button.x = x;
            e.button.y = y;
            e.button.button = button;
            e.button.which = which;
        }
        return input.Handle(e);
    }
    // SDL gives touch positions as fractions of the window, 0 to 1 from the top left, not in
    // points as for the mouse. Any device but SDL_MOUSE_TOUCHID counts as a real touch.
    SdlInput::Result Touch(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 1) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = device;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return input.Handle(e);
    }
    SdlInput::Result KeyEvent(Uint32 type, SDL_Keycode k, bool repeat = false) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = k;
        e.key.repeat = repeat;
        return input.Handle(e);
    }
};

TEST_F(SdlEvents, MouseIsFingerZeroInPixelsFromTheBottomLeft) {
    Mouse(SDL_MOUSEMOTION, 10, 20);
    driver.Frame();
    // Points (10, 20) become pixels (20, 40), and y is then measured from the bottom: 1280 - 40 =
    // 1240.
    EXPECT_EQ(Input::MousePosition(), Vector2(20, 1280 - 40));
    EXPECT_FALSE(Input::GetMouseButton(0));

    Mouse(SDL_MOUSEBUTTONDOWN, 100, 600);
    driver.Frame();
    ASSERT_NE(Input::GetFinger(0), nullptr);
    EXPECT_EQ(Input::GetFinger(0)->screenPosition, Vector2(200, 80));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    Mouse(SDL_MOUSEMOTION, 110, 590);
    driver.Frame();
    // The finger went from (200, 80) to (220, 100): ten points right and ten up. SDL's y fell from
    // 600 to 590, yet the delta is positive because the engine's y grows upwards.
    EXPECT_EQ(Input::GetFinger(0)->ScreenDelta(), Vector2(20, 20));
    EXPECT_EQ(Input::GetFinger(0)->ScaledDelta(), Vector2(20, 20));  // 720 wide: scale 1
    // A release and a press in the same frame must both be seen. The right button reports its
    // press but makes no finger, so the finger list ends up empty.
    Mouse(SDL_MOUSEBUTTONUP, 110, 590);
    Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT);
    driver.Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_TRUE(Input::Fingers().empty());
}

TEST_F(SdlEvents, TouchesKeepTheirIdsFirstTouchIsTheprimaryPointer) {
    std::vector<int> downs;
    Input::OnFingerDown().Add([&](const Finger& f) { downs.push_back(f.index); });
    Touch(SDL_FINGERDOWN, 77, 0.5f, 0.25f);
    Touch(SDL_FINGERDOWN, 78, 0.1f, 0.9f);
    driver.Frame();
    EXPECT_EQ(downs, (std::vector<int>{0, 1}));
    // x is 0.5 * 720 = 360, and y is (1 - 0.25) * 1280 = 960 after the flip.
    EXPECT_EQ(Input::GetFinger(0)->screenPosition, Vector2(360, 960));
    EXPECT_TRUE(Input::GetMouseButton(0));  // finger 0 is the primary pointer

    // The first touch lifts while the second moves in the same frame, so a backend that renumbered
    // its touches would now report finger 78 as 0.
    Touch(SDL_FINGERUP, 77, 0.5f, 0.25f);
    Touch(SDL_FINGERMOTION, 78, 0.2f, 0.9f);
    driver.Frame();
    EXPECT_EQ(Input::GetFinger(0), nullptr);
    ASSERT_NE(Input::GetFinger(1), nullptr);  // the second touch keeps its id
    EXPECT_NEAR(Input::GetFinger(1)->screenPosition.x, 144.0f, 1e-3f);
    Touch(SDL_FINGERDOWN, 79, 0.5f, 0.5f);  // a new touch takes the free id 0
    driver.Frame();
    EXPECT_EQ(downs.back(), 0);
    // The look-up takes the touch device and SDL's finger id. Finger 78 still answers 1 after 79
    // has taken over the freed 0.
    EXPECT_EQ(input.FingerIdOf(1, 78), 1);

    // While a touch is finger 0, the mouse neither moves nor presses it.
    Vector2 at = Input::GetFinger(0)->screenPosition;
    EXPECT_EQ(Mouse(SDL_MOUSEMOTION, 1, 1), SdlInput::Result::Ignored);
    EXPECT_EQ(Mouse(SDL_MOUSEBUTTONDOWN, 1, 1), SdlInput::Result::Ignored);
    driver.Frame();
    // The result was Ignored at once, but queued input would only show after a frame, so the
    // position is checked again here.
    EXPECT_EQ(Input::GetFinger(0)->screenPosition, at);
}

TEST_F(SdlEvents, SyntheticEventsAndKeyRepeatsArriveNever) {
    // SDL can turn a touch into mouse events and a mouse into touch events. Taking both would
    // press twice for one tap, so the copies are told apart by their special ids and dropped.
    EXPECT_EQ(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), SdlInput::Result::Ignored);
    EXPECT_EQ(Mouse(SDL_MOUSEMOTION, 10, 10, 0, SDL_TOUCH_MOUSEID), SdlInput::Result::Ignored);
    EXPECT_EQ(Touch(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID), SdlInput::Result::Ignored);
    driver.Frame();
    EXPECT_TRUE(Input::Fingers().empty());
    EXPECT_EQ(KeyEvent(SDL_KEYDOWN, SDLK_d), SdlInput::Result::Handled);
    EXPECT_EQ(KeyEvent(SDL_KEYDOWN, SDLK_d, true), SdlInput::Result::Ignored);
    driver.Frame();
    // The repeat is dropped without disturbing the real press before it, which still counts as a
    // key down in this frame.
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::D));
}

TEST_F(SdlEvents, KeysMapToEngineCodes) {
    const std::pair<SDL_Keycode, KeyCode> table[] = {
        {SDLK_a, KeyCode::A},           {SDLK_z, KeyCode::Z},           {SDLK_0, KeyCode::Alpha0},
        {SDLK_9, KeyCode::Alpha9},      {SDLK_SPACE, KeyCode::Space},   {SDLK_RETURN, KeyCode::Return},
        {SDLK_ESCAPE, KeyCode::Escape}, {SDLK_AC_BACK, KeyCode::Escape}, {SDLK_BACKQUOTE, KeyCode::BackQuote},
        {SDLK_LEFT, KeyCode::LeftArrow}, {SDLK_RSHIFT, KeyCode::RightShift}, {SDLK_F1, KeyCode::F1},
        {SDLK_F12, KeyCode::F12},       {SDLK_CAPSLOCK, KeyCode::None},
    };
    // Caps Lock is in the table to show that an unmapped key gives None, and the back key of a
    // phone shares Escape. The key's name in the message tells which row failed.
    for (auto [sdl, key] : table) EXPECT_EQ(SdlInput::TranslateKey(sdl), key) << Sdl().GetKeyName(sdl);
}

TEST_F(SdlEvents, FocusLossReleasesEverythingAndTellsTheGame) {
    auto* probe = GameObject::Create("Probe")->AddComponent<FocusProbe>();
    Touch(SDL_FINGERDOWN, 5, 0.5f, 0.5f);
    KeyEvent(SDL_KEYDOWN, SDLK_SPACE);
    driver.Frame();
    // One event object serves the rest of the test; only the fields that change are set again
    // before each Handle.
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    input.Handle(e);
    // Input learns of the lifted finger and key on the next frame. The key must come up through
    // GetKeyUp, so game code waiting for a release is not left with a held key.
    driver.Frame();
    EXPECT_TRUE(Input::Fingers().empty());
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_EQ(input.ActiveTouchCount(), 0u);
    // The lifted touch is gone: its late events are dropped.
    EXPECT_EQ(Touch(SDL_FINGERUP, 5, 0.5f, 0.5f), SdlInput::Result::Ignored);
    e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    input.Handle(e);

    // A phone sends the app away and back.
    Touch(SDL_FINGERDOWN, 6, 0.5f, 0.5f);
    driver.Frame();
    // Going to the background lifts touches just as losing focus does, though no window event
    // comes with it.
    e.type = SDL_APP_WILLENTERBACKGROUND;
    input.Handle(e);
    driver.Frame();
    EXPECT_TRUE(Input::Fingers().empty());
    e.type = SDL_APP_DIDENTERFOREGROUND;
    input.Handle(e);
    // No frame runs after the last Handle, so the callbacks are made inside it. The phone's round
    // trip adds only pause and resume, with no second blur or focus.
    EXPECT_EQ(probe->seen, (std::vector<std::string>{"blur", "focus", "pause", "resume"}));
    // Quit comes back as a result of its own, which leaves ending the program to the caller.
    e.type = SDL_QUIT;
    EXPECT_EQ(input.Handle(e), SdlInput::Result::Quit);
}

TEST(WindowSize, PortraitDefaultShrinksToFitKeepingItsShape) {
    struct Case {
        int w, h, areaW, areaH, wantW, wantH;
    } cases[] = {
        {720, 1280, 1920, 1080, 607, 1080},  // a landscape desktop
        {720, 1280, 720, 1280, 720, 1280},   // exactly fits
        {720, 1280, 3840, 2160, 720, 1280},  // room to spare: unchanged
        {720, 1280, 0, 0, 720, 1280},        // unknown display
    };
    for (const Case& c : cases) {
        int w = c.w, h = c.h;
        // The size is changed in place, hence the copies above. On the desktop the height limits:
        // 720 * 1080 / 1280 = 607.5, cut to 607. A window that fits is never enlarged, and an area
        // of 0 x 0 leaves the size alone.
        WindowApp::FitToArea(w, h, c.areaW, c.areaH);
        EXPECT_EQ(w, c.wantW) << c.areaW << "x" << c.areaH;
        EXPECT_EQ(h, c.wantH) << c.areaW << "x" << c.areaH;
    }
}

} // namespace
