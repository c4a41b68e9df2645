#pragma once
// The game's scenes and start-up settings.
//
// Build list: 0 "Splash" (waits 0.5 s, then loads 1, or the scene asked
// for), 1 "Game" (the level scene: SDK root, ladle, conveyor, cameras, HUD
// and the four screens), then the other modes (see SceneList.cpp).
#include <string>
#include <vector>

namespace Popcorn::Content {

inline constexpr const char* SPLASH_SCENE = "Splash";
inline constexpr const char* GAME_SCENE = "Game";
inline constexpr const char* SHOP_SCENE = "ShopScene";
inline constexpr const char* SANDBOX_SCENE = "Sandbox";
inline constexpr const char* IDLE_ARCADE_SCENE = "IdleArcade";
inline constexpr const char* FORWARD_STACK_SCENE = "ForwardStack";
inline constexpr const char* RUNNER_SCENE = "Runner";
inline constexpr const char* DRAWING_BOARD_SCENE = "DrawingBoard";

// The names of the build list in order (available before RegisterGame).
std::vector<std::string> SceneNames();
// The scenes a player can open from the start screen's list of modes: all
// but the splash and the level scene.
std::vector<std::string> ModeSceneNames();

// Settings of a run, read when the Game scene is built (an engine service).
struct GameOptions {
    // Plays this level's configuration (1-based index into the level list)
    // through the level manager's override; 0 plays the saved level.
    int overrideLevel = 0;
    std::string levelList = "levels/level_list.json";
    // The scene the splash opens; empty: build index 1 (the level scene).
    std::string startScene;
};

// Templates, layers, materials and the build list; call once per engine.
void RegisterGame();

} // namespace Popcorn::Content
