#pragma once
// Runs the engine without a window at a fixed frame length, so a run is
// reproducible from its seed and its input. Pointer helpers queue input for
// the next frame.
#include <functional>

#include "engine/core/Engine.h"

namespace engine {

class HeadlessDriver {
public:
    explicit HeadlessDriver(Engine& engine, float frameSeconds = 1.0f / 60.0f);

    void Frame();
    void Frames(int count);
    void Seconds(float seconds);
    // Runs until pred holds (checked after each frame); false when maxFrames ran out.
    bool Until(const std::function<bool()>& pred, int maxFrames);

    void Press(Vector2 screenPosition, int finger = 0);
    void Move(Vector2 screenPosition, int finger = 0);
    void Release(int finger = 0);
    void Key(KeyCode key, bool down);

    float FrameSeconds() const { return m_Frame; }

private:
    Engine& m_Engine;
    float m_Frame;
    Vector2 m_Last[Input::MAX_FINGERS]{};
};

} // namespace engine
