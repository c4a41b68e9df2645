// Slow motion presets and particle effects.
#include "SdkSession.h"

#include "engine/render/ParticleSystem.h"

#include "zimra/sdk/GlobalPoolManager.h"
#include "zimra/sdk/ParticleManager.h"
#include "zimra/sdk/TimeManager.h"

using namespace Zimra::Tech;
using namespace sdktest;

namespace {

// Covers the managers for slow motion, particle effects and object pools, each in a fixture that
// builds a root with just enough configuration. The time tests compare real seconds on the driver
// with game seconds, which shrink with the time scale, and count callbacks to see which pending
// reset survives. The particle and pool tests register prefabs first, then check where the
// instances appear, whether they play and whether they are reused. Asking for an entry that was
// never configured ends in an exception in all three managers.
class TimeTest : public SdkTest {
protected:
    void SetUp() override {
        // One default-constructed entry serves as the DefaultSlowMo preset, and its defaults
        // supply the 0.4 scale and 0.3 game seconds that the tests count on. It is set inside the
        // build callback, before the managers list is refreshed.
        ZimraSDK* root = session->BuildRoot(
            [](ZimraSDK& r) { r.AddManagerOfType<TimeManager>()->m_TimeConfigDatas = {{}}; }, false);
        time = root->GetManager<TimeManager>();
        Driver().Frame();
    }
    TimeManager* time = nullptr;
};

TEST_F(TimeTest, SlowTimeKeepsThePhysicsStepInProportionUntilReset) {
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    time->SlowTime(Bindings::TimeConfig::DefaultSlowMo);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.4f);
    // The physics step is scaled with time: 0.02 * 0.4 = 0.008. Game time between steps shrinks
    // along with the time scale, so the number of steps per real second stays the same.
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.008f);
    // SlowTime has no end of its own; after five seconds the scale still holds until ResetTime is
    // called.
    Driver().Seconds(5);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.4f);
    time->ResetTime();
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
}

TEST_F(TimeTest, ASecondSlowTimeForCancelsTheFirstResetAndItsCallback) {
    std::vector<std::pair<int, float>> calls;  // which, real time
    const float start = engine::Time::realtimeSinceStartup();
    time->SlowTimeFor(Bindings::TimeConfig::DefaultSlowMo, [&] { calls.push_back({1, engine::Time::realtimeSinceStartup()}); });
    Driver().Seconds(0.4f);
    time->SlowTimeFor(Bindings::TimeConfig::DefaultSlowMo, [&] { calls.push_back({2, engine::Time::realtimeSinceStartup()}); });
    // The first reset was due at 0.75 real seconds and the second at 0.4 + 0.75 = 1.15. At 1.1 an
    // uncancelled first callback would already have been recorded, while the second is still to
    // come.
    Driver().Seconds(0.7f);
    EXPECT_TRUE(calls.empty());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.4f);
    // 0.3 game seconds at 0.4 last 0.75 real seconds.
    Driver().Seconds(0.1f);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].first, 2);
    // Frames are 0.02 seconds long, so the callback may come up to about a frame after the exact
    // moment; the tolerance of 0.03 leaves room for that.
    EXPECT_NEAR(calls[0].second - start, 0.4f + 0.75f, 0.03f);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // Another second makes sure that the first callback was dropped for good and not just delayed.
    Driver().Seconds(1);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(TimeTest, ResetTimeLeavesThePendingResetToRunItsCallback) {
    int called = 0;
    time->SlowTimeFor(Bindings::TimeConfig::DefaultSlowMo, [&] { ++called; });
    // Restores the scale at once but keeps the pending reset. That reset counts game time, so at
    // normal speed its 0.3 seconds are over within the 0.34 driven below, where 0.75 would have
    // been needed in slow motion.
    time->ResetTime();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    Driver().Seconds(0.34f);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(time->IsResetPending());
}

