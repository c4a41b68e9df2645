/*
 * Carries a kernel's state between contacts, heat and debuffs, while CornSystem supplies the
 * clock. Trigger contacts set activated and inside; the system's pass counts timer towards
 * actualTime and calls Pop, and its one debuff listener calls OnDebuff. The pass judges by its own
 * copy of the flags, so changes made here to activated, pop or the collider switches are followed
 * by Sync. Start must have run before a kernel is stepped, and Activate before oil can heat it.
 * CornCob is independent of all this and moves itself in Update.
 */
#include "game/popcorn/Corn.h"

#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "game/popcorn/CornMaster.h"
#include "game/popcorn/CornSystem.h"
#include "game/popcorn/GameSounds.h"
#include "game/popcorn/KernelPopEffect.h"
#include "zimra/sdk/ZimraSDK.h"

using namespace engine;
using namespace Zimra::Tech;

namespace Popcorn {

namespace {
bool Tagged(const Collider& c, Bindings::Tags tag) { return c.CompareTag(Bindings::TagName(tag)); }
} // namespace

void Corn::Awake() {
    ZimraSDK* sdk = ZimraSDK::Instance();
    eventManager = sdk->GetManager<EventManager>();
    haptics = sdk->GetManager<HapticManager>();
}

void Corn::OnEnable() { CornSystem::Get().Add(this); }

void Corn::OnDisable() {
    // Find, unlike Get, creates nothing, so a kernel disabled during teardown does not bring a new
    // system to life.
    if (CornSystem* system = CornSystem::Find()) system->Remove(this);
    // As a routine would, the switches stop with the kernel (a pool takes it back).
    m_ColliderOff.Cancel();
    m_ColliderOn.Cancel();
}

void Corn::Start() {
    cornRB = GetComponent<Rigidbody>();
    cornCol = GetComponent<SphereCollider>();
    if (cornRB) {
        // The unscaled mass and drag are kept so that each later Activate scales from them instead
        // of compounding earlier factors.
        mass = cornRB->Mass();
        drag = cornRB->Drag();
    }
    massX = Random::Range(minMassM, maxMassM);
    if (cornRB) {
        cornRB->SetMass(massX * mass);
        cornRB->SetDrag(drag * massX);
    }
    if (test) Activate();
    m_Ready = true;
    Sync();
}

void Corn::Activate() {
    actualTime = Random::Range(minTime, maxTime);
    if (cornRB) {
        cornRB->SetMass(mass * Random::Range(minMassM, maxMassM));
        cornRB->SetDrag(drag * Random::Range(minMassM, maxMassM));
    }
    timer = 0.0f;
    if (popcorn) popcorn->GetTransform()->SetLocalScale({0, 0, 0});
    if (kernel) kernel->GetTransform()->SetLocalScale({1, 1, 1});
    pop = false;
    activated = false;
    // Oil contact counts only while this is set; it stays set after the pop, and falling below
    // killY clears it.
    activated2 = true;
    Sync();
}

void Corn::Sync() {
    if (m_System) m_System->Sync(*this);
}

void Corn::Pop() {
    pop = true;
    Sync();
    if (haptics) haptics->PlayHaptic(HapticKind::LightImpact);
    Sfx::Pop();
    if (auto* fx = GetComponent<KernelPopEffect>()) fx->Popped();
    if (cornCol) cornCol->SetRadius(maxCol);
    if (popcorn) Tween::Scale(popcorn->GetTransform(), 1.0f, 0.25f);
    if (kernel) Tween::Scale(kernel->GetTransform(), 0.0f, 0.25f);
    StartRoutine(PunchScale(0.5f));
    // VelocityChange ignores mass, so massX scales the jump directly: with the default 300, from
    // 210 to 420 upwards.
    if (cornRB) cornRB->AddForce({0, popForce * massX, 0}, ForceMode::VelocityChange);
}

Routine Corn::PunchScale(float delay) {
    co_await Wait(delay);
    if (popcorn) Tween::PunchScale(popcorn->GetTransform(), {1.02f, 1.02f, 1.02f}, 0.4f, 1, 0.0f);
}

void Corn::OnDebuff(const EventData&) {
    if (!inside) return;
    // Cleared at once, so the kernel must enter the ladle's trigger again before another debuff
    // can move it.
    inside = false;
    bool granted = CornMaster::Instance()->DebuffCorn();
    Vector3 r = Random::InsideUnitSphere();
    if (granted) {
        if (cornCol) cornCol->SetEnabled(false);
        if (cornRB) {
            cornRB->AddForce({r.x * popForce * debuffForce, 3 * popForce * debuffForce, r.z * popForce * debuffForce},
                             ForceMode::VelocityChange);
            cornRB->AddTorque({r.x * debuffForce, 3 * debuffForce, r.z * debuffForce}, ForceMode::VelocityChange);
        }
    } else {
        // Both switches run out in the same step; CornSystem ticks off before on, so the collider
        // ends that step enabled.
        m_ColliderOff.Start(0.6);
        if (cornRB) cornRB->AddForce(Vector3(0, 1, 0) * popForce * massX * debuffForce * 0.8f, ForceMode::VelocityChange);
    }
    m_ColliderOn.Start(0.6);
    Sync();
}

void Corn::OnTriggerEnter(Collider& other) {
    if (Tagged(other, Bindings::Tags::DeepFry) && activated2 && !activated) {
        activated = true;
        Sync();
    }
    if (Tagged(other, Bindings::Tags::RefillHelper)) GetTransform()->SetParent(nullptr, true);
    if (Tagged(other, Bindings::Tags::Laddle)) inside = true;
}

void Corn::OnTriggerExit(Collider& other) {
    // Leaving the oil only pauses the heat: timer keeps its value and counts on at the next
    // contact.
    if (Tagged(other, Bindings::Tags::DeepFry) && activated2 && activated) {
        activated = false;
        Sync();
    }
    if (Tagged(other, Bindings::Tags::Laddle)) inside = false;
}

void CornCob::Start() { pos = GetTransform()->Position(); }

// The glide starts from pos, which Start recorded, not from where the cob stands at this call.
void CornCob::Activate(const Vector3& t) {
    target = t;
    timer = 0.0f;
    activated = true;
}

void CornCob::Update() {
    if (!activated) return;
    timer = Mathf::MoveTowards(timer, 1.0f, Time::deltaTime() * speed);
    GetTransform()->SetPosition(pos + (target - pos) * Mathf::Clamp01(timer));
    if (timer >= 1.0f) activated = false;
}

} // namespace Popcorn
