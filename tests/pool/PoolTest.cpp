/*
 * Drives object pools through a headless engine and checks them by callback counts, object counts
 * and log text. The fixture registers a "Kernel" template and a parent called pan; tests create
 * pools from that template, spawn under pan and return objects through the manager or the pool
 * itself. Where an object is destroyed with Destroy, a driver frame has to run before the counts
 * show it. The last test needs no engine and reads pool settings from JSON.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/AssetArchive.h"
#include "engine/core/Core.h"
#include "engine/pool/PoolCollection.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/Poolable.h"

using namespace engine;

namespace {

// Counts its own callbacks; lives on the kernel template's child.
class Kernel : public Component, public IPoolable {
public:
    int awakes = 0, enables = 0, disables = 0, spawns = 0, despawns = 0;
    void Awake() override { ++awakes; }
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
    void OnSpawned() override { ++spawns; }
    void OnDespawned() override { ++despawns; }
};

// The kernel sits on a child, and the true argument lets the search reach objects that are
// inactive, as those waiting in a pool are.
Kernel* KernelOf(GameObject* go) { return go->GetComponentInChildren<Kernel>(true); }

// Member order matters: the engine has to exist before the driver that refers to it and before pan
// is created. GoogleTest builds a new fixture for each test, so pools do not carry over.
struct Pools : ::testing::Test {
    Engine engine;
    HeadlessDriver driver{engine, 0.02f};
    PoolManager& pools = PoolManager::Get();
    Transform* pan = GameObject::Create("Pan")->GetTransform();

    Pools() {
        Prefabs::Register("Kernel", [](GameObject& root) {
            root.SetTag("Popcorn");
            // Placed on a child rather than the root, so the counts also show that the pool's
            // callbacks reach below the root.
            GameObject::Create("Mesh", root.GetTransform())->AddComponent<Kernel>();
        });
    }
};

TEST_F(Pools, SpawnDespawnSpawnHandsOutTheSameObject) {
    Pool* pool = pools.CreatePool({.name = "Corn1", .templateName = "Kernel", .startSize = 3});
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->CountAvailable(), 3);
    EXPECT_EQ(KernelOf(pool->Root()->GetChild(0)->GetGameObject())->awakes, 0) << "waiting objects have not awoken";

    GameObject* a = pools.Spawn("Corn1", pan);
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->ActiveInHierarchy());
    EXPECT_EQ(a->GetTransform()->GetParent(), pan);
    EXPECT_EQ(a->GetTag(), "Popcorn");
    Kernel* k = KernelOf(a);
    EXPECT_EQ(k->awakes, 1);
    EXPECT_EQ(k->spawns, 1);
    EXPECT_EQ(pool->CountSpawned(), 1);

    a->GetTransform()->SetLocalPosition({1, 2, 3});
    EXPECT_TRUE(pools.Despawn(a));
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_EQ(a->GetTransform()->GetParent(), pool->Root());
    EXPECT_EQ(k->despawns, 1);
    EXPECT_EQ(k->disables, 1);

    // Two other objects are still waiting, so getting this one back shows that the last returned
    // is the first handed out.
    GameObject* again = pools.Spawn("Corn1", pan);
    EXPECT_EQ(again, a);
    EXPECT_EQ(k->awakes, 1);
    EXPECT_EQ(k->enables, 2);
    EXPECT_EQ(k->spawns, 2);
    EXPECT_EQ(a->GetTransform()->LocalPosition(), Vector3(1, 2, 3)) << "it comes back as it was left";
    EXPECT_EQ(pool->CountAll(), 3);
}

TEST_F(Pools, GrowsByItsStepUpToItsMaximum) {
    LogCapture log;
    // Counts run 1, 4, 4, 4, 5: the second spawn finds the pool empty and adds 3, the next two use
    // those up, and the fifth would reach 7 but is cut to 5. A sixth gets null.
    Pool* pool = pools.CreatePool({.name = "Bills", .templateName = "Kernel", .startSize = 1, .growBy = 3, .maxSize = 5});
    std::vector<GameObject*> out;
    out.push_back(pool->Spawn(pan));
    EXPECT_EQ(pool->CountAll(), 1);
    out.push_back(pool->Spawn(pan));
    EXPECT_EQ(pool->CountAll(), 4) << "empty: grew by 3";
    out.push_back(pool->Spawn(pan));
    out.push_back(pool->Spawn(pan));
    out.push_back(pool->Spawn(pan));
    EXPECT_EQ(pool->CountAll(), 5) << "the last growth stops at the maximum";
    EXPECT_EQ(pool->Spawn(pan), nullptr);
    EXPECT_TRUE(log.Contains("Pool \"Bills\" is empty and at its maximum of 5 objects")) << log.Text();
    for (GameObject* go : out) ASSERT_NE(go, nullptr);

    Pool* fixed = pools.CreatePool({.name = "Fixed", .templateName = "Kernel", .startSize = 1, .growBy = 0});
    EXPECT_NE(fixed->Spawn(pan), nullptr);
    EXPECT_EQ(fixed->Spawn(pan), nullptr);
    EXPECT_TRUE(log.Contains("Pool \"Fixed\" is empty and does not grow"));
}

TEST_F(Pools, DestroyedPooledObjectsAreNeverHandedOutAgain) {
    Pool* pool = pools.CreatePool({.name = "Corn1", .templateName = "Kernel", .startSize = 2, .growBy = 1, .maxSize = 2});
    GameObject* fallen = pool->Spawn(pan);
    // Held through a Ref while the frame below runs; DestroyImmediate then takes effect without
    // another frame.
    Ref<GameObject> waiting(pool->Root()->GetChild(0)->GetGameObject());

    // A kernel that fell off the level is destroyed, not returned.
    Destroy(fallen);
    driver.Frame();
    EXPECT_EQ(pool->CountAll(), 1);
    // One destroyed while waiting in the pool.
    DestroyImmediate(waiting.Get());
    EXPECT_EQ(pool->CountAvailable(), 0);

    // The pool is down to 0 of 2 objects, so it can grow by its step of 1 again.
    GameObject* fresh = pool->Spawn(pan);
    ASSERT_NE(fresh, nullptr) << "destroyed objects no longer count towards the maximum";
    EXPECT_NE(fresh, fallen);
    EXPECT_EQ(pool->CountAll(), 1);

    // Destroyed and returned in the same frame: it is not put back.
    Destroy(fresh);
    // Despawn still reports success for an object already marked for destruction, although the
    // next spawn must not receive it.
    EXPECT_TRUE(pools.Despawn(fresh));
    driver.Frame();
    GameObject* next = pool->Spawn(pan);
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, fresh);
    EXPECT_TRUE(next->ActiveInHierarchy());
}

TEST_F(Pools, BadRequestsAreReportedByName) {
    LogCapture log;
    GameObject* stray = GameObject::Create("Stray", pan);
    EXPECT_FALSE(pools.Despawn(stray));
    EXPECT_TRUE(log.Contains("Despawn: \"Pan/Stray\" does not come from a pool")) << log.Text();
    EXPECT_TRUE(stray->ActiveSelf());

    EXPECT_EQ(pools.Spawn("MoneyBill", pan), nullptr);
    EXPECT_TRUE(log.Contains("Spawn: no pool named \"MoneyBill\""));

    // An unknown template does not stop the pool from being created; it shows up as a null spawn.
    // Both filling to startSize 2 and spawning need the template, yet the log names it once.
    Pool* broken = pools.CreatePool({.name = "IACustomer", .templateName = "Customer", .startSize = 2});
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(broken->Spawn(pan), nullptr);
    EXPECT_EQ(log.Count("Pool \"IACustomer\": unknown template \"Customer\""), 1) << "reported once";

    EXPECT_EQ(pools.CreatePool({.name = "", .templateName = "Kernel"}), nullptr);
    EXPECT_TRUE(log.Contains("the pool has no name (template \"Kernel\")"));
    Pool* clamped = pools.CreatePool({.name = "Odd", .templateName = "Kernel", .startSize = -4});
    EXPECT_TRUE(log.Contains("Pool \"Odd\": startSize -4 is below 0; using 0"));
    EXPECT_EQ(clamped->CountAll(), 0);

    // "Odd" starts with no objects after the clamp, so this spawn has to grow it.
    GameObject* a = pools.Spawn("Odd", pan);
    EXPECT_TRUE(pools.Despawn(a));
    EXPECT_FALSE(pools.Despawn(a));
    EXPECT_TRUE(log.Contains("is already back in pool \"Odd\""));
    Pool* other = pools.CreatePool({.name = "Other", .templateName = "Kernel"});
    GameObject* b = pools.Spawn("Odd", pan);
    // Asking a specific pool checks ownership: b came from "Odd", so "Other" refuses it.
    EXPECT_FALSE(other->Despawn(b));
    EXPECT_TRUE(log.Contains("does not come from pool \"Other\""));
}

TEST_F(Pools, PoolsSurviveSceneLoadsAndNoticeObjectsDestroyedWithTheScene) {
    SceneManager::AddToBuildList("Level", [](Scene&) { GameObject::Create("Conveyor"); });
    SceneManager::AddToBuildList("Next", [](Scene&) {});
    SceneManager::LoadScene("Level");
    Pool* pool = pools.CreatePool({.name = "Corn1", .templateName = "Kernel", .startSize = 2});
    // Parenting to the conveyor ties this object to the "Level" scene, while the second one stays
    // waiting with the pool.
    GameObject* onConveyor = pools.Spawn("Corn1", GameObject::Find("Conveyor")->GetTransform());
    ASSERT_NE(onConveyor, nullptr);
    SceneManager::LoadScene("Next");
    EXPECT_EQ(pools.FindPool("Corn1"), pool);
    EXPECT_EQ(pool->CountAll(), 1) << "the spawned one went with its scene";
    // Served by the object that was waiting during the load; a null parent is accepted.
    EXPECT_NE(pools.Spawn("Corn1", nullptr), nullptr);
}

TEST_F(Pools, CollectionMakesItsPoolsAndTakesThemAlong) {
    LogCapture log;
    GameObject* holder = GameObject::Create("GlobalPoolManager");
    holder->SetActive(false);  // so Pools() comes before Awake, as in a manager's Init
    auto* collection = holder->AddComponent<PoolCollection>();
    collection->pools = {{.name = "Corn1", .templateName = "Kernel", .startSize = 1},
                         {.name = "MoneyBill", .templateName = "Kernel"},
                         {.name = "Corn1", .templateName = "Kernel", .startSize = 2}};
    auto made = collection->Pools();
    ASSERT_EQ(made.size(), 3u);
    // The name now leads to the third entry, but the first pool still exists with its own root
    // under the holder.
    EXPECT_EQ(collection->FindPool("Corn1"), made[2]) << "a later pool of the same name wins";
    EXPECT_EQ(pools.FindPool("Corn1"), made[2]);
    EXPECT_TRUE(log.Contains("Pool \"Corn1\" is defined twice; the newer one serves the name"));
    EXPECT_EQ(made[0]->Root()->GetParent(), holder->GetTransform());
    holder->SetActive(true);
    EXPECT_EQ(collection->Pools().size(), 3u) << "Awake makes nothing twice";

    // Spawned under pan, outside the holder, which is why it outlives the collection destroyed
    // next.
    GameObject* out = pools.Spawn("Corn1", pan);
    DestroyImmediate(holder);
    EXPECT_EQ(pools.FindPool("Corn1"), nullptr);
    EXPECT_TRUE(out->ActiveInHierarchy()) << "spawned objects stay where they are";
    EXPECT_FALSE(pools.Despawn(out));
    EXPECT_TRUE(log.Contains("Despawn: the pool of \"Pan/Kernel\" is gone; the object is destroyed")) << log.Text();
}

// The object disappears inside its own OnSpawned, while Spawn is still running. Spawn must notice
// this after the callbacks and return null instead of a dangling pointer, and the pool must stop
// counting it.
TEST_F(Pools, ListenerDestroyingItsObjectOnSpawn) {
    class Fragile : public Component, public IPoolable {
    public:
        void OnSpawned() override { DestroyImmediate(GetGameObject()); }
    };
    Prefabs::Register("Fragile", [](GameObject& root) { root.AddComponent<Fragile>(); });
    Pool* pool = pools.CreatePool({.name = "Fragile", .templateName = "Fragile", .startSize = 1});
    EXPECT_EQ(pool->Spawn(pan), nullptr);
    EXPECT_EQ(pool->CountAll(), 0);
}

TEST(PoolSettingsAsset, ReadsFromJsonAndNamesTheBadField) {
    auto list = AssetArchive::ReadText<std::vector<PoolSettings>>(
        R"([{"name": "Corn1", "template": "Kernel", "startSize": 720, "growBy": 20}])", "pools.json");
    ASSERT_EQ(list.size(), 1u);
    // The JSON key is "template" although the field is templateName; maxSize is absent from the
    // text and reads as 0.
    EXPECT_EQ(list[0].templateName, "Kernel");
    EXPECT_EQ(list[0].startSize, 720);
    EXPECT_EQ(list[0].maxSize, 0);
    try {
        AssetArchive::ReadText<std::vector<PoolSettings>>(R"([{"name": "A", "template": "K", "growBy": -1}])",
                                                          "pools.json");
        // FAIL returns from the test instead of throwing, so the catch below cannot swallow it.
        // The error has to name both the file and the field, so that a bad entry can be found.
        FAIL() << "a negative growth must be refused";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("pools.json"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("growBy"), std::string::npos) << e.what();
    }
}

} // namespace