TEST_F(TimeTest, AMissingPresetIsAnErrorThatChangesNothing) {
    // Empties the lookup table after start-up, so both calls fail in the lookup. The scale of 1
    // afterwards shows that they throw before touching time.
    time->m_TimeConfigToDataDict.clear();
    EXPECT_THROW(time->SlowTime(Bindings::TimeConfig::DefaultSlowMo), std::out_of_range);
    EXPECT_THROW(time->SlowTimeFor(Bindings::TimeConfig::DefaultSlowMo, nullptr), std::out_of_range);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

class ParticleTest : public SdkTest {
protected:
    // playOnAwake is off in the prefab, so an effect that plays was started by the manager. This
    // is what separates PlayParticle from SpawnParticle in the checks.
    void SetUp() override {
        engine::Prefabs::Register("Sparks", [](engine::GameObject& root) {
            root.AddComponent<engine::ParticleSystem>()->main.playOnAwake = false;
        });
        ZimraSDK* root = session->BuildRoot(
            [](ZimraSDK& r) {
                r.GetComponentInChildren<ParticleManager>(true)->particlesConfiguration = {
                    {Bindings::Particles::BulletParticle, "Sparks", {0, 1, 0}, false}};
            });
        particles = root->GetManager<ParticleManager>();
    }
    ParticleManager* particles = nullptr;
};

TEST_F(ParticleTest, EffectsArePlacedWithTheirOffsetAndPlayedOrOnlySpawned) {
    engine::ParticleSystem* played = particles->PlayParticle(Bindings::Particles::BulletParticle, {1, 0, 0},
                                                             std::nullopt, engine::Vector3(2, 2, 2));
    EXPECT_TRUE(played->IsPlaying());
    // The configured offset (0, 1, 0) is added to the requested position: (1, 0, 0) becomes (1, 1,
    // 0).
    EXPECT_EQ(played->GetTransform()->Position(), engine::Vector3(1, 1, 0));
    EXPECT_EQ(played->GetTransform()->LocalScale(), engine::Vector3(2, 2, 2));
    EXPECT_EQ(played->GetTransform()->GetParent(), nullptr);

    engine::GameObject* holder = engine::GameObject::Create("Holder");
    holder->GetTransform()->SetPosition({10, 0, 0});
    engine::ParticleSystem* spawned =
        particles->SpawnParticle(Bindings::Particles::BulletParticle, holder->GetTransform(), {0, 0, 1});
    EXPECT_FALSE(spawned->IsPlaying());
    // With a parent the offset is added in local space: (0, 0, 1) becomes (0, 1, 1) below the
    // holder, wherever the holder stands.
    EXPECT_EQ(spawned->GetTransform()->LocalPosition(), engine::Vector3(0, 1, 1));
    EXPECT_EQ(spawned->GetTransform()->GetParent(), holder->GetTransform());
    EXPECT_THROW(particles->PlayParticle(Bindings::Particles::EnemyShotParticle, {}), std::out_of_range);
}

TEST_F(ParticleTest, PlayParticleAfterWaitsGameTime) {
    engine::Time::SetTimeScale(0.4f);
    particles->PlayParticleAfter(Bindings::Particles::BulletParticle, {}, 1.0f);
    // One game second at scale 0.4 takes 2.5 real seconds. After 2.4 only 0.96 have passed and no
    // effect exists yet; another 0.14 brings it to 1.016.
    Driver().Seconds(2.4f);
    EXPECT_TRUE(engine::FindObjectsOfType<engine::ParticleSystem>().empty());
    Driver().Seconds(0.14f);
    EXPECT_EQ(engine::FindObjectsOfType<engine::ParticleSystem>().size(), 1u);
}

class PoolTest : public SdkTest {
protected:
    void SetUp() override {
        engine::Prefabs::Register("Kernel", [](engine::GameObject&) {});
        engine::SceneManager::AddToBuildList("Level", [](engine::Scene&) {});
        ZimraSDK* root = session->BuildRoot(
            [](ZimraSDK& r) {
                // The pool collection sits on the manager's own object and is filled inside the
                // build callback. Both pools use the same prefab, so items are asked for by pool
                // id, not by prefab name.
                auto* pools = r.AddManagerOfType<GlobalPoolManager>()->GetComponent<engine::PoolCollection>();
                pools->pools = {{"Corn1", "Kernel", 2, 1, 0}, {"MoneyBill", "Kernel", 0, 1, 0}};
            },
            false);
        pools = root->GetManager<GlobalPoolManager>();
    }
    GlobalPoolManager* pools = nullptr;
};

TEST_F(PoolTest, ItemsComeOutUnderTheManagerAndGoBackForReuseAcrossSceneLoads) {
    engine::GameObject* kernel = pools->GetItemFromPool("Corn1");
    ASSERT_NE(kernel, nullptr);
    EXPECT_TRUE(kernel->ActiveInHierarchy());
    EXPECT_EQ(kernel->GetTransform()->GetParent(), pools->GetTransform());
    pools->ReturnItemToPool("Corn1", kernel);
    EXPECT_FALSE(kernel->ActiveInHierarchy());
    engine::SceneManager::LoadScene("Level");
    // The same pointer after the scene load shows both that the returned kernel is reused and that
    // pooled objects are not destroyed with the scene.
    EXPECT_EQ(pools->GetItemFromPool("Corn1"), kernel);
    EXPECT_NE(pools->GetItemFromPool("MoneyBill"), nullptr);
    EXPECT_THROW(pools->GetItemFromPool("IACustomer"), std::out_of_range);
}

// Works without a root and calls Init directly, so the exception arrives here. The folder is
// declared before the session and is therefore destroyed after it, while the session may still be
// using it.
TEST(ParticleConfig, TwoConfigsForOneParticleFailInit) {
    TestFolder folder;
    Session s(folder.Path());
    auto* particles = engine::GameObject::Create("Particles")->AddComponent<ParticleManager>();
    particles->particlesConfiguration = {{Bindings::Particles::BulletParticle, "a", {}, false},
                                         {Bindings::Particles::BulletParticle, "b", {}, false}};
    EXPECT_THROW(particles->Init(), std::runtime_error);
}

} // namespace
