// The level's effect templates: oil splashes, pop puffs and the success
// screen's popcorn. Each particle effect plays when it is told to and removes
// itself when it has shown (DestroyParticleAfter, with a time limit as well).
#include "engine/core/Prefabs.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "game/content/Build.h"
#include "game/content/Templates.h"
#include "zimra/effects/DestroyParticleAfter.h"

using namespace engine;
using namespace Zimra::Tech;

namespace Popcorn::Content {
namespace {

constexpr float EFFECT_TIME_LIMIT = 3.0f;  // seconds; none of them shows longer

ParticleSystem* OneShot(GameObject& root, int count, float duration = 0.1f) {
    auto* ps = root.AddComponent<ParticleSystem>();
    ps->main.loop = false;
    ps->main.playOnAwake = false;
    ps->main.duration = duration;
    ps->emission.rateOverTime = 0;
    ps->emission.bursts = {{0.0f, count}};
    auto* after = root.AddComponent<DestroyParticleAfter>();
    after->DestroyDelay = EFFECT_TIME_LIMIT;
    return ps;
}

// The ladle going into the oil: hot drops thrown out over its walls.
void OilSplashBurst(GameObject& root) {
    ParticleSystem* ps = OneShot(root, 40);
    ps->main.startLifetime = {0.5f, 0.9f};
    ps->main.startSpeed = {4.0f, 7.0f};
    ps->main.startSize = {0.35f, 0.6f};
    ps->main.startColor = {1.0f, 0.78f, 0.28f, 1};
    ps->main.gravityModifier = 1.4f;
    ps->shape.angle = 55;
    ps->shape.radius = 3.2f;
    ps->sizeOverLifetime = {true, 1.0f, 0.3f};
}

// One kernel dropping into the oil.
void KernelSplash(GameObject& root) {
    ParticleSystem* ps = OneShot(root, 6);
    ps->main.startLifetime = {0.25f, 0.45f};
    ps->main.startSpeed = {1.5f, 3.0f};
    ps->main.startSize = {0.15f, 0.3f};
    ps->main.startColor = {1.0f, 0.8f, 0.3f, 1};
    ps->main.gravityModifier = 1.0f;
    ps->shape.angle = 30;
    ps->shape.radius = 0.15f;
}

// A kernel popping: a puff of steam that rises out of the ladle and fades.
void PopPuff(GameObject& root) {
    ParticleSystem* ps = OneShot(root, 5);
    ps->main.startLifetime = {0.35f, 0.6f};
    ps->main.startSpeed = {1.0f, 2.5f};
    ps->main.startSize = {0.5f, 0.8f};
    ps->main.startColor = {1.0f, 1.0f, 1.0f, 0.75f};
    ps->main.gravityModifier = -0.4f;
    ps->shape.shapeType = ParticleSystemShapeType::Sphere;
    ps->shape.radius = 0.1f;
    ps->colorOverLifetime = {true, Color::White(), {1, 1, 1, 0}};
    ps->sizeOverLifetime = {true, 0.6f, 1.4f};
}

// The success screen's popcorn: a popped kernel, large enough to read from
// the camera's distance, with a body to throw and spin.
constexpr float BURST_SCALE = 1.8f;

void BurstPopcorn(GameObject& root) {
    auto* rb = root.AddComponent<Rigidbody>();
    rb->SetMass(0.05f);
    rb->SetDrag(0.2f);
    rb->SetAngularDrag(0.2f);
    root.AddComponent<engine::SphereCollider>(POPPED_RADIUS * BURST_SCALE);
    GameObject* look = Child(root.GetTransform(), "Look");
    AddVisualMesh(look, PopcornMesh(), "Popcorn");
    look->GetTransform()->SetLocalScale(Vector3(BURST_SCALE));
}

} // namespace

void RegisterEffectTemplates() {
    Prefabs::Register("OilSplashBurst", OilSplashBurst);
    Prefabs::Register("KernelSplash", KernelSplash);
    Prefabs::Register("PopPuff", PopPuff);
    Prefabs::Register("BurstPopcorn", BurstPopcorn);
}

} // namespace Popcorn::Content
