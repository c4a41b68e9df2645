/*
 * Turns queued raw events into per-frame input state and finger callbacks. The InputFeed calls
 * append to a queue in the engine's InputState; BeginFrame drains it, then announces finger downs,
 * updates and ups in that order. The Input getters read the same state, so an event shows up there
 * once BeginFrame has applied it, not when it is fed. Fingers live in slots of a fixed array;
 * order and pendingUp hold slot numbers, which are separate from the finger ids that callers use.
 */
#include "engine/core/Input.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"

namespace engine {
namespace {
InputState& S() { return Engine::Get().InputData(); }
bool ValidKey(KeyCode k) { return k > KeyCode::None && k < KeyCode::Count; }
} // namespace

// The inner max avoids dividing by zero when the screen has no size. On a 1080 x 1920 screen the
// factor is 720 / 1080, so a 90 pixel drag scales to 60.
float Input::ScaleFactor() { return REFERENCE_SIZE / float(std::max(1, std::min(Screen::Width(), Screen::Height()))); }
Vector2 Finger::ScaledDelta() const { return ScreenDelta() * Input::ScaleFactor(); }
Vector2 Finger::SwipeScaledDelta() const { return SwipeScreenDelta() * Input::ScaleFactor(); }

bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < 3 && S().buttonDown[size_t(b)]; }
bool Input::GetMouseButton(int b) { return b >= 0 && b < 3 && S().button[size_t(b)]; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < 3 && S().buttonUp[size_t(b)]; }
Vector2 Input::MousePosition() { return S().mousePosition; }
bool Input::GetKeyDown(KeyCode k) { return ValidKey(k) && S().keyDown[size_t(k)]; }
bool Input::GetKey(KeyCode k) { return ValidKey(k) && S().key[size_t(k)]; }
bool Input::GetKeyUp(KeyCode k) { return ValidKey(k) && S().keyUp[size_t(k)]; }

// The pointers lead into the slot array, and a slot is reset when a new finger takes it, so
// remember a finger's index across frames rather than its pointer.
std::vector<const Finger*> Input::Fingers() {
    std::vector<const Finger*> out;
    for (int slot : S().order) out.push_back(&S().fingers[size_t(slot)]);
    return out;
}
const Finger* Input::GetFinger(int index) {
    for (auto& f : S().fingers)
        if (f.isDown && f.index == index) return &f;
    return nullptr;
}
Event<const Finger&>& Input::OnFingerDown() { return S().onDown; }
Event<const Finger&>& Input::OnFingerUpdate() { return S().onUpdate; }
Event<const Finger&>& Input::OnFingerUp() { return S().onUp; }
void Input::SetOverGuiTest(std::function<bool(Vector2)> test) { S().overGui = std::move(test); }
bool Input::IsPointerOverGui(Vector2 p) { return S().overGui && S().overGui(p); }

void InputFeed::Pointer(int id, PointerPhase phase, Vector2 pos) {
    S().queue.push_back({InputState::Raw::POINTER, phase, phase != PointerPhase::Up, id, pos});
}
void InputFeed::MouseButton(int button, bool down, Vector2 pos) {
    if (button == 0) {
        // Button 0 goes through finger 0, so a mouse click also produces finger events.
        Pointer(0, down ? PointerPhase::Down : PointerPhase::Up, pos);
        return;
    }
    S().queue.push_back({InputState::Raw::BUTTON, PointerPhase::Move, down, button, pos});
}
void InputFeed::Key(KeyCode key, bool down) {
    S().queue.push_back({InputState::Raw::KEY, PointerPhase::Move, down, int(key), {}});
}
void InputFeed::ReleaseAll() { S().queue.push_back({InputState::Raw::RELEASE_ALL, PointerPhase::Up, false, 0, {}}); }

void InputState::ReleaseAll() {
    // Fingers are only marked here and stay down until BeginFrame has sent their onUp; the search
    // keeps a finger that is already marked from being announced twice. Buttons and keys have no
    // callbacks, so they flip at once.
    for (auto& f : fingers)
        if (f.isDown && std::find(pendingUp.begin(), pendingUp.end(), int(&f - fingers.data())) == pendingUp.end())
            pendingUp.push_back(int(&f - fingers.data()));
    for (size_t b = 0; b < 3; ++b)
        if (button[b]) {
            button[b] = false;
            buttonUp[b] = true;
        }
    for (size_t k = 0; k < key.size(); ++k)
        if (key[k]) {
            key[k] = false;
            keyUp[k] = true;
        }
}

