#pragma once
// Scenes: a build list of named scenes, each built by a registered function.
//
// LoadScene called during a frame takes effect at the end of that frame (after
// deferred destroys); called outside a frame it loads at once. A Single load
// destroys every object not kept by DontDestroyOnLoad, builds the new scene,
// runs Awake/OnEnable of everything built (by ExecutionOrder), then sends
// SceneLoaded; Start follows at the next frame. LoadSceneAsync reports progress
// 0..0.9 over a few frames, then loads at a frame end and reports 1.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

class GameObject;

enum class LoadSceneMode { Single, Additive };

class Scene {
public:
    const std::string& Name() const { return m_Name; }
    int BuildIndex() const { return m_BuildIndex; }
    bool IsLoaded() const { return m_Loaded; }
    int Handle() const { return m_Handle; }
    const std::vector<GameObject*>& RootGameObjects() const { return m_Roots; }

private:
    friend class Engine;
    friend class SceneManager;
    friend class GameObject;
    friend class Transform;
    std::string m_Name;
    int m_BuildIndex = -1;
    int m_Handle = 0;
    bool m_Loaded = true;
    std::vector<GameObject*> m_Roots;
};

class AsyncOperation {
public:
    float Progress() const { return m_Progress; }
    bool IsDone() const { return m_Done; }
    // When false, the load waits at 0.9 until it is set again.
    bool allowSceneActivation = true;
    Event<AsyncOperation&> Completed;

private:
    friend class Engine;
    friend class SceneManager;
    float m_Progress = 0;
    bool m_Done = false;
    int m_FramesLeft = 0;
    int m_Frames = 0;
    int m_BuildIndex = -1;
    LoadSceneMode m_Mode = LoadSceneMode::Single;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    // Appends to the build list; the position is the build index.
    static int AddToBuildList(std::string name, Builder build);
    static void ClearBuildList();
    static int BuildListSize();
    static int BuildIndexOf(std::string_view name);  // -1 when absent

    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static void UnloadScene(std::string_view name);
    // Moves a root object (and its subtree) into scene; a child is detached first.
    static void MoveGameObjectToScene(GameObject* object, Scene* scene);

    static Scene* GetActiveScene();
    static Scene* GetSceneByName(std::string_view name);
    static std::vector<Scene*> LoadedScenes();  // persistent scene last
    static Scene* PersistentScene();

    static Event<Scene&, LoadSceneMode>& SceneLoaded();
    static Event<Scene&>& SceneUnloaded();
};

} // namespace engine
