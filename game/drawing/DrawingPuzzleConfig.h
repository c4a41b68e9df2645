#pragma once
// One drawing puzzle: kernels drop from `spawn` onto the board; the player's
// tubes must bring at least `required` of them into the bowl. Positions are
// on the board's plane (x right, y up, in metres). `botStroke` is the chute
// the simulator's bot draws. The list asset names the puzzles in order:
//
//     {"Puzzles": ["drawing/puzzle1.json", "drawing/puzzle2.json"]}
#include <string>
#include <vector>

#include "engine/assets/AssetArchive.h"
#include "engine/core/Math.h"
#include "zimra/levels/AssetRef.h"

namespace Popcorn::Drawing {

struct PuzzleWall {
    engine::Vector2 center{0};
    engine::Vector2 size{1, 0.3f};
    float angle = 0;  // degrees, about the board's normal
    void Describe(engine::AssetArchive& a);
};

struct DrawingPuzzleConfig {
    static constexpr int MAX_KERNELS = 200;
    static constexpr size_t MAX_POINTS = 512;

    std::string title;
    int kernels = 8;
    int required = 5;
    float dropInterval = 0.3f;  // seconds between two kernels
    int coins = 10;             // paid once when solved
    engine::Vector2 spawn{0, 5};
    engine::Vector2 bowl{0, -5};
    float bowlWidth = 2.4f;
    std::vector<PuzzleWall> walls;
    std::vector<engine::Vector2> botStroke;

    void Describe(engine::AssetArchive& a);
};

struct DrawingPuzzleList {
    std::vector<Zimra::Tech::AssetRef<DrawingPuzzleConfig>> Puzzles;
    void Describe(engine::AssetArchive& a);
};

} // namespace Popcorn::Drawing
