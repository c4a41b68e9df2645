/*
 * Pins down when the engine calls components, from Awake to OnDestroy, and how references, lookups
 * and delayed calls behave around destruction. Recorder components append entries such as
 * "a.Update" to a shared journal while the driver runs frames. Take empties that journal, so each
 * check sees only what happened since the previous one. Expected lists are compared whole where
 * order matters and counted where only the number of calls does.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Recorder.h"
#include "engine/core/HeadlessDriver.h"

using namespace engine;
using namespace coretest;

namespace {

class Lifecycle : public ::testing::Test, public EngineFixture {};

// Copies the journal before clearing it, as Journal gives access to the shared list itself.
std::vector<std::string> Take() {
    auto j = Journal();
    Journal().clear();
    return j;
}

TEST_F(Lifecycle, OrderOfOneComponentThroughItsLife) {
    GameObject* go = GameObject::Create("A");
    go->AddComponent<Recorder>("a");
    // Both callbacks run inside AddComponent, while Start waits for the next frame.
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    driver.Frame();  // 0.02 s: one fixed step
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.OnDisable", "a.OnEnable"}));
    Destroy(go);
    EXPECT_TRUE(Take().empty()) << "Destroy waits for the end of the frame";
    driver.Frame();
    // A destroyed object still gets a full frame of updates before its closing callbacks, and
    // disable comes before destroy.
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.FixedUpdate", "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(Lifecycle, AFrameRunsTheSystemsInTheOrderOfTheTable) {
    GameObject* go = GameObject::Create("A");
    go->AddComponent<Recorder>("a");
    driver.Frame();
    // Drops Awake, OnEnable, Start and the first updates, so the list below holds one steady frame
    // only.
    Take();
    Engine& e = Engine::Get();
    std::vector<int> hooks;
    // Rows that accept hooks write their own name to the journal. The other rows belong to the
    // engine and show up through the recorder's callbacks.
    for (const SystemRow& row : SYSTEM_ORDER)
        if (row.hooks)
            hooks.push_back(e.AddHook(row.system, [name = row.name](float) { Journal().push_back(name); }));
    // At 0.02 s per step this gives two, so the fixed update, physics and contact entries appear
    // twice before the single Update.
    e.Tick(0.04f);  // two fixed steps
    const std::vector<std::string> want{"frame start", "platform pump", "pointer picking", "UI events",
                                        "a.FixedUpdate", "physics", "contact delivery",
                                        "a.FixedUpdate", "physics", "contact delivery",
                                        "a.Update", "navigation", "tweens", "a.LateUpdate", "cameras",
                                        "UI layout", "render", "frame end"};
    EXPECT_EQ(Take(), want);
    for (int id : hooks) e.RemoveHook(id);
    EXPECT_THROW(e.AddHook(EngineSystem::Update, [](float) {}), std::invalid_argument) << "the engine's own row";
}

TEST_F(Lifecycle, InactiveObjectAwakesOnFirstActivationAndNeverIfDestroyedBefore) {
    GameObject* parent = GameObject::Create("P");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("C", parent->GetTransform());
    // The child is active itself, but its inactive parent holds back Awake until the parent is
    // switched on.
    child->AddComponent<Recorder>("c");
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_TRUE(Take().empty());
    parent->SetActive(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"c.Awake", "c.OnEnable"}));

    GameObject* never = GameObject::Create("N");
    never->SetActive(false);
    never->AddComponent<Recorder>("n");
    DestroyImmediate(never);
    EXPECT_TRUE(Take().empty()) << "no OnDestroy without Awake";
}

TEST_F(Lifecycle, SubtreeCallbacksRunParentFirst) {
    GameObject* root = GameObject::Create("R");
    root->AddComponent<Recorder>("r");
    GameObject* kid = GameObject::Create("K", root->GetTransform());
    kid->AddComponent<Recorder>("k");
    Take();
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"r.OnDisable", "k.OnDisable", "r.OnEnable", "k.OnEnable"}));
    DestroyImmediate(root);
    // The whole subtree is disabled before anything in it gets OnDestroy.
    EXPECT_EQ(Take(), (std::vector<std::string>{"r.OnDisable", "k.OnDisable", "r.OnDestroy", "k.OnDestroy"}));
}

// Same as Recorder except for its order value, which puts it ahead of components with the default
// order.
class Early : public Recorder {
public:
    static constexpr int ExecutionOrder = -100;
    using Recorder::Recorder;
};

class Spawner : public Component {
public:
    void Update() override {
        // True in the second frame only, so one object is spawned, in the middle of an Update
        // pass.
        if (Time::frameCount() == 2) {
            GameObject::Create("Spawned")->AddComponent<Recorder>("s");
        }
    }
};

TEST_F(Lifecycle, SceneBuildAwakesByExecutionOrderAndStartsNextFrame) {
    SceneManager::AddToBuildList("Test", [](Scene&) {
        GameObject::Create("Late")->AddComponent<Recorder>("late");
        GameObject::Create("Early")->AddComponent<Early>("early");
    });
    SceneManager::LoadScene(0);
    // "Late" is created first yet wakes second: during a scene build Awake is held back and sorted
    // by execution order, instead of running inside AddComponent.
    EXPECT_EQ(Take(), (std::vector<std::string>{"early.Awake", "early.OnEnable", "late.Awake", "late.OnEnable"}));
    driver.Frame();
    auto j = Take();
    // Stops the test here if the journal is too short, as the lines below index into it.
    ASSERT_GE(j.size(), 4u);
    EXPECT_EQ(j[0], "early.Start");
    EXPECT_EQ(j[1], "late.Start");
    EXPECT_EQ(j[2], "early.FixedUpdate");
}

TEST_F(Lifecycle, ObjectCreatedDuringUpdateStartsTheNextFrame) {
    GameObject::Create("Spawner")->AddComponent<Spawner>();
    driver.Frames(2);
    // The new object gets neither Update nor LateUpdate in the frame that created it. The spawner
    // is not a Recorder and leaves no entries.
    EXPECT_EQ(Take(), (std::vector<std::string>{"s.Awake", "s.OnEnable"}));
    driver.Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"s.Start", "s.FixedUpdate", "s.Update", "s.LateUpdate"}));
}

// Records its own update, then destroys the victim, not itself. The reference is empty afterwards,
// so this happens once.
class SelfDestroyer : public Recorder {
public:
    using Recorder::Recorder;
    Ref<GameObject> victim;
    void Update() override {
        Recorder::Update();
        if (victim) DestroyImmediate(victim.Get());
    }
};

TEST_F(Lifecycle, ComponentDestroyedMidFrameGetsNoMoreCallbacks) {
    GameObject* a = GameObject::Create("A");
    auto* killer = a->AddComponent<SelfDestroyer>("killer");
    GameObject* b = GameObject::Create("B");
    b->AddComponent<Recorder>("b");
    killer->victim = b;
    driver.Frame();  // b starts; killer destroys b during Update
    auto j = Take();
    // The killer was created first and updates first, so b is gone before its own turn in the same
    // pass.
    EXPECT_EQ(std::count(j.begin(), j.end(), "b.Update"), 0);
    EXPECT_EQ(std::count(j.begin(), j.end(), "b.OnDestroy"), 1);
    driver.Frames(2);
    j = Take();
    // Matches entries that start with "b.".
    EXPECT_EQ(std::count_if(j.begin(), j.end(), [](auto& s) { return s.rfind("b.", 0) == 0; }), 0);
}

TEST_F(Lifecycle, RefEmptiesOnceTargetIsDestroyed) {
    GameObject* go = GameObject::Create("X");
    Ref<GameObject> ref = go;
    Ref<Recorder> comp = go->AddComponent<Recorder>("x");
    Ref<Component> base = comp;
    Destroy(go);
    EXPECT_TRUE(ref) << "valid until the end of the frame";
    driver.Frame();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(comp);
    EXPECT_FALSE(base);
    EXPECT_TRUE(ref.WasDestroyed());
    // A reference that was never set is empty too, but does not count as destroyed.
    EXPECT_FALSE(Ref<GameObject>().WasDestroyed());

    GameObject* y = GameObject::Create("Y");
    Ref<GameObject> yref = y;
    DestroyImmediate(y);
    EXPECT_FALSE(yref);
}

TEST_F(Lifecycle, InstanceIdsNeverRepeat) {
    int64_t last = 0;
    for (int i = 0; i < 50; ++i) {
        GameObject* go = GameObject::Create("G");
        // Strictly rising ids cannot repeat, even if a new object reuses the memory of the one
        // just destroyed.
        EXPECT_GT(go->GetInstanceID(), last);
        last = go->GetInstanceID();
        DestroyImmediate(go);
    }
}

class Thrower : public Recorder {
public:
    using Recorder::Recorder;
    void Update() override { throw std::runtime_error("boom"); }
};

TEST_F(Lifecycle, ThrowingComponentIsLoggedAndTheFrameGoesOn) {
    // Outside strict mode an exception from a callback is logged and the remaining components
    // still run.
    engine.SetStrict(false);
    GameObject* parent = GameObject::Create("Level");
    GameObject* a = GameObject::Create("Bad", parent->GetTransform());
    a->AddComponent<Thrower>("bad");
    GameObject::Create("Good")->AddComponent<Recorder>("good");
    LogCapture log;
    driver.Frame();
    auto j = Take();
    EXPECT_NE(std::find(j.begin(), j.end(), "good.Update"), j.end());
    // The entry gives the class, the callback and the object's full path in the hierarchy.
    EXPECT_TRUE(log.Contains("Exception in Thrower.Update on \"Level/Bad\": boom")) << log.Text();

    engine.SetStrict(true);
    // The component was not switched off after its first exception. It throws again, and in strict
    // mode the exception leaves Frame.
    EXPECT_THROW(driver.Frame(), std::runtime_error);
}

TEST_F(Lifecycle, EnableDisableAndStartOnlyOnce) {
    GameObject* go = GameObject::Create("A");
    auto* r = go->AddComponent<Recorder>("a");
    r->SetEnabled(false);
    driver.Frame();
    Take();
    r->SetEnabled(true);
    driver.Frame();
    r->SetEnabled(false);
    r->SetEnabled(true);
    driver.Frame();
    auto j = Take();
    EXPECT_EQ(std::count(j.begin(), j.end(), "a.Start"), 1);
    // The OnEnable from AddComponent was dropped by Take, so the two counted here come from the
    // two later SetEnabled(true) calls.
    EXPECT_EQ(std::count(j.begin(), j.end(), "a.OnEnable"), 2);
}

TEST_F(Lifecycle, FindsByNamePathTagAndClass) {
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child", root->GetTransform());
    child->SetTag("Popcorn");
    child->AddComponent<Recorder>("c");
    GameObject* hidden = GameObject::Create("Hidden", root->GetTransform());
    hidden->AddComponent<Early>("h");
    hidden->SetActive(false);

    EXPECT_EQ(GameObject::Find("Child"), child);
    EXPECT_EQ(GameObject::Find("Root/Child"), child);
    // Lookup by name skips inactive objects.
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("Popcorn"), child);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Popcorn").size(), 1u);
    EXPECT_EQ(FindObjectsOfType<Recorder>().size(), 1u);
    // Early derives from Recorder, so the hidden one is counted as soon as inactive objects are
    // included.
    EXPECT_EQ(FindObjectsOfType<Recorder>(true).size(), 2u);
    EXPECT_EQ(FindObjectOfType<Early>(), nullptr);
    EXPECT_NE(FindObjectOfType<Early>(true), nullptr);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 2u);
    EXPECT_EQ(root->GetComponentInChildren<Early>(), nullptr);
    // The search upwards begins with the object itself.
    EXPECT_EQ(child->GetComponentInParent<Recorder>(), child->GetComponent<Recorder>());
}

class Wallet : public Component {
public:
    int credited = 0;
    void UpdateCurrency() { ++credited; }
};
// Makes the method callable by its name as a string.
ENGINE_INVOKABLE(Wallet, UpdateCurrency);

class SubWallet : public Wallet {};

TEST_F(Lifecycle, InvokeByNameRunsOnceLaterAlsoWhenDisabledAndEndsWithItsOwner) {
    GameObject* go = GameObject::Create("W");
    auto* w = go->AddComponent<SubWallet>();  // the base's registration serves
    w->Invoke("UpdateCurrency", 1.5f);
    EXPECT_TRUE(w->IsInvoking("UpdateCurrency"));
    driver.Seconds(1.0f);
    go->SetActive(false);
    EXPECT_EQ(w->credited, 0);
    // 1.0 + 0.6 s passes the 1.5 s delay, and the call arrives although the object is inactive.
    driver.Seconds(0.6f);
    EXPECT_EQ(w->credited, 1);
    driver.Seconds(2.0f);
    EXPECT_EQ(w->credited, 1);

    go->SetActive(true);
    w->InvokeRepeating("UpdateCurrency", 0.0f, 0.5f);
    driver.Seconds(1.01f);
    // One credit from before plus three new ones. The extra 0.01 s keeps the call at 1.0 s clear
    // of rounding.
    EXPECT_EQ(w->credited, 4);  // at 0, 0.5 and 1.0 s
    w->CancelInvoke("UpdateCurrency");
    driver.Seconds(1.0f);
    EXPECT_EQ(w->credited, 4);

    LogCapture log;
    w->Invoke("NoSuchMethod", 0);
    // An unknown name is logged with the object's actual class, SubWallet, and does not throw.
    EXPECT_TRUE(log.Contains("Trying to Invoke method: SubWallet.NoSuchMethod couldn't be called."));

    w->Invoke("UpdateCurrency", 0.1f);
    // The object goes at the end of the next frame, before the 0.1 s are up. Both w and go dangle
    // from then on, so nothing is read through them.
    Destroy(go);
    driver.Seconds(0.5f);  // ends with its owner; no use after free
}

} // namespace
