/*
 * Defines the canvas identifiers together with a compile-time table of their names and a test that
 * singles out the two end-of-game values.
 */
#pragma once
// The four full-screen canvases of the canvas flow.
#include <array>
#include <string_view>
#include <utility>

namespace Zimra::Tech {

enum class CanvasType { StartScreen = 0, GameScene = 1, GameOverSuccessScreen = 2, GameOverFailScreen = 3 };

// The argument is never read; its type alone selects this overload. A new enumerator needs a row
// here too.
constexpr auto EnumNames(CanvasType) {
    using P = std::pair<CanvasType, std::string_view>;
    return std::array{P{CanvasType::StartScreen, "StartScreen"}, P{CanvasType::GameScene, "GameScene"},
                      P{CanvasType::GameOverSuccessScreen, "GameOverSuccessScreen"},
                      P{CanvasType::GameOverFailScreen, "GameOverFailScreen"}};
}

constexpr bool IsGameOverType(CanvasType type) {
    return type == CanvasType::GameOverSuccessScreen || type == CanvasType::GameOverFailScreen;
}

} // namespace Zimra::Tech
