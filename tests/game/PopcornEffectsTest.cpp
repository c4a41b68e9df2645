// The level's small effects: pop puffs, oil splashes and the budget that
// keeps them few and out of the gameplay's random numbers.
#include <string_view>

#include "GameSession.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "game/popcorn/Corn.h"
#include "game/popcorn/EffectBudget.h"
#include "game/popcorn/GameLoop.h"
#include "game/popcorn/KernelPopEffect.h"
#include "game/popcorn/OilSurface.h"

using namespace engine;
using namespace Popcorn;

namespace {

// The tests look effects up by object name and count them, so each one runs on its own session
// with the kernels and oil it places itself.
class PopcornEffectsTest : public gametest::GameTest {
protected:
    void SetUp() override { session->BuildRoot(); }

    // Searches the whole scene, not one kernel's children, so a count covers the effects of every
    // kernel. The pointers are good only until time runs on: effects remove themselves, so call
    // this again after advancing the driver.
    static std::vector<ParticleSystem*> Effects(std::string_view name) {
        std::vector<ParticleSystem*> found;
        for (ParticleSystem* ps : FindObjectsOfType<ParticleSystem>())
            if (ps->GetGameObject()->GetName() == name) found.push_back(ps);
        return found;
    }
    // Gravity is off so that the kernel stays where it was put while frames run; the splash and
    // puff positions are checked against that point.
    static Corn* Kernel(Vector3 at) {
        GameObject* go = Prefabs::Instantiate("Corn1");
        go->GetComponent<Rigidbody>()->SetUseGravity(false);
        go->GetTransform()->SetPosition(at);
        return go->GetComponent<Corn>();
    }
};

// Two limits are told apart here: the gap between puffs, shared by all kernels, and the single
// puff each kernel has.
TEST_F(PopcornEffectsTest, APopPuffsOncePerKernelAndNoMoreOftenThanTheBudgetAllows) {
    Corn* first = Kernel({0, 1, 0});
    Corn* second = Kernel({2, 1, 0});
    Driver().Frame();
    auto* puff = first->GetComponent<KernelPopEffect>();
    ASSERT_NE(puff, nullptr) << "the kernel template carries its pop puff";
    puff->Popped();
    second->GetComponent<KernelPopEffect>()->Popped();  // the same instant: held back
    auto puffs = Effects("PopPuff");
    ASSERT_EQ(puffs.size(), 1u);
    EXPECT_TRUE(puffs[0]->IsPlaying());
    // The puff stands 0.1 above its kernel: the first kernel is at y 1, so the puff is at 1.1.
    EXPECT_NEAR(glm::distance(puffs[0]->GetTransform()->Position(), Vector3(0, 1.1f, 0)), 0.0f, 1e-4f);
    // Once the gap has passed, only the kernel's own single puff can refuse the next call. That
    // refusal must not use the budget, since the second kernel puffs in the same instant. Nor did
    // its held-back try count as its one pop.
    Driver().Seconds(EffectBudget::GAP[size_t(EffectBudget::Kind::Pop)] + 0.02f);
    puff->Popped();  // played already: a kernel pops once
    EXPECT_EQ(Effects("PopPuff").size(), 1u);
    second->GetComponent<KernelPopEffect>()->Popped();
    EXPECT_EQ(Effects("PopPuff").size(), 2u);
    // Each puff goes when it has shown (well within the effects' 3 s limit).
    Driver().Seconds(1.0f);
    EXPECT_TRUE(Effects("PopPuff").empty());
}

TEST_F(PopcornEffectsTest, TheLadleAndKernelsGoingIntoTheOilSplashAtItsSurface) {
    GameObject* fry = Prefabs::Instantiate("Oil8");
    fry->GetTransform()->SetPosition({0, -1, 10});
    auto* surface = fry->GetComponentInChildren<OilSurface>();
    ASSERT_NE(surface, nullptr) << "the oil zone template carries its splashes";
    // World height of the surface, read after the oil has been moved; both splash heights below
    // are measured from it.
    const float top = surface->GetTransform()->Position().y + surface->m_SurfaceHeight;

    // Held above the oil, so only the calls below reach the surface.
    GameObject* sensor = GameObject::Create("Sensor");
    sensor->GetTransform()->SetPosition({1, 5, 12});
    sensor->AddComponent<BoxCollider>()->SetTrigger(true);
    // The GameLoop component lets this collider stand for the ladle. The crate has neither it nor
    // a Corn, so it must raise nothing.
    sensor->AddComponent<GameLoop>();
    Corn* kernel = Kernel({-1, 5, 13});
    GameObject* other = GameObject::Create("Crate");
    other->AddComponent<BoxCollider>();
    Driver().Frame();

    surface->OnTriggerEnter(*other->GetComponent<Collider>());
    EXPECT_TRUE(Effects("OilSplashBurst").empty() && Effects("KernelSplash").empty()) << "only the ladle and kernels splash";
    surface->OnTriggerEnter(*sensor->GetComponent<Collider>());
    // This comes in the same instant as the ladle's splash and must still show, so one kind of
    // splash may not use up the other's gap.
    surface->OnTriggerEnter(*kernel->GetComponent<Collider>());
    auto big = Effects("OilSplashBurst"), small = Effects("KernelSplash");
    ASSERT_EQ(big.size(), 1u);
    ASSERT_EQ(small.size(), 1u);
    // A splash takes x and z from what fell in but its height from the oil: the sensor is at y 5,
    // the burst at top plus the rim.
    EXPECT_NEAR(glm::distance(big[0]->GetTransform()->Position(), Vector3(1, top + surface->m_LadleRim, 12)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(small[0]->GetTransform()->Position(), Vector3(-1, top, 13)), 0.0f, 1e-4f);
    surface->OnTriggerEnter(*kernel->GetComponent<Collider>());  // within the kernel splashes' gap
    EXPECT_EQ(Effects("KernelSplash").size(), 1u);
    Driver().Seconds(1.5f);
    EXPECT_TRUE(Effects("OilSplashBurst").empty() && Effects("KernelSplash").empty()) << "splashes remove themselves";
}

// However many effects show, the gameplay's stream gives the same numbers.
TEST_F(PopcornEffectsTest, EffectsTakeNoNumbersFromTheGameplayStream) {
    // Each round draws one number after the kernel and its effects are made. An effect that took a
    // number from the same stream would shift the values that follow, and the two lists would
    // differ.
    auto draws = [&](bool withEffects) {
        Random::InitState(99);
        std::vector<float> values;
        for (int i = 0; i < 4; ++i) {
            Corn* kernel = Kernel({float(i), 5, 0});
            if (withEffects) {
                OilSurface::Splash("KernelSplash", {0, 0, float(i)});
                kernel->GetComponent<KernelPopEffect>()->Popped();
            }
            values.push_back(Random::Value());
        }
        return values;
    };
    const std::vector<float> plain = draws(false);
    EXPECT_EQ(draws(true), plain);
    // The four kernels pop in one instant, so the gap lets one puff through, while the direct
    // Splash calls are not held back and all four show.
    EXPECT_EQ(Effects("PopPuff").size(), 1u);
    EXPECT_EQ(Effects("KernelSplash").size(), 4u);
}

} // namespace
