/*
 * Looks after the build list and the loaded scenes, and carries out loads and unloads. LoadScene
 * either queues a request or goes straight to DoLoadScene, while LoadSceneAsync adds an operation
 * to a separate queue; ProcessSceneLoads works through both, queued loads first. DoLoadScene is
 * where they meet: it drops the old scenes for a Single load, runs the builder and sends the
 * event. They all work on one SceneSystem held by the engine.
 */
#include <stdexcept>

#include "engine/core/EngineInternal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
Engine::SceneSystem& S() { return Engine::Get().Scenes(); }

// With duplicate names the lowest build index wins.
int IndexOf(std::string_view name) {
    auto& list = S().buildList;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].name == name) return int(i);
    return -1;
}

std::string Quoted(std::string_view name) {
    std::string q;
    q.reserve(name.size() + 2);
    q += '"';
    q += name;
    q += '"';
    return q;
}

// Also takes the -1 of a failed name lookup, so both kinds of caller get the same error.
bool CheckIndex(int buildIndex, std::string_view what) {
    if (buildIndex >= 0 && buildIndex < int(S().buildList.size())) return true;
    Log::Error("Scene " + std::string(what) + " is not in the build list (" + std::to_string(S().buildList.size()) +
               " scenes)");
    return false;
}
} // namespace

int SceneManager::AddToBuildList(std::string name, Builder build) {
    S().buildList.push_back({std::move(name), std::move(build)});
    return int(S().buildList.size()) - 1;
}
void SceneManager::ClearBuildList() { S().buildList.clear(); }
int SceneManager::BuildListSize() { return int(S().buildList.size()); }
int SceneManager::BuildIndexOf(std::string_view name) { return IndexOf(name); }

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    if (!CheckIndex(buildIndex, "with build index " + std::to_string(buildIndex))) return;
    Engine& e = Engine::Get();
    if (e.InFrame()) S().pending.push_back({buildIndex, mode});
    else e.DoLoadScene(buildIndex, mode);
}

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    int index = IndexOf(name);
    if (!CheckIndex(index, Quoted(name))) return;
    LoadScene(index, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    if (!CheckIndex(buildIndex, "with build index " + std::to_string(buildIndex))) {
        // A bad index still yields an operation, already done, so the caller gets no null; it is
        // never queued, so Completed does not fire.
        op->m_Done = true;
        return op;
    }
    op->m_BuildIndex = buildIndex;
    op->m_Mode = mode;
    op->m_Frames = op->m_FramesLeft = 3;
    S().async.push_back(op);
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    int index = IndexOf(name);
    if (index < 0) {
        CheckIndex(index, Quoted(name));
        auto op = std::make_shared<AsyncOperation>();
        op->m_Done = true;
        return op;
    }
    return LoadSceneAsync(index, mode);
}

void SceneManager::UnloadScene(std::string_view name) {
    auto& loaded = S().loaded;
    for (size_t i = 0; i < loaded.size(); ++i) {
        if (loaded[i]->Name() != name) continue;
        Scene* scene = loaded[i].get();
        // A copy, so that changes to the scene's root list during destruction cannot upset the
        // loop.
        auto roots = scene->RootGameObjects();
        for (GameObject* r : roots) DestroyImmediate(r);
        scene->m_Loaded = false;
        S().unloadedEvent.Invoke(*scene);
        // Keeps the scene alive past the erase until the function returns.
        std::unique_ptr<Scene> keep = std::move(loaded[i]);
        loaded.erase(loaded.begin() + std::ptrdiff_t(i));
        if (S().active == scene) S().active = loaded.empty() ? nullptr : loaded.front().get();
        // With no scene left to take over, an empty one is made so that there is still an active
        // scene.
        if (!S().active) {
            auto fresh = std::make_unique<Scene>();
            fresh->m_Name = "Untitled";
            fresh->m_Handle = S().nextHandle++;
            S().active = fresh.get();
            loaded.push_back(std::move(fresh));
        }
        return;
    }
}

