/*
 * Runs the frame and owns the game objects. Tick advances the clock and walks SYSTEM_ORDER,
 * repeating the fixed-step rows as often as the accumulated time asks; RunSystem hands each row to
 * starts, phase lists, routines, destroys or hooks. New components wait in pending lists until
 * their phase merges them. Destroyed ones are flagged and parked in the dead lists, and
 * CollectGarbage frees them after purging the lists that hold raw pointers to them, which is what
 * lets callbacks destroy things while a phase is being walked.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <stdexcept>

#include "engine/core/EngineInternal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Invoke.h"
#include "engine/core/Log.h"

namespace engine {

Engine* Engine::s_Current = nullptr;

namespace detail {
// Must be called from inside a catch block, because the bare throw passes on the exception being
// handled. Without an engine the error is only logged.
void ReportListenerException() {
    Log::Error("Exception in event listener: " + CurrentExceptionText());
    if (Engine* e = Engine::TryGet(); e && e->IsStrict()) throw;
}
} // namespace detail

Engine::Engine() : m_Scenes(std::make_unique<SceneSystem>()), m_Regs(std::make_unique<Registries>()) {
    // This throws before s_Current is set, and a constructor that throws runs no destructor, so a
    // refused second Engine leaves the first one in place.
    if (s_Current) throw std::logic_error("only one Engine may exist at a time");
    s_Current = this;
    const char* strict = std::getenv("POPCORN_STRICT");
    // Only the exact value "1" turns strict mode on; it makes the handlers in this file rethrow
    // after logging.
    m_Strict = strict && std::string(strict) == "1";

    auto& s = *m_Scenes;
    auto first = std::make_unique<Scene>();
    first->m_Name = "Untitled";
    first->m_Handle = s.nextHandle++;
    s.active = first.get();
    s.loaded.push_back(std::move(first));
    // The persistent scene stays out of the loaded list, so code that walks the scenes has to
    // visit it separately, as ForEachRootInLoadedScenes does.
    s.persistent = std::make_unique<Scene>();
    s.persistent->m_Name = "DontDestroyOnLoad";
    s.persistent->m_Handle = s.nextHandle++;

    m_FixedUpdate.items.reserve(1024);
    m_Update.items.reserve(1024);
    m_LateUpdate.items.reserve(1024);
}

Engine::~Engine() {
    // Tear down without callbacks into half-dead game code: objects are
    // released in reverse creation order, routines first.
    for (auto& r : m_Routines)
        if (r.handle) r.handle.destroy();
    m_Routines.clear();
    for (auto& go : m_Objects) {
        for (auto& c : go->m_Components) {
            c->m_BeingDestroyed = true;
            c->MarkDestroyed();
        }
        go->m_BeingDestroyed = true;
        go->MarkDestroyed();
    }
    m_Objects.clear();
    m_DeadComponents.clear();
    m_DeadObjects.clear();
    while (!m_Services.empty()) m_Services.pop_back();
    // Cleared last, so that destructors run by the lines above can still reach the engine through
    // Get.
    s_Current = nullptr;
}

Engine& Engine::Get() {
    if (!s_Current) throw std::logic_error("no Engine is running");
    return *s_Current;
}

Engine* Engine::TryGet() { return s_Current; }

// Call it from a catch block only: strict mode rethrows the current exception. With no component,
// the log carries the callback name alone and "?" as the path.
void Engine::ReportException(const Component* c, const char* callback) {
    std::string where = c ? c->ClassName() + "." + callback : std::string(callback);
    std::string path = c && c->GetGameObject() ? c->GetGameObject()->GetPath() : "?";
    Log::Error("Exception in " + where + " on \"" + path + "\": " + CurrentExceptionText());
    if (m_Strict) throw;
}

void Engine::ReportFatalError(const std::string& message) {
    Log::Error(message);
    // The first fatal message is kept and later ones are only logged. Empty text is replaced, so a
    // non-empty m_FatalError always means that a fatal error was reported.
    if (m_FatalError.empty()) m_FatalError = message.empty() ? "unknown error" : message;
}

// ---------------------------------------------------------------- hooks

int Engine::AddHook(EnginePhase phase, std::function<void(float)> fn, int order) {
    // Indexed by EnginePhase, so the entries must follow the order of that enum. The assertion
    // below catches a wrong count but not a wrong order.
    static constexpr EngineSystem ROWS[] = {EngineSystem::FrameStart, EngineSystem::Physics, EngineSystem::Tweens,
                                            EngineSystem::Cameras,    EngineSystem::Render,  EngineSystem::FrameEnd};
    static_assert(std::size(ROWS) == size_t(EnginePhase::Count));
    return AddHook(ROWS[size_t(phase)], std::move(fn), order);
}

int Engine::AddHook(EngineSystem row, std::function<void(float)> fn, int order) {
    if (!SYSTEM_ORDER[size_t(row)].hooks)
        throw std::invalid_argument(std::string("the engine's row \"") + SYSTEM_ORDER[size_t(row)].name +
                                    "\" takes no hooks");
    auto& list = m_Hooks[size_t(row)];
    int id = m_NextHookId++;
    // Hooks of equal order run in the order they were added: with orders 0 and 10 present, another
    // 0 goes between them.
    auto at = std::upper_bound(list.begin(), list.end(), order, [](int o, const Hook& h) { return o < h.order; });
    list.insert(at, Hook{id, order, std::move(fn)});
    return id;
}

// Only clears the id, since a hook may remove itself or another while RunHooks is walking the
// list; erasing here would shift the entries under that loop.
void Engine::RemoveHook(int id) {
    for (auto& list : m_Hooks)
        for (auto& h : list)
            if (h.id == id) h.id = 0;
}

// A hook removed before its turn is skipped in this same run. One removed after its turn stays in
// the list, marked, until the next run passes it and erases it.
void Engine::RunHooks(EngineSystem row, float dt) {
    auto& list = m_Hooks[size_t(row)];
    bool any = false;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].id == 0) {
            any = true;
            continue;
        }
        try {
            list[i].fn(dt);
        } catch (...) {
            Log::Error("Exception in engine system: " + CurrentExceptionText());
            if (m_Strict) throw;
        }
    }
    if (any) std::erase_if(list, [](const Hook& h) { return h.id == 0; });
}

// ---------------------------------------------------------------- frame

template <class Call>
void Engine::RunPhase(PhaseList& list, Call call, const char* name) {
    // Merging happens only here. Components attached by a callback go to the pending list, so the
    // count and pointer taken below hold for the whole walk, and the newcomers join at the next
    // run of the phase.
    MergePending(list);
    const size_t n = list.items.size();
    Component* const* items = list.items.data();
    for (size_t i = 0; i < n; ++i) {
        Component* c = items[i];
        // Killed components stay in the list until CollectGarbage, but KillComponent has cleared
        // their active flag, so they are passed over. A component that is enabled but not yet
        // started waits too.
        if (c->m_ActiveAndEnabled && c->m_Started) {
            try {
                call(c);
            } catch (...) {
                ReportException(c, name);
            }
        }
    }
}


void Engine::Tick(float realDeltaSeconds) {
    m_InFrame = true;
    // A guard object, so the flag is also reset when strict mode throws out of the frame. While it
    // is set, DestroyNow leaves the freeing to CollectGarbage at the end of the frame.
    struct Done {
        Engine* e;
        ~Done() { e->m_InFrame = false; }
    } done{this};

    auto& t = m_Time;
    float real = std::max(0.0f, realDeltaSeconds);
    // Limits how far game time can jump after a stall. With a maximum of 0.1 and a time scale of
    // 1, a 2 s stall advances time by 0.1 s and realtimeSinceStartup by the full 2 s.
    float unscaled = std::min(real, t.maximumDeltaTime);
    t.frameCount++;
    t.unscaledDeltaTime = unscaled;
    t.deltaTime = unscaled * t.timeScale;
    t.time += t.deltaTime;
    t.unscaledTime += unscaled;
    t.realtimeSinceStartup += real;

    for (size_t i = 0; i < SYSTEM_ORDER.size(); ++i) {
        if (!SYSTEM_ORDER[i].fixedStep) {
            RunSystem(SYSTEM_ORDER[i].system, t.deltaTime);
            continue;
        }
        // Finds the run of neighbouring fixed-step rows; they repeat together as one block, so
        // each step goes through all of them in order.
        size_t end = i;
        while (end < SYSTEM_ORDER.size() && SYSTEM_ORDER[end].fixedStep) ++end;
        t.fixedAccumulator += t.deltaTime;
        // With steps of 0.02, a frame of 0.05 runs two and carries 0.01 over to the next frame.
        // The small tolerance lets a step run when rounding leaves the sum just short of it, and a
        // step length of zero is refused because the loop would never end.
        while (t.fixedDeltaTime > 0 && t.fixedAccumulator >= double(t.fixedDeltaTime) - 1e-6) {
            t.fixedAccumulator -= t.fixedDeltaTime;
            t.inFixedStep = true;
            for (size_t k = i; k < end; ++k) RunSystem(SYSTEM_ORDER[k].system, t.fixedDeltaTime);
            t.fixedTime += t.fixedDeltaTime;
            t.inFixedStep = false;
        }
        // The loop's own increment then moves on to the first row after the block.
        i = end - 1;
    }
}

void Engine::RunSystem(EngineSystem row, float dt) {
    switch (row) {
    case EngineSystem::Input: m_Input.BeginFrame(m_Time.unscaledDeltaTime); break;
    case EngineSystem::Starts: RunStarts(); break;
    case EngineSystem::FixedUpdate: RunPhase(m_FixedUpdate, [](Component* c) { c->FixedUpdate(); }, "FixedUpdate"); break;
    case EngineSystem::Update:
        // Picks up components enabled since the Starts row, for example by FixedUpdate; without
        // this RunPhase would skip their first Update because they are not started.
        RunStarts();
        RunPhase(m_Update, [](Component* c) { c->Update(); }, "Update");
        break;
    case EngineSystem::Routines:
        StepRoutines();
        StepInvokes();
        break;
    case EngineSystem::LateUpdate: RunPhase(m_LateUpdate, [](Component* c) { c->LateUpdate(); }, "LateUpdate"); break;
    case EngineSystem::Destroys:
        ProcessDestroys();
        ProcessSceneLoads();
        // Comes last, so that anything destroyed by the two steps above is freed in this frame as
        // well.
        CollectGarbage();
        break;
    default: RunHooks(row, dt); break;
    }
}

void Engine::MergePending(PhaseList& list) {
    if (list.pending.empty()) return;
    // The instance id settles ties within a class, which makes the order the same on every run of
    // the sort. Changing m_Order or m_ClassSeq after the merge would break the sorting that
    // inplace_merge relies on.
    auto key = [](const Component* a, const Component* b) {
        if (a->m_Order != b->m_Order) return a->m_Order < b->m_Order;
        if (a->m_ClassSeq != b->m_ClassSeq) return a->m_ClassSeq < b->m_ClassSeq;
        return a->GetInstanceID() < b->GetInstanceID();
    };
    std::sort(list.pending.begin(), list.pending.end(), key);
    size_t mid = list.items.size();
    list.items.insert(list.items.end(), list.pending.begin(), list.pending.end());
    list.pending.clear();
    // Both halves are sorted by now, so a merge is enough and the long list is not sorted again
    // for a few new entries.
    std::inplace_merge(list.items.begin(), list.items.begin() + std::ptrdiff_t(mid), list.items.end(), key);
}

void Engine::QueueStart(Component* c) {
    // The queued flag keeps a component that is disabled and enabled again before its Start from
    // entering the queue twice.
    if (c->m_Started || c->m_StartQueued || c == c->m_GameObject->m_Transform) return;
    c->m_StartQueued = true;
    m_PendingStart.push_back(c);
}

void Engine::RunStarts() {
    for (int pass = 0; pass < 16 && !m_PendingStart.empty(); ++pass) {
        std::vector<Component*> batch;
        // Start may enable more components, which push onto m_PendingStart; working on a
        // swapped-out batch keeps this loop's iterators valid. Newcomers are handled in the next
        // pass, and after 16 passes the rest stays queued for the next call, so a chain of Starts
        // cannot hang the frame.
        batch.swap(m_PendingStart);
        for (Component* c : batch) {
            c->m_StartQueued = false;
            // A component that is disabled by now drops out of the queue, and Enable queues it
            // again later.
            if (c->m_BeingDestroyed || !c->m_ActiveAndEnabled || c->m_Started) continue;
            c->m_Started = true;
            SafeCall(c, "Start", [c] { c->Start(); });
        }
        if (m_PendingStart.empty()) {
            batch.clear();
            m_PendingStart.swap(batch);  // keep the capacity
        }
    }
}

// ---------------------------------------------------------------- objects

GameObject* Engine::NewObject(std::string name, Transform* parent, std::unique_ptr<Transform> transform) {
    if (parent && parent->m_GameObject->m_BeingDestroyed) {
        Log::Error("Cannot create \"" + name + "\" under \"" + parent->m_GameObject->GetPath() +
                   "\", which is being destroyed; created at the scene root instead");
        parent = nullptr;
    }
    auto owned = std::make_unique<GameObject>(GameObject::Key{}, std::move(name));
    GameObject* go = owned.get();
    // The object's index in m_Objects, which lets DestroyNow take it out without a search; whoever
    // moves an entry must update it.
    go->m_Slot = m_Objects.size();
    m_Objects.push_back(std::move(owned));

    Transform* t = transform.get();
    // The Transform is set up by hand instead of through AttachComponent. It is always component
    // 0, which is why the callback loops in this file start at 1, and marking it awoken here means
    // it gets no Awake.
    t->m_GameObject = go;
    t->m_Awoken = true;
    t->m_ClassSeq = 0;
    go->m_Transform = t;
    go->m_Components.push_back(std::move(transform));

    if (parent) {
        t->m_Parent = parent;
        parent->m_Children.push_back(t);
        go->m_Scene = parent->m_GameObject->m_Scene;
        go->m_ActiveInHierarchy = parent->m_GameObject->m_ActiveInHierarchy;
    } else {
        Scene* scene = m_Scenes->buildTarget ? m_Scenes->buildTarget : m_Scenes->active;
        AttachToScene(go, scene);
        go->m_ActiveInHierarchy = true;
    }
    t->m_ActiveAndEnabled = go->m_ActiveInHierarchy;
    return go;
}

void Engine::AttachToScene(GameObject* go, Scene* scene) {
    go->m_Scene = scene;
    scene->m_Roots.push_back(go);
}

void Engine::DetachFromScene(GameObject* go) {
    if (go->m_Scene) std::erase(go->m_Scene->m_Roots, go);
}

// Changes only the scene pointers. The root lists hold top-level objects alone, so the caller
// attaches or detaches the top one.
void Engine::SetSceneRecursive(GameObject* go, Scene* scene) {
    go->m_Scene = scene;
    for (Transform* c : go->m_Transform->m_Children) SetSceneRecursive(c->m_GameObject, scene);
}

void Engine::MakePersistent(GameObject* go) {
    MoveToScene(go->m_Transform->Root()->m_GameObject, m_Scenes->persistent.get());
}

void Engine::MoveToScene(GameObject* go, Scene* scene) {
    if (!go || !scene || go->m_BeingDestroyed) return;
    // Unparenting first makes the object a root and enters it in its scene's root list, where
    // DetachFromScene looks for it.
    if (go->m_Transform->m_Parent) Reparent(go->m_Transform, nullptr, true);
    if (go->m_Scene == scene) return;
    DetachFromScene(go);
    AttachToScene(go, scene);
    SetSceneRecursive(go, scene);
}

// The loops use indices and read the size each time, so the callback may add roots. Returning
// false ends the whole walk, the persistent scene included.
void Engine::ForEachRootInLoadedScenes(const std::function<bool(GameObject*)>& fn) const {
    for (auto& s : m_Scenes->loaded)
        for (size_t i = 0; i < s->m_Roots.size(); ++i)
            if (!fn(s->m_Roots[i])) return;
    auto& p = m_Scenes->persistent->m_Roots;
    for (size_t i = 0; i < p.size(); ++i)
        if (!fn(p[i])) return;
}

void Engine::AttachComponent(GameObject* go, std::unique_ptr<Component> owned, std::type_index type, int order,
                             uint8_t callbacks) {
    if (go->m_BeingDestroyed) throw std::logic_error("AddComponent on \"" + go->GetPath() + "\", which is being destroyed");
    Component* c = owned.get();
    c->m_GameObject = go;
    c->m_Order = order;
    // emplace does nothing for a known type, so each class keeps the number from its first use: 1
    // for the first class attached, 2 for the next. Transforms have 0.
    c->m_ClassSeq = m_ClassSeq.emplace(type, uint32_t(m_ClassSeq.size() + 1)).first->second;
    c->m_Callbacks = callbacks;
    // Collects the contact bits of all the object's components, with the per-frame bits masked
    // out. The settings counter moves only when a new bit appears.
    const uint8_t contacts = go->m_ContactCallbacks | (callbacks & uint8_t(~(detail::HAS_FIXED_UPDATE | detail::HAS_UPDATE | detail::HAS_LATE_UPDATE)));
    if (contacts != go->m_ContactCallbacks) {
        go->m_ContactCallbacks = contacts;
        ++m_ObjectSettings;
    }
    go->m_Components.push_back(std::move(owned));
    if (callbacks & detail::HAS_FIXED_UPDATE) m_FixedUpdate.pending.push_back(c);
    if (callbacks & detail::HAS_UPDATE) m_Update.pending.push_back(c);
    if (callbacks & detail::HAS_LATE_UPDATE) m_LateUpdate.pending.push_back(c);
    // On an inactive object Awake waits for UpdateActivation. Inside a DeferAwakeScope it waits
    // for the scope to close, so that everything being built exists before the first Awake.
    if (!go->m_ActiveInHierarchy) return;
    if (!m_AwakeStack.empty()) {
        c->m_AwakeQueued = true;
        m_AwakeStack.back().push_back(c);
    } else {
        AwakeAndEnable(c);
    }
}

void Engine::AwakeAndEnable(Component* c) {
    if (!c->m_Awoken) {
        // Set before the call, so that a nested activation from inside Awake cannot run it again.
        // The state is tested afresh below because Awake may disable or destroy the component or
        // deactivate its object.
        c->m_Awoken = true;
        SafeCall(c, "Awake", [c] { c->Awake(); });
    }
    if (!c->m_BeingDestroyed && c->m_Enabled && c->m_GameObject->m_ActiveInHierarchy && !c->m_ActiveAndEnabled)
        Enable(c);
}

void Engine::Enable(Component* c) {
    c->m_ActiveAndEnabled = true;
    SafeCall(c, "OnEnable", [c] { c->OnEnable(); });
    // OnEnable may have disabled the component again, in which case no Start is queued.
    if (c->m_ActiveAndEnabled) QueueStart(c);
}

void Engine::Disable(Component* c) {
    // Cleared before the callback, so disabling again from inside OnDisable does nothing. Routines
    // end here, while delayed calls live on until KillComponent.
    c->m_ActiveAndEnabled = false;
    StopAllRoutines(c);
    SafeCall(c, "OnDisable", [c] { c->OnDisable(); });
}

void Engine::SetEnabled(Component* c, bool enabled) {
    if (c->m_Enabled == enabled || c->m_BeingDestroyed) return;
    c->m_Enabled = enabled;
    // Before Awake or on an inactive object only the wish is stored; AwakeAndEnable and
    // UpdateActivation read it later.
    if (!c->m_Awoken || !c->m_GameObject->m_ActiveInHierarchy) return;
    if (enabled && !c->m_ActiveAndEnabled) Enable(c);
    else if (!enabled && c->m_ActiveAndEnabled) Disable(c);
}

void Engine::SetActive(GameObject* go, bool active) {
    if (go->m_ActiveSelf == active || go->m_BeingDestroyed) return;
    go->m_ActiveSelf = active;
    UpdateActivation(go);
}

namespace {
void Preorder(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (Transform* c : go->GetTransform()->Children()) Preorder(c->GetGameObject(), out);
}
} // namespace

void Engine::UpdateActivation(GameObject* root) {
    Transform* parent = root->m_Transform->m_Parent;
    bool parentActive = parent ? parent->m_GameObject->m_ActiveInHierarchy : true;
    if ((root->m_ActiveSelf && parentActive) == root->m_ActiveInHierarchy) return;

    // The subtree is copied first because callbacks may change the hierarchy during the walk.
    // Parents come before children, so each node below sees its parent's new state.
    std::vector<GameObject*> nodes;
    Preorder(root, nodes);
    auto rootAnchor = root->Anchor();
    for (GameObject* go : nodes) {
        if (go->m_BeingDestroyed) continue;
        Transform* p = go->m_Transform->m_Parent;
        // Worked out per node: when a parent is activated, a child that is switched off itself
        // stays inactive, and so does everything under it.
        bool target = go->m_ActiveSelf && (p ? p->m_GameObject->m_ActiveInHierarchy : true);
        if (target == go->m_ActiveInHierarchy) continue;
        go->m_ActiveInHierarchy = target;
        go->m_Transform->m_ActiveAndEnabled = target;
        for (size_t i = 1; i < go->m_Components.size(); ++i) {
            Component* c = go->m_Components[i].get();
            if (c->m_BeingDestroyed) continue;
            if (target) {
                if (!c->m_Awoken) {
                    if (!m_AwakeStack.empty()) {
                        if (!c->m_AwakeQueued) {
                            c->m_AwakeQueued = true;
                            m_AwakeStack.back().push_back(c);
                        }
                    } else {
                        AwakeAndEnable(c);
                    }
                } else if (c->m_Enabled && !c->m_ActiveAndEnabled) {
                    Enable(c);
                }
            } else if (c->m_ActiveAndEnabled) {
                Disable(c);
            }
            // A callback may have changed the state again; the nested call has
            // handled what follows.
            if (go->m_ActiveInHierarchy != target) break;
        }
    }
}

Engine::DeferAwakeScope::DeferAwakeScope() { Engine::Get().m_AwakeStack.emplace_back(); }

Engine::DeferAwakeScope::~DeferAwakeScope() noexcept(false) {
    Engine& e = Engine::Get();
    std::vector<Component*> list = std::move(e.m_AwakeStack.back());
    // Popped before the flush, so components added by an Awake wake at once or join the enclosing
    // scope instead of this finished list.
    e.m_AwakeStack.pop_back();
    // While an exception unwinds, no callbacks run on the half-built objects. Clearing the flags
    // lets a later activation queue these components again.
    if (std::uncaught_exceptions() > 0) {
        for (Component* c : list) c->m_AwakeQueued = false;
        return;
    }
    e.FlushAwake(list);
}

void Engine::FlushAwake(std::vector<Component*>& list) {
    // The sort is stable, so components of equal order wake in the order they were queued.
    std::stable_sort(list.begin(), list.end(), [](const Component* a, const Component* b) { return a->m_Order < b->m_Order; });
    for (Component* c : list) c->m_AwakeQueued = false;
    for (Component* c : list) {
        if (c->m_BeingDestroyed || !c->m_GameObject->m_ActiveInHierarchy) continue;
        AwakeAndEnable(c);
    }
}

void Engine::Reparent(Transform* child, Transform* parent, bool worldPositionStays) {
    if (child->m_Parent == parent) return;
    if (parent && (parent == child || parent->IsChildOf(child))) {
        Log::Error("SetParent: \"" + parent->m_GameObject->GetPath() + "\" is inside \"" +
                   child->m_GameObject->GetPath() + "\"");
        return;
    }
    if (parent && parent->m_GameObject->m_BeingDestroyed) {
        Log::Error("SetParent: \"" + parent->m_GameObject->GetPath() + "\" is being destroyed");
        return;
    }
    GameObject* go = child->m_GameObject;
    const uint64_t version = child->ChangeVersion();
    // Only a move that keeps the world placement needs it.
    Vector3 wp{0}, ws{1};
    Quaternion wr{1, 0, 0, 0};
    // Read before the link to the old parent is cut, since these values depend on it.
    if (worldPositionStays) {
        wp = child->Position();
        wr = child->Rotation();
        ws = child->LossyScale();
    }

    if (child->m_Parent) child->m_Parent->RemoveChild(child);
    else DetachFromScene(go);

    child->m_Parent = parent;
    child->Rehung(version);
    if (parent) {
        parent->m_Children.push_back(child);
        if (go->m_Scene != parent->m_GameObject->m_Scene) SetSceneRecursive(go, parent->m_GameObject->m_Scene);
    } else {
        // An object leaving its parent becomes a root of the scene it was already in.
        Scene* scene = go->m_Scene ? go->m_Scene : m_Scenes->active;
        AttachToScene(go, scene);
    }
    if (worldPositionStays) {
        child->SetPosition(wp);
        child->SetRotation(wr);
        Vector3 ps = parent ? parent->LossyScale() : Vector3(1);
        // A world scale of 2 under a parent scale of 4 becomes a local scale of 0.5. Where the
        // parent scale is nearly zero the world value is kept, to avoid dividing by it.
        auto div = [](float a, float b) { return std::fabs(b) > 1e-9f ? a / b : a; };
        child->SetLocalScale({div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)});
    }
    child->MarkDirty();
    // The new parent may differ in activity, so callbacks can run here; it comes last so that they
    // see the finished hierarchy.
    UpdateActivation(go);
}

// ---------------------------------------------------------------- destruction

void Engine::QueueDestroy(GameObject* go, float delay) {
    if (!go || go->m_BeingDestroyed) return;
    if (delay > 0) {
        // Holds an anchor rather than a pointer, because the object may be destroyed before the
        // delay is over. The due time is in scaled game time.
        m_DelayedDestroys.push_back({m_Time.time + delay, go->Anchor()});
        return;
    }
    if (go->m_PendingDestroy) return;
    go->m_PendingDestroy = true;
    m_DestroyQueue.push_back(go);
}

void Engine::QueueDestroy(Component* c) {
    if (!c || c->m_BeingDestroyed) return;
    // Duplicates do no harm: the second DestroyNow sees the flag and returns, as the memory lasts
    // until CollectGarbage has cleaned this queue.
    m_ComponentDestroyQueue.push_back(c);
}

void Engine::DestroySubtree(GameObject* go, std::vector<GameObject*>& order) { Preorder(go, order); }

// Only marks things and erases nothing, since the lists may be in use. The dirty flags tell
// CollectGarbage which phase lists to sweep.
void Engine::KillComponent(Component* c) {
    c->m_BeingDestroyed = true;
    c->m_ActiveAndEnabled = false;
    StopAllRoutines(c);
    for (auto& inv : m_Invokes)
        if (inv.owner == c) inv.dead = true;
    c->MarkDestroyed();
    if (c->m_Callbacks & detail::HAS_FIXED_UPDATE) m_FixedUpdate.dirty = true;
    if (c->m_Callbacks & detail::HAS_UPDATE) m_Update.dirty = true;
    if (c->m_Callbacks & detail::HAS_LATE_UPDATE) m_LateUpdate.dirty = true;
}

void Engine::DestroyNow(GameObject* root) {
    if (!root || root->m_BeingDestroyed) return;
    std::vector<GameObject*> nodes;
    DestroySubtree(root, nodes);
    // The whole subtree is flagged before any callback runs, so callbacks cannot add components or
    // children to it, reparent into it or reactivate it. Every OnDisable then runs before the
    // first OnDestroy, with all the objects still linked and alive.
    for (GameObject* go : nodes) go->m_BeingDestroyed = true;

    for (GameObject* go : nodes) {
        if (!go->m_ActiveInHierarchy) continue;
        go->m_ActiveInHierarchy = false;
        for (size_t i = 1; i < go->m_Components.size(); ++i) {
            Component* c = go->m_Components[i].get();
            if (c->m_ActiveAndEnabled) Disable(c);
        }
    }
    for (GameObject* go : nodes)
        for (size_t i = 1; i < go->m_Components.size(); ++i) {
            Component* c = go->m_Components[i].get();
            if (c->m_Awoken && !c->m_BeingDestroyed) SafeCall(c, "OnDestroy", [c] { c->OnDestroy(); });
        }

    // Only the top object is unlinked from the living scene; links inside the dead subtree stay as
    // they are.
    if (Transform* p = root->m_Transform->m_Parent) p->RemoveChild(root->m_Transform);
    else DetachFromScene(root);

    for (GameObject* go : nodes) {
        for (auto& c : go->m_Components) KillComponent(c.get());
        go->MarkDestroyed();
        size_t slot = go->m_Slot;
        std::unique_ptr<GameObject> owned = std::move(m_Objects[slot]);
        // The last object fills the gap: destroying slot 2 of 5 moves the object from slot 4 into
        // 2. Removal stays cheap, but m_Objects does not keep creation order.
        if (slot + 1 != m_Objects.size()) {
            m_Objects[slot] = std::move(m_Objects.back());
            m_Objects[slot]->m_Slot = slot;
        }
        m_Objects.pop_back();
        m_DeadObjects.push_back(std::move(owned));
    }
    if (!m_InFrame) CollectGarbage();
}

void Engine::DestroyNow(Component* c) {
    if (!c || c->m_BeingDestroyed) return;
    GameObject* go = c->m_GameObject;
    if (c == go->m_Transform) {
        Log::Error("Cannot destroy the Transform of \"" + go->GetPath() + "\"; destroy the object instead");
        return;
    }
    if (c->m_ActiveAndEnabled) Disable(c);
    if (c->m_Awoken) SafeCall(c, "OnDestroy", [c] { c->OnDestroy(); });
    KillComponent(c);
    auto& comps = go->m_Components;
    // Searched for after the callbacks, as they may have changed the list and made an earlier
    // index stale.
    for (size_t i = 0; i < comps.size(); ++i)
        if (comps[i].get() == c) {
            m_DeadComponents.push_back(std::move(comps[i]));
            comps.erase(comps.begin() + std::ptrdiff_t(i));
            break;
        }
    if (!m_InFrame) CollectGarbage();
}

void Engine::ProcessDestroys() {
    if (!m_DelayedDestroys.empty()) {
        for (auto& d : m_DelayedDestroys)
            if (d.target && d.target->object && m_Time.time >= d.due) {
                QueueDestroy(static_cast<GameObject*>(d.target->object), 0);
                // Dropping the anchor lets the erase below remove this entry along with those
                // whose object is already gone.
                d.target.reset();
            }
        std::erase_if(m_DelayedDestroys, [](const DelayedDestroy& d) { return !d.target || !d.target->object; });
    }
    for (int pass = 0; pass < 16; ++pass) {
        if (m_DestroyQueue.empty() && m_ComponentDestroyQueue.empty()) return;
        // The queues are swapped out because OnDisable and OnDestroy may queue more while these
        // loops run; those are taken in the next pass, up to 16.
        std::vector<Component*> comps;
        comps.swap(m_ComponentDestroyQueue);
        for (Component* c : comps) DestroyNow(c);
        std::vector<GameObject*> objs;
        objs.swap(m_DestroyQueue);
        for (GameObject* go : objs) DestroyNow(go);
    }
    if (!m_DestroyQueue.empty() || !m_ComponentDestroyQueue.empty())
        Log::Warning("Destroy callbacks keep destroying more objects; the rest waits for the next frame");
}

void Engine::CollectGarbage() {
    if (m_DeadObjects.empty() && m_DeadComponents.empty()) return;
    auto dead = [](const Component* c) { return c->m_BeingDestroyed; };
    // Every list has to be purged before the two clears at the end, because the tests read flags
    // inside the dead objects themselves.
    for (PhaseList* list : {&m_FixedUpdate, &m_Update, &m_LateUpdate}) {
        if (!list->dirty) continue;
        std::erase_if(list->items, dead);
        std::erase_if(list->pending, dead);
        list->dirty = false;
    }
    std::erase_if(m_PendingStart, dead);
    for (auto& l : m_AwakeStack) std::erase_if(l, dead);
    std::erase_if(m_ComponentDestroyQueue, dead);
    std::erase_if(m_DestroyQueue, [](const GameObject* g) { return g->m_BeingDestroyed; });
    std::erase_if(m_Invokes, [](const InvokeEntry& e) { return e.dead; });
    m_DeadComponents.clear();
    m_DeadObjects.clear();
}

// ---------------------------------------------------------------- application

void Engine::SendApplicationFocus(bool hasFocus) {
    // Done before anyone hears of the lost focus, so listeners and components already find the
    // input released.
    if (!hasFocus) InputFeed::ReleaseAll();
    m_FocusChanged.Invoke(hasFocus);
    // Indexed because a callback may create objects and reallocate the vector. Disabled components
    // and those on inactive objects are told too, as long as they had their Awake.
    for (size_t i = 0; i < m_Objects.size(); ++i)
        for (size_t j = 1; j < m_Objects[i]->m_Components.size(); ++j) {
            Component* c = m_Objects[i]->m_Components[j].get();
            if (c->m_Awoken && !c->m_BeingDestroyed) SafeCall(c, "OnApplicationFocus", [&] { c->OnApplicationFocus(hasFocus); });
        }
}

void Engine::SendApplicationPause(bool paused) {
    for (size_t i = 0; i < m_Objects.size(); ++i)
        for (size_t j = 1; j < m_Objects[i]->m_Components.size(); ++j) {
            Component* c = m_Objects[i]->m_Components[j].get();
            if (c->m_Awoken && !c->m_BeingDestroyed) SafeCall(c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
        }
}

void Engine::SendApplicationQuit() {
    // Listeners of the quit event are called before the components.
    m_Quitting.Invoke();
    for (size_t i = 0; i < m_Objects.size(); ++i)
        for (size_t j = 1; j < m_Objects[i]->m_Components.size(); ++j) {
            Component* c = m_Objects[i]->m_Components[j].get();
            if (c->m_Awoken && !c->m_BeingDestroyed) SafeCall(c, "OnApplicationQuit", [&] { c->OnApplicationQuit(); });
        }
}

} // namespace engine
