#pragma once
// Engine: the running world and its frame loop. One instance at a time (a
// documented singleton): the program, each test and each simulator run create
// one; the static facades (Time, Input, Random, SceneManager, Prefabs,
// LayerMask, Screen) read the current one.
//
// One frame, Tick(realDeltaSeconds): time advances (deltaTime = min(real,
// maximumDeltaTime) * timeScale), then the systems run in the order of the
// table in engine/core/SystemOrder.h: input, platform pump, pointer picking,
// UI events, starts, the fixed steps (FixedUpdate, physics, contact delivery;
// while the accumulator holds fixedDeltaTime), Update, routines, navigation,
// tweens, LateUpdate, cameras, UI layout, render, destroys (repeated while
// callbacks destroy more, at most 16 passes; then a pending scene load).
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/SystemOrder.h"
#include "engine/core/Time.h"

namespace engine {

class GameObject;
class Component;
class Transform;

// The older names of hook rows: FrameStart, FixedStep (the physics row),
// AfterUpdate (tweens), AfterLateUpdate (cameras), Render, FrameEnd.
enum class EnginePhase { FrameStart, FixedStep, AfterUpdate, AfterLateUpdate, Render, FrameEnd, Count };

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Get();
    static Engine* TryGet();

    void Tick(float realDeltaSeconds);
    bool InFrame() const { return m_InFrame; }

    // Strict mode rethrows exceptions from callbacks (tests); it starts on
    // when the environment variable POPCORN_STRICT is 1.
    void SetStrict(bool strict) { m_Strict = strict; }
    bool IsStrict() const { return m_Strict; }

    // An error the program cannot play past: a scene or a level that could
    // not be built, a save file that cannot be read. It is logged; the first
    // one is kept for the host, which shows it and exits non-zero.
    void ReportFatalError(const std::string& message);
    const std::string& FatalError() const { return m_FatalError; }

    // Systems plug into the frame at a row of SYSTEM_ORDER (lower order
    // first within the row); dt is the frame's delta time, or the fixed step's
    // in the fixed-step rows.
    int AddHook(EngineSystem row, std::function<void(float dt)> fn, int order = 0);
    int AddHook(EnginePhase phase, std::function<void(float dt)> fn, int order = 0);
    void RemoveHook(int id);

    // Application notifications to every awoken component.
    void SendApplicationFocus(bool hasFocus);
    void SendApplicationPause(bool paused);
    void SendApplicationQuit();
    Event<bool>& ApplicationFocusChanged() { return m_FocusChanged; }
    Event<>& ApplicationQuitting() { return m_Quitting; }

    // Runs f, reporting an exception with the component's class and path.
    template <class F>
    void SafeCall(Component* c, const char* callback, F&& f) {
        try {
            f();
        } catch (...) {
            ReportException(c, callback);
        }
    }
    // Logs the exception in flight; rethrows it in strict mode.
    void ReportException(const Component* c, const char* callback);

    // Per-engine systems (physics world, tweens, UI, renderer, ...): created on
    // first use, destroyed with the engine after every object, newest first.
    template <class T>
    T& Service() {
        if (T* found = FindService<T>()) return *found;
        auto owned = std::make_shared<T>();
        T* raw = owned.get();
        m_Services.push_back({std::type_index(typeid(T)), std::move(owned)});
        return *raw;
    }
    template <class T>
    T* FindService() const {
        for (auto& s : m_Services)
            if (s.type == std::type_index(typeid(T))) return static_cast<T*>(s.ptr.get());
        return nullptr;
    }

    // Raised when an object's layer changes or it gains contact callbacks:
    // systems that copy those per object (physics' crowd) re-read them then.
    uint64_t ObjectSettingsVersion() const { return m_ObjectSettings; }
    void ObjectSettingsChanged() { ++m_ObjectSettings; }

    size_t ObjectCount() const { return m_Objects.size(); }
    size_t RoutineCount() const { return m_Routines.size(); }
    TimeState& TimeData() { return m_Time; }
    InputState& InputData() { return m_Input; }
    RandomSource& GetRandom() { return m_Random; }

    // Awake/OnEnable of components created inside the scope wait until it closes.
    class DeferAwakeScope {
    public:
        DeferAwakeScope();
        ~DeferAwakeScope() noexcept(false);
        DeferAwakeScope(const DeferAwakeScope&) = delete;
        DeferAwakeScope& operator=(const DeferAwakeScope&) = delete;
    };