void InputState::BeginFrame(float dt) {
    // The down and up flags last a single frame; the held state in button and key carries over.
    buttonDown.fill(false);
    buttonUp.fill(false);
    keyDown.fill(false);
    keyUp.fill(false);
    for (int slot : order) {
        Finger& f = fingers[size_t(slot)];
        // Taken before the queue is applied, so the delta covers all moves of the frame: from 100,
        // moves to 104 and 110 give 10.
        f.lastScreenPosition = f.screenPosition;
        f.age += dt;
    }

    // Slots of fingers that went down this frame, to announce after the queue.
    int newDown[Input::MAX_FINGERS];
    int newDownCount = 0;
    for (const Raw& e : queue) {
        switch (e.kind) {
        case Raw::POINTER: {
            int slot = -1;
            for (size_t i = 0; i < fingers.size(); ++i)
                if (fingers[i].isDown && fingers[i].index == e.id) slot = int(i);
            if (e.id == 0) mousePosition = e.pos;
            if (e.phase == PointerPhase::Down) {
                if (slot >= 0) break;  // already down: a repeated event
                for (size_t i = 0; i < fingers.size(); ++i)
                    if (!fingers[i].isDown) {
                        slot = int(i);
                        break;
                    }
                if (slot < 0) break;  // more fingers than we track
                Finger& f = fingers[size_t(slot)];
                f = Finger{};
                f.index = e.id;
                f.isDown = true;
                f.startScreenPosition = f.lastScreenPosition = f.screenPosition = e.pos;
                f.startedOverGui = f.isOverGui = overGui && overGui(e.pos);
                order.push_back(slot);
                if (newDownCount < Input::MAX_FINGERS) newDown[newDownCount++] = slot;
                if (e.id == 0) {
                    button[0] = true;
                    buttonDown[0] = true;
                }
            } else if (slot >= 0) {
                fingers[size_t(slot)].screenPosition = e.pos;
                if (e.phase == PointerPhase::Up) {
                    // The finger keeps isDown until the end of the frame, so a tap whose Down and
                    // Up arrive together still gets onDown, onUpdate and onUp.
                    if (std::find(pendingUp.begin(), pendingUp.end(), slot) == pendingUp.end()) pendingUp.push_back(slot);
                    if (e.id == 0) {
                        button[0] = false;
                        buttonUp[0] = true;
                    }
                }
            }
            break;
        }
        case Raw::BUTTON:
            if (e.id > 0 && e.id < 3) {
                size_t b = size_t(e.id);
                // Flags only a change of state, so repeated down events for a held button do not
                // count as new presses.
                if (e.down && !button[b]) buttonDown[b] = true;
                if (!e.down && button[b]) buttonUp[b] = true;
                button[b] = e.down;
            }
            break;
        case Raw::KEY:
            if (e.id > 0 && e.id < int(KeyCode::Count)) {
                size_t k = size_t(e.id);
                if (e.down && !key[k]) keyDown[k] = true;
                if (!e.down && key[k]) keyUp[k] = true;
                key[k] = e.down;
            }
            break;
        case Raw::RELEASE_ALL: ReleaseAll(); break;
        }
    }
    // Emptied before the callbacks run, so an event fed by a handler waits for the next frame.
    queue.clear();

    for (int i = 0; i < newDownCount; ++i) onDown.Invoke(fingers[size_t(newDown[i])]);
    for (size_t i = 0; i < order.size(); ++i) {
        Finger& f = fingers[size_t(order[i])];
        f.isOverGui = overGui && overGui(f.screenPosition);
        onUpdate.Invoke(f);
    }
    for (int slot : pendingUp) {
        Finger& f = fingers[size_t(slot)];
        onUp.Invoke(f);
        // Cleared after onUp, so the handler still sees the finger as down; from here the slot is
        // free for another touch.
        f.isDown = false;
        std::erase(order, slot);
    }
    pendingUp.clear();
}

} // namespace engine
