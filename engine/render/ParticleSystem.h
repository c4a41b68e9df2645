#pragma once
// ParticleSystem: a simple CPU particle effect drawn as camera-facing quads.
//
// Playing: Play() starts a cycle of main.duration seconds (after startDelay)
// that emits rateOverTime particles per second plus its bursts; a looping
// system starts the next cycle, a one-shot system stops emitting at the end
// of its cycle. IsPlaying() holds from Play() until Stop(), or for a one-shot
// system until its cycle is over and its last particle has died, so an effect
// that removes itself when it stops playing lives exactly as long as it shows.
// Stop() ends emission at once; the particles alive keep moving until their
// lifetime ends (StopEmittingAndClear removes them too). Deactivating the
// object stops and clears; with playOnAwake, activating it plays again.
//
// Particles move in the object's local space (default) or in world space,
// with gravity scaled by gravityModifier. Shapes emit along the object's
// local up (+Y): a cone of `angle` degrees from a disc of `radius`, a sphere,
// or a point in all directions. Random choices come from a stream seeded from
// the engine's random source, so a run is reproducible from its seed.
// Time: the scaled game clock, or the real one with useUnscaledTime.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace engine {

class Material;

enum class ParticleSystemSimulationSpace { Local, World };
enum class ParticleSystemStopBehavior { StopEmitting, StopEmittingAndClear };
enum class ParticleSystemShapeType { Point, Sphere, Cone };

// A value picked uniformly in [min, max] for each particle.
struct ParticleRange {
    float min = 0, max = 0;
    ParticleRange() = default;
    ParticleRange(float v) : min(v), max(v) {}  // NOLINT: a plain number is a fixed value
    ParticleRange(float lo, float hi) : min(lo), max(hi) {}
};

struct ParticleBurst {
    float time = 0;  // seconds into each cycle
    int count = 10;
};

struct Particle {
    Vector3 position{0};  // in the simulation space
    Vector3 velocity{0};
    Color startColor;
    Color color;
    float startSize = 1;
    float size = 1;
    float age = 0;
    float lifetime = 1;
};

class ParticleSystem : public Component {
public:
    struct MainModule {
        float duration = 5.0f;
        bool loop = true;
        float startDelay = 0.0f;
        ParticleRange startLifetime{5.0f};
        ParticleRange startSpeed{5.0f};
        ParticleRange startSize{1.0f};
        Color startColor = Color::White();
        float gravityModifier = 0.0f;
        int maxParticles = 1000;
        bool playOnAwake = true;
        ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
        bool useUnscaledTime = false;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.0f;
        std::vector<ParticleBurst> bursts;
    };
    struct ShapeModule {
        ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
        float angle = 25.0f;
        float radius = 1.0f;
    };
    // Multipliers over each particle's life, from birth (start) to death (end).
    struct ColorOverLifetimeModule {
        bool enabled = false;
        Color start = Color::White();
        Color end{1, 1, 1, 0};
    };
    struct SizeOverLifetimeModule {
        bool enabled = false;
        float start = 1.0f;
        float end = 0.0f;
    };

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    ColorOverLifetimeModule colorOverLifetime;
    SizeOverLifetimeModule sizeOverLifetime;
    // Null: the renderer's default particle material (a soft round dot).
    std::shared_ptr<Material> material;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Emits count particles now, playing or not.
    void Emit(int count);
    // Advances the effect by dt seconds (the engine calls it every frame).
    void Simulate(float dt);

    bool IsPlaying() const { return m_Playing; }
    bool IsEmitting() const { return m_Emitting; }
    bool IsPaused() const { return m_Paused; }
    // Playing or still showing particles.
    bool IsAlive() const { return m_Playing || !m_Particles.empty(); }
    int ParticleCount() const { return int(m_Particles.size()); }
    // Seconds into the current cycle.
    float GetTime() const { return m_CycleTime; }
    const std::vector<Particle>& Particles() const { return m_Particles; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    friend class Renderer;
    template <class F>
    void ForEachSystem(bool withChildren, F&& f);
    void SpawnOne();

    std::vector<Particle> m_Particles;
    RandomSource m_Random;
    bool m_Playing = false;
    bool m_Emitting = false;
    bool m_Paused = false;
    float m_DelayLeft = 0;
    float m_CycleTime = 0;
    float m_EmitCarry = 0;
    std::vector<bool> m_BurstDone;
    int m_RenderSlot = -1;
};

} // namespace engine
