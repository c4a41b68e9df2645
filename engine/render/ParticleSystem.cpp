/*
 * Runs a particle effect on the CPU: control calls set the play, emit and pause flags, and
 * Simulate moves time on by one step. Each step ages and moves the living particles first, then
 * spends the rest of the step on start delay, rate and bursts, cycle by cycle. Births go through
 * SpawnOne, which holds the particle limit. The Renderer reads the particle list directly while
 * the component is enabled.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {
constexpr float GRAVITY = 9.81f;
float Pick(RandomSource& r, const ParticleRange& range) {
    return range.max > range.min ? r.Range(range.min, range.max) : range.min;
}
} // namespace

template <class F>
void ParticleSystem::ForEachSystem(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    for (ParticleSystem* p : GetGameObject()->GetComponentsInChildren<ParticleSystem>(true)) f(*p);
}

void ParticleSystem::Awake() { m_Random.Seed(Random::Source().NextU64()); }

void ParticleSystem::OnEnable() {
    Renderer::Get().Register(this);
    // Starts this system alone, because a child system has its own OnEnable and its own
    // playOnAwake.
    if (main.playOnAwake && !m_Playing) Play(false);
}

void ParticleSystem::OnDisable() {
    Renderer::Get().Unregister(this);
    m_Playing = m_Emitting = m_Paused = false;
    m_Particles.clear();
}

void ParticleSystem::Play(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& p) {
        // A paused system only resumes: delay, cycle time and finished bursts stay as they were.
        if (p.m_Paused) {
            p.m_Paused = false;
            return;
        }
        if (p.m_Playing) return;
        p.m_Playing = p.m_Emitting = true;
        p.m_DelayLeft = std::max(0.0f, p.main.startDelay);
        p.m_CycleTime = 0;
        p.m_EmitCarry = 0;
        p.m_BurstDone.assign(p.emission.bursts.size(), false);
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForEachSystem(withChildren, [behavior](ParticleSystem& p) {
        p.m_Playing = p.m_Emitting = p.m_Paused = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) p.m_Particles.clear();
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& p) {
        // A stopped system can still be paused while particles remain, which freezes them in
        // place.
        if (p.m_Playing || !p.m_Particles.empty()) p.m_Paused = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& p) { p.m_Particles.clear(); });
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) SpawnOne();
}

void ParticleSystem::SpawnOne() {
    // Births over the limit are lost, not put off: Emit does not retry them.
    if (int(m_Particles.size()) >= std::max(0, main.maxParticles)) return;
    Vector3 pos{0}, dir{0, 1, 0};
    switch (shape.shapeType) {
    case ParticleSystemShapeType::Point: dir = m_Random.OnUnitSphere(); break;
    case ParticleSystemShapeType::Sphere:
        pos = m_Random.InsideUnitSphere() * shape.radius;
        // A point almost at the centre has no usable direction, and normalizing it would divide by
        // about zero.
        dir = glm::length(pos) > 1e-6f ? glm::normalize(pos) : m_Random.OnUnitSphere();
        break;
    case ParticleSystemShapeType::Cone: {
        Vector2 disc = m_Random.InsideUnitCircle();
        pos = Vector3(disc.x, 0, disc.y) * shape.radius;
        // The tilt grows from the axis to the rim: at 25 degrees tan is about 0.47, so the rim
        // leans the full 25 and the centre goes straight up. The clamp stays below 90, where tan
        // has no finite value.
        float spread = std::tan(std::clamp(shape.angle, 0.0f, 89.0f) * Mathf::DEG2RAD);
        dir = glm::normalize(Vector3(disc.x * spread, 1.0f, disc.y * spread));
        break;
    }
    }
    Particle p;
    p.velocity = dir * Pick(m_Random, main.startSpeed);
    // World particles are converted once, at birth, so moving the object later leaves them where
    // they are.
    if (main.simulationSpace == ParticleSystemSimulationSpace::World) {
        const Transform* t = GetTransform();
        p.position = t->TransformPoint(pos);
        p.velocity = t->TransformDirection(p.velocity);
    } else {
        p.position = pos;
    }
    p.startColor = p.color = main.startColor;
    p.startSize = p.size = Pick(m_Random, main.startSize);
    // The minimum keeps age / lifetime in Simulate from dividing by zero.
    p.lifetime = std::max(1e-3f, Pick(m_Random, main.startLifetime));
    m_Particles.push_back(p);
}

void ParticleSystem::Update() { Simulate(main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void ParticleSystem::Simulate(float dt) {
    if (m_Paused || dt <= 0) return;

    // Existing particles age first, so one born this step starts at age 0.
    Vector3 gravity{0, -GRAVITY * main.gravityModifier, 0};
    // Local particles need gravity in the object's axes, or a tilted object would make them fall
    // sideways.
    if (main.simulationSpace == ParticleSystemSimulationSpace::Local)
        gravity = GetTransform()->InverseTransformDirection(gravity);
    for (size_t i = 0; i < m_Particles.size();) {
        Particle& p = m_Particles[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last particle fills the gap and i stays put, so the moved one is still updated
            // in this step. Order in the list is not kept.
            p = m_Particles.back();
            m_Particles.pop_back();
            continue;
        }
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        float t = p.age / p.lifetime;
        p.color = p.startColor;
        if (colorOverLifetime.enabled) {
            Color m = Color::Lerp(colorOverLifetime.start, colorOverLifetime.end, t);
            p.color = {p.color.r * m.r, p.color.g * m.g, p.color.b * m.b, p.color.a * m.a};
        }
        p.size = p.startSize * (sizeOverLifetime.enabled ? Mathf::Lerp(sizeOverLifetime.start, sizeOverLifetime.end, t) : 1.0f);
        ++i;
    }

    if (m_Emitting) {
        float step = dt;
        // The delay uses up only its share: with 0.01 s left and a step of 0.016 s, 0.006 s goes
        // to emission.
        if (m_DelayLeft > 0) {
            float used = std::min(m_DelayLeft, step);
            m_DelayLeft -= used;
            step -= used;
        }
        const float duration = std::max(1e-3f, main.duration);
        // A step may cross the end of a cycle, or several short cycles, so it is cut at each end.
        while (step > 0 && m_Emitting) {
            float part = std::min(step, duration - m_CycleTime);
            float from = m_CycleTime, to = m_CycleTime + part;
            if (emission.enabled) {
                // The fraction is carried over: at 10 per second and steps of 0.016 s, each adds
                // 0.16, and the seventh reaches 1.12, emits one and keeps 0.12.
                m_EmitCarry += emission.rateOverTime * part;
                int n = int(m_EmitCarry);
                m_EmitCarry -= float(n);
                Emit(n);
                m_BurstDone.resize(emission.bursts.size(), false);
                // Both ends of the window count, so a burst at time 0 fires in the first step. A
                // burst on the border of two steps lies in both windows, and its flag stops a
                // second firing.
                for (size_t b = 0; b < emission.bursts.size(); ++b)
                    if (!m_BurstDone[b] && emission.bursts[b].time >= from && emission.bursts[b].time <= to) {
                        m_BurstDone[b] = true;
                        Emit(emission.bursts[b].count);
                    }
            }
            m_CycleTime = to;
            step -= part;
            // The tolerance catches a sum that rounding leaves just short of the duration.
            if (m_CycleTime >= duration - 1e-6f) {
                if (main.loop) {
                    m_CycleTime = 0;
                    m_BurstDone.assign(emission.bursts.size(), false);
                } else {
                    m_Emitting = false;
                }
            }
        }
    }
    // A one-shot effect ends here, once emission is over and the last particle has gone.
    if (m_Playing && !m_Emitting && m_Particles.empty()) m_Playing = false;
}

} // namespace engine
