#pragma once
// Plays the drawing board through the pointer, as a finger would: for each
// puzzle it draws the puzzle's botStroke (skilled) or nothing (idle), presses
// DROP and, once solved, NEXT. Call Feed() once before each engine frame;
// works in a window and headless alike.
#include <cstddef>

#include "engine/core/Math.h"

namespace Popcorn::Drawing {

class DrawingBot {
public:
    enum class Style { Idle, Skilled };
    // Frames between two stroke points (a slow, steady finger).
    static constexpr int FRAMES_PER_POINT = 2;

    // autoNext: press NEXT after a solved puzzle and play the next one.
    explicit DrawingBot(Style style, bool autoNext = true) : m_Style(style), m_AutoNext(autoNext) {}
    void Feed();
    // Puzzles the bot has moved on from after solving them.
    int Solved() const { return m_Solved; }

private:
    enum class Phase { Wait, Stroke, Drop, Watch, Next };
    bool ClickButton(const char* name);

    Style m_Style;
    bool m_AutoNext;
    Phase m_Phase = Phase::Wait;
    int m_Wait = 10;
    size_t m_Point = 0;
    int m_PointFrames = 0;
    int m_Solved = 0;
    int m_ClickFrames = 0;
    engine::Vector2 m_ClickAt{0};
};

} // namespace Popcorn::Drawing
