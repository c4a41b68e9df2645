/*
 * Turns scripted input and time into engine ticks. Pointer and key calls just queue events, which
 * take effect at the next Frame.
 */
#include "engine/core/HeadlessDriver.h"

#include <cmath>

namespace engine {

HeadlessDriver::HeadlessDriver(Engine& engine, float frameSeconds) : m_Engine(engine), m_Frame(frameSeconds) {}

void HeadlessDriver::Frame() { m_Engine.Tick(m_Frame); }

void HeadlessDriver::Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

// Rounds up to whole frames. The small slack keeps float error from adding one: 0.5 s at 1/60
// gives 30 frames, 0.51 s gives 31.
void HeadlessDriver::Seconds(float seconds) { Frames(int(std::ceil(seconds / m_Frame - 1e-4f))); }

bool HeadlessDriver::Until(const std::function<bool()>& pred, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        Frame();
        if (pred()) return true;
    }
    return false;
}

void HeadlessDriver::Press(Vector2 p, int finger) {
    m_Last[finger % Input::MAX_FINGERS] = p;
    InputFeed::Pointer(finger, PointerPhase::Down, p);
}
void HeadlessDriver::Move(Vector2 p, int finger) {
    m_Last[finger % Input::MAX_FINGERS] = p;
    InputFeed::Pointer(finger, PointerPhase::Move, p);
}
void HeadlessDriver::Release(int finger) {
    // Up takes no position from the caller, so it reuses the last one pressed or moved to.
    InputFeed::Pointer(finger, PointerPhase::Up, m_Last[finger % Input::MAX_FINGERS]);
}
void HeadlessDriver::Key(KeyCode key, bool down) { InputFeed::Key(key, down); }

} // namespace engine
