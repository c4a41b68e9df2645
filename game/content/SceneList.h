#pragma once
// The build list as one table, and the scene builders it names. A new scene
// adds its builder's declaration here and one row to SceneTable().
#include <span>

#include "engine/core/Scene.h"

namespace Popcorn::Content {

struct SceneEntry {
    const char* name;
    void (*build)(engine::Scene&);
};

// In build-list order: index 0 is the splash, 1 the level scene.
std::span<const SceneEntry> SceneTable();

void BuildSplash(engine::Scene&);
void BuildGame(engine::Scene&);
void BuildShop(engine::Scene&);  // ShopScene.cpp
void BuildSandbox(engine::Scene&);
void BuildIdleArcade(engine::Scene&);  // IdleArcadeScene.cpp
void BuildForwardStack(engine::Scene&);
void BuildRunner(engine::Scene&);
void BuildDrawingBoard(engine::Scene&);

// The persistent SDK root with the game's managers. Every scene builds it;
// when one already lives from an earlier scene, the new one removes itself.
void BuildSdkRoot();

} // namespace Popcorn::Content
