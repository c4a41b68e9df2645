#pragma once
// Input model: primary pointer, keys and fingers.
//
// Backends (the SDL window, scripted tests, the headless driver) queue raw
// events with InputFeed; the engine applies them at the start of the next
// frame, before anything else runs, so a whole frame sees one consistent
// state. Screen positions are in pixels with the origin at the bottom left.
// Finger 0 is the mouse (or the first touch) and is also the primary pointer.
//
// Fingers: OnFingerDown / OnFingerUpdate (every frame for every finger that is
// down, including the frame it went down) / OnFingerUp are delivered in that
// input phase. Scaled deltas are resolution independent: pixels multiplied by
// REFERENCE_SIZE / min(screen width, screen height), so the same gesture gives
// the same numbers on any phone (REFERENCE_SIZE = 720, a portrait phone's width).
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine {

enum class KeyCode : uint16_t {
    None = 0,
    A = 'a', B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0 = '0', Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Space = ' ', Return = '\r', Escape = 27, Backspace = 8, Tab = '\t', BackQuote = '`',
    UpArrow = 256, DownArrow, LeftArrow, RightArrow,
    LeftShift, RightShift, LeftControl, RightControl,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count
};

struct Finger {
    int index = -1;              // stable for the life of one touch
    bool isDown = false;
    bool startedOverGui = false;
    bool isOverGui = false;
    float age = 0;               // unscaled seconds since down
    Vector2 startScreenPosition{0};
    Vector2 lastScreenPosition{0};  // at the previous frame
    Vector2 screenPosition{0};

    Vector2 ScreenDelta() const { return screenPosition - lastScreenPosition; }
    Vector2 SwipeScreenDelta() const { return screenPosition - startScreenPosition; }
    Vector2 ScaledDelta() const;
    Vector2 SwipeScaledDelta() const;
};

enum class PointerPhase : uint8_t { Down, Move, Up };

class InputState;

class Input {
public:
    static constexpr float REFERENCE_SIZE = 720.0f;
    static constexpr int MAX_FINGERS = 10;

    // Primary pointer (button 0 = finger 0; 1 and 2 are mouse buttons).
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 MousePosition();

    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    // Fingers currently down, in the order they went down.
    static std::vector<const Finger*> Fingers();
    static const Finger* GetFinger(int index);
    static Event<const Finger&>& OnFingerDown();
    static Event<const Finger&>& OnFingerUpdate();
    static Event<const Finger&>& OnFingerUp();

    // The UI sets this so fingers and clicks know when they are over a control.
    static void SetOverGuiTest(std::function<bool(Vector2)> test);
    static bool IsPointerOverGui(Vector2 screenPosition);
    static float ScaleFactor();
};

// Raw events for the next frame.
class InputFeed {
public:
    static void Pointer(int fingerId, PointerPhase phase, Vector2 screenPosition);
    static void MouseButton(int button, bool down, Vector2 screenPosition);
    static void Key(KeyCode key, bool down);
    // Releases every finger, button and key (focus lost).
    static void ReleaseAll();
};

class InputState {
public:
    void BeginFrame(float unscaledDt);
    void ReleaseAll();

    struct Raw {
        enum Kind : uint8_t { POINTER, BUTTON, KEY, RELEASE_ALL } kind;
        PointerPhase phase;
        bool down;
        int id;
        Vector2 pos;
    };
    std::vector<Raw> queue;

    std::array<bool, 3> button{}, buttonDown{}, buttonUp{};
    Vector2 mousePosition{0};
    std::array<bool, size_t(KeyCode::Count)> key{}, keyDown{}, keyUp{};
    std::array<Finger, Input::MAX_FINGERS> fingers{};
    std::vector<int> order;  // slots of fingers down, in down order
    std::vector<int> pendingUp;
    std::function<bool(Vector2)> overGui;
    Event<const Finger&> onDown, onUpdate, onUp;
};

} // namespace engine
