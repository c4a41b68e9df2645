/*
 * Defines the two nested structs that Engine.h only forward-declares: one owns the scenes and
 * keeps the load requests still waiting, the other maps prefab names to their factories and holds
 * the layer names.
 */
#pragma once
// State of the engine shared by its own source files only.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Scene.h"

namespace engine {

struct Engine::SceneSystem {
    struct Entry {
        std::string name;
        SceneManager::Builder build;
    };
    struct PendingLoad {
        int buildIndex;
        LoadSceneMode mode;
    };
    std::vector<Entry> buildList;
    std::vector<std::unique_ptr<Scene>> loaded;  // in load order
    std::unique_ptr<Scene> persistent;
    Scene* active = nullptr;
    Scene* buildTarget = nullptr;  // scene being built, receives new roots
    int nextHandle = 1;
    Event<Scene&, LoadSceneMode> loadedEvent;
    Event<Scene&> unloadedEvent;
    std::vector<PendingLoad> pending;
    std::vector<std::shared_ptr<AsyncOperation>> async;
};

struct Engine::Registries {
    struct Template {
        Prefabs::Factory factory;
        Prefabs::TransformMaker makeTransform;
    };
    // The transparent std::less<> lets find take a string_view without building a std::string.
    std::map<std::string, Template, std::less<>> prefabs;
    // Six initializers are given, so indices 6 to 31 start as empty strings, like index 3.
    std::array<std::string, 32> layerNames{"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
};

} // namespace engine
