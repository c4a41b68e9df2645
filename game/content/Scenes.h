#pragma once
// The game's scenes and start-up settings.
//
// Build list: 0 "Splash" (waits 0.5 s, then loads 1), 1 "Game" (the level
// scene: SDK root, ladle, conveyor, cameras, HUD and the four screens).
#include <string>

namespace Popcorn::Content {

inline constexpr const char* SPLASH_SCENE = "Splash";
inline constexpr const char* GAME_SCENE = "Game";

// Settings of a run, read when the Game scene is built (an engine service).
struct GameOptions {
    // Plays this level's configuration (1-based index into the level list)
    // through the level manager's override; 0 plays the saved level.
    int overrideLevel = 0;
    std::string levelList = "levels/level_list.json";
};

// Templates, layers, materials and the build list; call once per engine.
void RegisterGame();

} // namespace Popcorn::Content