    // --- used by the core's own classes ---
    GameObject* NewObject(std::string name, Transform* parent, std::unique_ptr<Transform> transform);
    void AttachComponent(GameObject* go, std::unique_ptr<Component> c, std::type_index type, int order,
                         uint8_t callbacks);
    void SetActive(GameObject* go, bool active);
    void SetEnabled(Component* c, bool enabled);
    void Reparent(Transform* child, Transform* parent, bool worldPositionStays);
    void QueueDestroy(GameObject* go, float delay);
    void QueueDestroy(Component* c);
    void DestroyNow(GameObject* go);
    void DestroyNow(Component* c);
    void MakePersistent(GameObject* go);
    void MoveToScene(GameObject* go, Scene* scene);
    void ForEachRootInLoadedScenes(const std::function<bool(GameObject*)>& fn) const;

    RoutineHandle StartRoutine(Component* owner, Routine routine);
    void StopRoutine(Component* owner, RoutineHandle handle);
    void StopAllRoutines(Component* owner);
    void SuspendCurrent(std::coroutine_handle<RoutinePromise> h);
    RoutineHandle StartChildRoutine(Routine::Handle child, Component* owner);

    void Invoke(Component* owner, std::string_view method, float delay, float repeat);
    void CancelInvoke(Component* owner, std::string_view method, bool all);
    bool IsInvoking(const Component* owner, std::string_view method) const;

    struct SceneSystem;
    SceneSystem& Scenes() { return *m_Scenes; }
    struct Registries;
    Registries& Regs() { return *m_Regs; }

    int screenWidth = 720, screenHeight = 1280;
    float screenDpi = 160.0f;

private:
    struct PhaseList {
        uint8_t flag;
        std::vector<Component*> items;
        std::vector<Component*> pending;
        bool dirty = false;
    };
    struct RoutineEntry {
        uint64_t id;
        Routine::Handle handle;
        Component* owner;
        bool running = false;
        bool stop = false;
    };
    struct InvokeEntry {
        Component* owner;
        std::string method;
        void (*call)(Component*);
        double due;
        float repeat;
        bool dead = false;
    };
    struct Hook {
        int id;
        int order;
        std::function<void(float)> fn;
    };
    struct DelayedDestroy {
        double due;
        std::shared_ptr<detail::Anchor> target;
    };

    template <class Call>
    void RunPhase(PhaseList& list, Call call, const char* name);
    void MergePending(PhaseList& list);
    void RunStarts();
    void RunHooks(EngineSystem row, float dt);
    void RunSystem(EngineSystem row, float dt);
    void StepRoutines();
    void StepInvokes();
    void ProcessDestroys();
    void CollectGarbage();
    void ResumeRoutine(size_t index);
    void FinishRoutine(RoutineEntry& e);
    void Activate(GameObject* go);
    void UpdateActivation(GameObject* root);
    void AwakeAndEnable(Component* c);
    void Enable(Component* c);
    void Disable(Component* c);
    void QueueStart(Component* c);
    void FlushAwake(std::vector<Component*>& list);
    void DetachFromScene(GameObject* go);
    void AttachToScene(GameObject* go, Scene* scene);
    void SetSceneRecursive(GameObject* go, Scene* scene);
    void DestroySubtree(GameObject* go, std::vector<GameObject*>& order);
    void KillComponent(Component* c);
    void ProcessSceneLoads();
    void DoLoadScene(int buildIndex, LoadSceneMode mode);

    friend class SceneManager;
    friend class DeferAwakeScope;

    static Engine* s_Current;

    TimeState m_Time;
    InputState m_Input;
    RandomSource m_Random;
    bool m_Strict = false;
    bool m_InFrame = false;
    std::string m_FatalError;

    std::vector<std::unique_ptr<GameObject>> m_Objects;
    std::vector<std::unique_ptr<GameObject>> m_DeadObjects;
    std::vector<std::unique_ptr<Component>> m_DeadComponents;

    PhaseList m_FixedUpdate{1, {}, {}};
    PhaseList m_Update{2, {}, {}};
    PhaseList m_LateUpdate{4, {}, {}};
    std::vector<Component*> m_PendingStart;
    std::vector<std::vector<Component*>> m_AwakeStack;
    std::unordered_map<std::type_index, uint32_t> m_ClassSeq;

    std::vector<GameObject*> m_DestroyQueue;
    std::vector<Component*> m_ComponentDestroyQueue;
    std::vector<DelayedDestroy> m_DelayedDestroys;

    std::vector<RoutineEntry> m_Routines;
    uint64_t m_NextRoutineId = 1;
    uint64_t m_ObjectSettings = 1;
    std::vector<InvokeEntry> m_Invokes;

    std::vector<Hook> m_Hooks[size_t(EngineSystem::Count)];
    int m_NextHookId = 1;

    Event<bool> m_FocusChanged;
    Event<> m_Quitting;

    struct ServiceSlot {
        std::type_index type;
        std::shared_ptr<void> ptr;
    };
    std::vector<ServiceSlot> m_Services;

    std::unique_ptr<SceneSystem> m_Scenes;
    std::unique_ptr<Registries> m_Regs;
};

} // namespace engine
