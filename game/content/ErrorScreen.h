#pragma once
// What the window shows when the game cannot be played (a scene or level that
// could not be built, a save file that cannot be read): the error, in words,
// on a plain screen, until the player closes the window.
#include <string>

namespace Popcorn::Content {

inline constexpr const char* ERROR_SCENE = "Error";

// Adds the "Error" scene to the build list (once) and loads it with this text.
void ShowErrorScreen(const std::string& message);

} // namespace Popcorn::Content