void SceneManager::MoveGameObjectToScene(GameObject* object, Scene* scene) { Engine::Get().MoveToScene(object, scene); }

Scene* SceneManager::GetActiveScene() { return S().active; }
Scene* SceneManager::GetSceneByName(std::string_view name) {
    for (auto& s : S().loaded)
        if (s->Name() == name) return s.get();
    return nullptr;
}
std::vector<Scene*> SceneManager::LoadedScenes() {
    std::vector<Scene*> out;
    for (auto& s : S().loaded) out.push_back(s.get());
    out.push_back(S().persistent.get());
    return out;
}
Scene* SceneManager::PersistentScene() { return S().persistent.get(); }
Event<Scene&, LoadSceneMode>& SceneManager::SceneLoaded() { return S().loadedEvent; }
Event<Scene&>& SceneManager::SceneUnloaded() { return S().unloadedEvent; }

void Engine::DoLoadScene(int buildIndex, LoadSceneMode mode) {
    auto& s = *m_Scenes;
    // Copied because the builder may add to the build list and move its storage.
    const auto entry = s.buildList[size_t(buildIndex)];
    if (mode == LoadSceneMode::Single) {
        std::vector<std::unique_ptr<Scene>> old;
        // Emptied first, so destroy callbacks find no old scene in the loaded list; old keeps them
        // alive until the unloaded events have been sent.
        old.swap(s.loaded);
        for (auto& scene : old) {
            auto roots = scene->m_Roots;
            for (GameObject* r : roots) DestroyNow(r);
            scene->m_Loaded = false;
        }
        // Cleared so the new scene becomes active below; an Additive load keeps the current one.
        s.active = nullptr;
        for (auto& scene : old) s.unloadedEvent.Invoke(*scene);
    }
    auto owned = std::make_unique<Scene>();
    Scene* scene = owned.get();
    scene->m_Name = entry.name;
    scene->m_BuildIndex = buildIndex;
    scene->m_Handle = s.nextHandle++;
    s.loaded.push_back(std::move(owned));
    if (!s.active) s.active = scene;

    // Saved and restored because a builder can itself load a scene when outside a frame, nesting
    // this call.
    Scene* previousTarget = s.buildTarget;
    s.buildTarget = scene;
    try {
        // The scope ends before the target is restored and before SceneLoaded is sent, so deferred
        // Awakes come first.
        DeferAwakeScope scope;
        entry.build(*scene);
    } catch (...) {
        s.buildTarget = previousTarget;
        std::string message = "Building scene ";
        message += Quoted(entry.name);
        message += " failed: ";
        message += CurrentExceptionText();
        ReportFatalError(message);
        if (m_Strict) throw;
        return;
    }
    s.buildTarget = previousTarget;
    s.loadedEvent.Invoke(*scene, mode);
}

void Engine::ProcessSceneLoads() {
    auto& s = *m_Scenes;
    if (!s.pending.empty()) {
        // Moved out so that loads requested meanwhile go to a fresh list and wait for the next
        // call.
        auto pending = std::move(s.pending);
        s.pending.clear();
        for (auto& p : pending) DoLoadScene(p.buildIndex, p.mode);
    }
    if (!s.async.empty()) {
        auto ops = s.async;
        for (auto& op : ops) {
            if (op->m_FramesLeft > 0) {
                op->m_FramesLeft--;
                // With three frames this reads 0.3, 0.6, then 0.9, where it stays while
                // allowSceneActivation is false.
                op->m_Progress = 0.9f * float(op->m_Frames - op->m_FramesLeft) / float(op->m_Frames);
            }
            if (op->m_FramesLeft == 0 && op->allowSceneActivation) {
                // Removed before loading, so an exception from a strict build cannot make the load
                // run again; ops still holds the operation.
                std::erase(s.async, op);
                DoLoadScene(op->m_BuildIndex, op->m_Mode);
                op->m_Progress = 1.0f;
                op->m_Done = true;
                op->Completed.Invoke(*op);
            }
        }
    }
}

} // namespace engine
