/*
 * Steps particle systems through engine frames of a tenth of a second and checks how many
 * particles live, where they are and whether the system still plays. The fixture makes a system
 * that is already playing, and each test then sets the remaining values before the first frame.
 * Lifetimes such as 0.55 fall between two frames, so that rounding cannot move a death to the next
 * frame. Motion, repeatable seeds and the quads handed to the renderer are checked with particles
 * emitted by hand.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

using namespace engine;

namespace {

struct Particles : ::testing::Test {
    Engine engine;
    HeadlessDriver driver{engine, 0.1f};

    // The new component starts to play as soon as it is added, so these values are set on a
    // running system and take effect in the frames that follow.
    ParticleSystem* Make(bool loop, float rate, float lifetime, float duration = 1.0f) {
        auto* p = GameObject::Create("Effect")->AddComponent<ParticleSystem>();
        p->main.loop = loop;
        p->main.duration = duration;
        p->main.startLifetime = lifetime;
        p->emission.rateOverTime = rate;
        return p;
    }
};

TEST_F(Particles, OneShotPlaysUntilItsLastParticleDiesThenStops) {
    ParticleSystem* p = Make(false, 0, 0.55f, 0.3f);
    p->emission.bursts = {{0.0f, 7}};
    EXPECT_TRUE(p->IsPlaying());  // playOnAwake
    driver.Frame();
    EXPECT_EQ(p->ParticleCount(), 7);
    // Time is now 0.4 s: past the duration of 0.3 but short of the lifetime of 0.55. Three more
    // frames reach 0.7 s, when the burst has died.
    driver.Frames(3);  // cycle over, particles still alive
    EXPECT_FALSE(p->IsEmitting());
    EXPECT_TRUE(p->IsPlaying());
    driver.Frames(3);
    EXPECT_EQ(p->ParticleCount(), 0);
    EXPECT_FALSE(p->IsPlaying());
    EXPECT_FALSE(p->IsAlive());
    // Play again starts a new cycle with its burst.
    p->Play();
    driver.Frame();
    EXPECT_EQ(p->ParticleCount(), 7);
}

TEST_F(Particles, LoopingEmitsAtItsRateAndStopLetsParticlesLiveOut) {
    ParticleSystem* p = Make(true, 10, 0.45f);
    p->emission.bursts = {{0.0f, 3}};
    driver.Frames(10);  // one second: ~10 by rate, 3 by the burst; older ones died
    EXPECT_TRUE(p->IsPlaying());
    // At 10 a second and 0.45 s of life, about 4 or 5 particles are alive at once; the burst from
    // the start is long dead. The range leaves room for births at the frame's edge.
    int alive = p->ParticleCount();
    EXPECT_GE(alive, 4);
    EXPECT_LE(alive, 8);
    driver.Frame();  // next cycle: the burst again
    EXPECT_GE(p->ParticleCount(), 3);

    p->Stop();
    // An explicit Stop ends IsPlaying at once, unlike a one-shot cycle running out, where it stays
    // true until the last particle dies. IsAlive covers the particles left.
    EXPECT_FALSE(p->IsPlaying());
    EXPECT_TRUE(p->IsAlive());
    int before = p->ParticleCount();
    driver.Frame();
    EXPECT_LE(p->ParticleCount(), before);  // none born after Stop
    driver.Frames(5);
    EXPECT_EQ(p->ParticleCount(), 0);

    p->Play();
    driver.Frames(3);
    p->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(p->ParticleCount(), 0);
}

TEST_F(Particles, CapsDelaysPausesAndDeactivation) {
    ParticleSystem* p = Make(true, 1000, 5);
    p->main.maxParticles = 25;
    p->main.startDelay = 0.25f;
    // The system began playing before the delay was set, so it is cleared and started again for
    // the delay to count from zero.
    p->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    p->Play();
    driver.Frame();
    driver.Frame();
    EXPECT_EQ(p->ParticleCount(), 0);  // still in the start delay
    // The third frame reaches 0.3 s and passes the delay of 0.25. A rate of 1000 asks for far more
    // than 25 particles per frame, so the cap decides.
    driver.Frame();
    EXPECT_EQ(p->ParticleCount(), 25);
    p->Pause();
    Vector3 at = p->Particles()[0].position;
    driver.Frames(2);
    EXPECT_EQ(p->Particles()[0].position, at);
    p->Play();  // resumes
    driver.Frame();
    EXPECT_NE(p->Particles()[0].position, at);

    p->GetGameObject()->SetActive(false);
    EXPECT_FALSE(p->IsPlaying());
    EXPECT_EQ(p->ParticleCount(), 0);
    p->GetGameObject()->SetActive(true);  // playOnAwake plays again
    EXPECT_TRUE(p->IsPlaying());
}

TEST_F(Particles, MotionFollowsSpeedGravityAndLifetimeColour) {
    ParticleSystem* p = Make(true, 0, 10);
    p->main.startSpeed = 2.0f;
    p->main.gravityModifier = 1.0f;
    p->main.simulationSpace = ParticleSystemSimulationSpace::World;
    p->shape.shapeType = ParticleSystemShapeType::Cone;
    p->shape.angle = 0;
    p->shape.radius = 0;
    p->colorOverLifetime.enabled = true;
    p->GetTransform()->SetPosition({0, 5, 0});
    p->Emit(1);
    p->Simulate(1.0f);
    const Particle& q = p->Particles()[0];
    // One step of a second: speed 2 - 9.81 = -7.81, then height 5 - 7.81 = -2.81. The position
    // uses the speed already changed by gravity.
    EXPECT_NEAR(q.velocity.y, 2.0f - 9.81f, 1e-4f);
    EXPECT_NEAR(q.position.y, 5.0f + (2.0f - 9.81f), 1e-4f);
    EXPECT_NEAR(q.color.a, 0.9f, 1e-4f);  // a tenth of its life: a tenth faded
}

TEST(ParticleSeeds, SameSeedSameEffect) {
    auto run = [](uint64_t seed) {
        Engine e;
        Random::InitState(seed);
        auto* p = GameObject::Create("Effect")->AddComponent<ParticleSystem>();
        p->shape.shapeType = ParticleSystemShapeType::Sphere;
        p->main.startSpeed = {1.0f, 3.0f};
        p->Emit(5);
        // The random direction and speed are drawn when emitting, so the seed must be set before
        // Emit. The position is returned as a copy, since the engine ends with the call.
        p->Simulate(0.5f);
        return p->Particles()[4].position;
    };
    EXPECT_EQ(run(42), run(42));
    EXPECT_NE(run(42), run(43));
}

TEST_F(Particles, TheyDrawAsCameraFacingQuads) {
    GameObject::Create("Camera")->AddComponent<Camera>()->GetTransform()->SetPosition({0, 0, -10});
    ParticleSystem* p = Make(true, 0, 5);
    p->Emit(4);
    const FrameData& f = Renderer::Get().BuildFrame();
    ASSERT_EQ(f.cameras[0].dynamic.size(), 1u);
    // Each particle is two triangles, so 4 particles give 24 indices, all in a single draw.
    EXPECT_EQ(f.cameras[0].dynamic[0].indexCount, 4u * 6u);
    EXPECT_EQ(f.cameras[0].dynamic[0].material, Renderer::Get().DefaultParticleMaterial());
    EXPECT_EQ(f.particleCount, 4u);
}

} // namespace
