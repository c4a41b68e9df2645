// Burst spawning, stylish removal and the small effect components.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Core.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "zimra/effects/DestroyParticleAfter.h"
#include "zimra/effects/EnableDisableBatch.h"
#include "zimra/effects/MoveToCanvasAndDestroy.h"
#include "zimra/effects/ParticleEffectManager.h"
#include "zimra/effects/RBBasedStylishInstantiator.h"
#include "zimra/effects/ScaleDownAndDestroy.h"

using namespace engine;
using namespace Zimra::Tech;

namespace {

// These tests run burst spawning, the components that remove spawned objects, and particle effects
// in a headless engine that moves on only when the driver steps it. SetUp registers the prefabs by
// name, and Burst puts a spawner and one kind of destroyer on the same object. A test then sets
// delays and listeners, starts the burst and steps simulated time, checking the world between
// steps. Spawned objects are held as Ref, which turns false once its object is destroyed, so
// removal can be seen without touching a dead pointer.
constexpr float FRAME = 0.02f;

class Effects : public ::testing::Test {
protected:
    Engine engine;
    // Declared after engine because members are built in declaration order and the driver is given
    // a reference to it.
    HeadlessDriver driver{engine, FRAME};

    void SetUp() override {
        // Gravity is off so that the only vertical speed a ball has comes from the spawner's push,
        // which the burst test reads up to a second later.
        Prefabs::Register("Ball", [](GameObject& g) {
            g.AddComponent<Rigidbody>()->SetUseGravity(false);
            g.AddComponent<SphereCollider>(0.1f);
        });
        // With playOnAwake off, a playing Spark shows that the manager started it.
        Prefabs::Register("Spark", [](GameObject& g) {
            auto* ps = g.AddComponent<ParticleSystem>();  // templates wake after they are built
            ps->main.playOnAwake = false;
            ps->main.duration = 0.3f;
            ps->main.loop = false;
        });
    }
    // The registry is reached through static calls, not through the engine member, so it is
    // emptied here between tests.
    void TearDown() override { Prefabs::Clear(); }

    // The destroyer type is deduced from the pointer passed in, which is also how the new
    // component gets back to the caller. Nothing spawns until Instantiate is called, so delays,
    // targets and listeners can still be set after this returns.
    template <class Destroyer>
    RBBasedStylishInstantiator* Burst(int count, float delay, Destroyer*& destroyer) {
        GameObject* go = GameObject::Create("Burst");
        go->GetTransform()->SetPosition({1, 2, 3});
        auto* spawner = go->AddComponent<RBBasedStylishInstantiator>();
        spawner->Prefab = "Ball";
        spawner->ObjectCount = count;
        spawner->DelayBetweenSpawns = delay;
        destroyer = go->AddComponent<Destroyer>();
        return spawner;
    }
    // Each comparison adds 0 or 1. Matching the prefix also counts an instance whose name has
    // something after "Ball".
    static int Balls() {
        int n = 0;
        for (Rigidbody* rb : FindObjectsOfType<Rigidbody>()) n += rb->GetGameObject()->GetName().starts_with("Ball");
        return n;
    }
};

TEST_F(Effects, BurstSpawnsWithGrowingWaitsAndPushesUpward) {
    ScaleDownAndDestroy* destroyer = nullptr;
    auto* spawner = Burst(5, 0.1f, destroyer);
    std::vector<float> times;
    std::vector<Ref<GameObject>> spawned;
    // Added before Instantiate because the first object is expected with no wait at all and would
    // otherwise be missed.
    spawner->OnInstantiationDone.Add([&](GameObject* go) {
        times.push_back(Time::time());
        spawned.emplace_back(go);
        EXPECT_EQ(go->GetTransform()->Position(), Vector3(1, 2, 3));
    });
    const float start = Time::time();
    spawner->Instantiate();
    driver.Seconds(1.0f);
    ASSERT_EQ(times.size(), 5u);
    // Each wait ends on a frame, so object i comes up to i frames late.
    const float expected[] = {0, FRAME, 0.1f, 0.3f, 0.6f};
    // The waits are 0, 0.1, 0.2 and 0.3 s, which add up to the expected times; the wait of 0 still
    // costs a frame. Centring on half the allowed lateness gives a one-sided window: object 4 may
    // come from 0.6 to 0.68 s, plus 1 ms of slack at either end.
    for (size_t i = 0; i < 5; ++i)
        EXPECT_NEAR(times[i] - start, expected[i] + float(i) * FRAME * 0.5f, float(i) * FRAME * 0.5f + 0.001f)
            << "object " << i;
    // Default ranges: straight up (force 40..200), no sideways push.
    for (auto& go : spawned) {
        // Stops the test before a dead reference is used, as the destroyer here runs with its
        // default delay.
        ASSERT_TRUE(go);
        Vector3 v = go->GetComponent<Rigidbody>()->Velocity();
        EXPECT_GT(v.y, 0.0f);
        EXPECT_FLOAT_EQ(v.x, 0.0f);
        EXPECT_FLOAT_EQ(v.z, 0.0f);
    }
}

TEST_F(Effects, ScaleDownRemovesEachObjectAfterItsOwnDelayInSpawnOrder) {
    ScaleDownAndDestroy* destroyer = nullptr;
    auto* spawner = Burst(3, 1.0f, destroyer);  // spawns at 0, a frame, about 1 s
    destroyer->Delay = 1.0f;
    std::vector<Ref<GameObject>> spawned;
    spawner->OnInstantiationDone.Add([&](GameObject* go) { spawned.emplace_back(go); });
    spawner->Instantiate();
    driver.Seconds(0.6f);
    // The third object waits a full second after the second, so only two exist at 0.6 s.
    ASSERT_EQ(spawned.size(), 2u);
    Destroy(spawned[1].Get());  // gone by other means: its removal does nothing
    driver.Seconds(0.6f);       // t = 1.2: the first shrinks (kinematic, smaller)
    ASSERT_EQ(spawned.size(), 3u);
    ASSERT_TRUE(spawned[0]);
    EXPECT_TRUE(spawned[0]->GetComponent<Rigidbody>()->IsKinematic());
    EXPECT_LT(spawned[0]->GetTransform()->LocalScale().x, 1.0f);
    driver.Seconds(0.4f);  // t = 1.6: the first is gone, the third untouched
    EXPECT_FALSE(spawned[0]);
    ASSERT_TRUE(spawned[2]);
    EXPECT_FLOAT_EQ(spawned[2]->GetTransform()->LocalScale().x, 1.0f);
    // The third object appeared just after 1 s and starts to shrink just after 2 s, so by t = 2.8
    // it has had longer than the 0.6 s within which the first one vanished.
    driver.Seconds(1.2f);
    EXPECT_FALSE(spawned[2]);
    EXPECT_EQ(Balls(), 0);
}

TEST_F(Effects, MoveToCanvasFliesEachObjectToItsTargetAndDestroysIt) {
    // The balls live in the world and their target on a canvas, so this scene has a screen size, a
    // tagged camera and a canvas as well as the burst.
    Screen::SetSize(720, 1280);
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>();
    GameObject* canvas = GameObject::Create<ui::RectTransform>("Canvas");
    canvas->AddComponent<ui::Canvas>();
    GameObject* icon = GameObject::Create<ui::RectTransform>("Icon", canvas->GetTransform());
    MoveToCanvasAndDestroy* destroyer = nullptr;
    auto* spawner = Burst(2, 0.0f, destroyer);
    destroyer->Delay = 0.2f;
    destroyer->m_MoveTime = 0.3f;
    destroyer->m_Target = icon->GetTransform();
    std::vector<Ref<GameObject>> spawned;
    spawner->OnInstantiationDone.Add([&](GameObject* go) { spawned.emplace_back(go); });
    spawner->Instantiate();
    // The first ball flies from about 0.2 to 0.5 s and the second a frame or so later, so 0.35 s
    // falls inside both flights and 0.85 s after both.
    driver.Seconds(0.35f);
    EXPECT_EQ(destroyer->InFlight(), 2u);
    driver.Seconds(0.5f);
    EXPECT_EQ(destroyer->InFlight(), 0u);
    for (auto& go : spawned) EXPECT_FALSE(go) << "left behind";
    EXPECT_EQ(Balls(), 0);
}

TEST_F(Effects, ParticleEffectsEndOnTheirLimitOrWhenTheyStop) {
    struct Case {
        const char* name;
        bool play;
        bool loop;
        // Time limit in seconds; 0 means none, so the effect goes only when it is no longer
        // playing.
        float delay;
        float aliveAt;  // seconds; 0: not checked
        float goneBy;
    };
    const Case cases[] = {
        {"not playing on its first frame", false, true, 0, 0, FRAME},
        {"looping, time limit", true, true, 0.5f, 0.46f, 0.54f},
        {"one-shot, no limit", true, false, 0, 0.26f, 0.44f},  // a 0.3 s cycle, then its last particles
    };
    for (const Case& c : cases) {
        GameObject* parent = GameObject::Create("Holder");
        GameObject* go = GameObject::Create("Effect", parent->GetTransform());
        go->SetActive(false);  // configured before it wakes
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->main.playOnAwake = false;
        ps->main.loop = c.loop;
        ps->main.duration = 0.3f;
        ps->main.startLifetime = {0.1f, 0.1f};  // a one-shot plays until its last particle dies
        auto* after = go->AddComponent<DestroyParticleAfter>();
        after->DestroyDelay = c.delay;
        after->DestroyParent = true;
        go->SetActive(true);
        if (c.play) ps->Play();
        Ref<GameObject> effect = go, holder = parent;
        if (c.aliveAt > 0) {
            driver.Seconds(c.aliveAt);
            EXPECT_TRUE(effect) << c.name << ": went early";
        }
        // Runs one frame past goneBy. The looping case is checked at 0.46 + 0.08 + 0.02 = 0.56 s,
        // just after its 0.5 s limit.
        driver.Seconds(c.goneBy - c.aliveAt + FRAME);
        EXPECT_FALSE(effect) << c.name;
        EXPECT_FALSE(holder) << c.name << ": parent kept";
    }
}

TEST_F(Effects, InstantiateAndPlayOncePlaysOnlyTheFirstTime) {
    auto* manager = GameObject::Create("Effects")->AddComponent<ParticleEffectManager>();
    GameObject* first = manager->InstantiateAndPlayOnce("Spark", {1, 0, 0}, {0, 1, 0});
    ASSERT_TRUE(first);
    // The second vector is an offset added to the first: (1,0,0) + (0,1,0) = (1,1,0).
    EXPECT_EQ(first->GetTransform()->Position(), Vector3(1, 1, 0));
    EXPECT_TRUE(first->GetComponent<ParticleSystem>()->IsPlaying());
    // The repeat is refused by prefab, whatever the position, and the count below shows that no
    // silent copy was made.
    EXPECT_EQ(manager->InstantiateAndPlayOnce("Spark", {}, {}), nullptr);
    EXPECT_EQ(FindObjectsOfType<ParticleSystem>().size(), 1u);
}

class Recorder : public Component {
public:
    std::vector<std::string>* log = nullptr;
    void OnEnable() override {
        // The log is assigned only after AddComponent returns, so an enable before that must find
        // null and write nothing.
        if (log) log->push_back("on " + GetGameObject()->GetName());
    }
    void OnDisable() override {
        if (log) log->push_back("off " + GetGameObject()->GetName());
    }
};

TEST_F(Effects, BatchActivationFollowsTheListOrderAndSkipsDestroyedObjects) {
    std::vector<std::string> log;
    std::vector<Ref<GameObject>> objects;
    for (const char* name : {"A", "B", "C"}) {
        GameObject* go = GameObject::Create(name);
        // Inactive before the recorder is added, so the first "on" entry comes from enableBatch
        // and not from setting up.
        go->SetActive(false);
        go->AddComponent<Recorder>()->log = &log;
        objects.emplace_back(go);
    }
    EnableDisableBatch::enableBatch(objects);
    // Destroying an active object disables it at once, which puts "off B" ahead of the batch.
    // disableBatch then meets a dead reference in the middle of the list and must still reach C.
    DestroyImmediate(objects[1].Get());
    EnableDisableBatch::disableBatch(objects);
    EXPECT_EQ(log, (std::vector<std::string>{"on A", "on B", "on C", "off B", "off A", "off C"}));
}

} // namespace
