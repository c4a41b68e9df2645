#pragma once
// One corn kernel: heats only inside oil, pops (meshes swap, collider widens,
// a jump), reacts to debuffs, and dies below killY. Heating, popping and the
// debuff's collider switches run in physics steps: the oil contact that heats
// it is a physics fact, so the heat counts step time, whatever the frame rate.
// A level holds thousands of kernels, so none has a step or a debuff listener
// of its own: CornSystem runs them all in one pass and hears the debuff once.
#include "engine/core/Core.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/popcorn/StepTimer.h"
#include "zimra/sdk/EventManager.h"
#include "zimra/sdk/HapticManager.h"

namespace Popcorn {

class CornSystem;

class Corn : public engine::Component {
public:
    // Authored on the template.
    engine::Ref<engine::GameObject> kernel;
    engine::Ref<engine::GameObject> popcorn;
    float debuffForce = 1.5f;
    float popForce = 300.0f;
    float maxCol = 0.3f;
    float maxMassM = 1.4f, minMassM = 0.7f;
    float maxTime = 1.4f, minTime = 0.7f;
    bool test = false;

    // What CornSystem's pass reads of a kernel that heats or waits on a
    // collider switch lies in one cache line (the pass runs in memory the
    // physics step evicted); the kill check reads the system's copy of killY.
    alignas(64) float killY = -10.0f;  // authored
    // Run-time state.
    float actualTime = 1.0f;
    float timer = 0.0f;
    bool activated = false;
    bool activated2 = false;
    bool pop = false;
    bool inside = false;

private:
    friend class CornSystem;
    StepTimer m_ColliderOff, m_ColliderOn;  // a debuff's collider switches
    CornSystem* m_System = nullptr;         // while in it
    bool m_Ready = false;                   // started and not dying: stepped

public:
    engine::Ref<engine::Rigidbody> cornRB;
    engine::Ref<engine::SphereCollider> cornCol;
    float mass = 1.0f, drag = 1.0f;
    float massX = 1.0f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void Activate();
    bool IsPopped() const { return pop; }
    void OnDebuff(const Zimra::Tech::EventData& v);
    // The system's pass keeps its own copy of killY and of whether the kernel
    // heats (activated and not pop). The kernel's methods keep it current, and
    // so does joining the system (a kernel enabled again, or taken from a
    // pool); code that writes killY, activated or pop of an enabled kernel
    // directly calls Sync after.
    void Sync();

private:
    void Pop();
    engine::Routine PunchScale(float delay);

    int m_SystemIndex = -1;  // in CornSystem's array

    Zimra::Tech::EventManager* eventManager = nullptr;
    Zimra::Tech::HapticManager* haptics = nullptr;
};

// Glides a corn cob from where it stands to a target in 1/speed seconds.
class CornCob : public engine::Component {
public:
    float speed = 2.0f;
    engine::AnimationCurve curve;  // authored; the glide is linear
    engine::Vector3 target{0}, pos{0};
    bool activated = false;
    float timer = 0.0f;

    void Start() override;
    void Update() override;
    void Activate(const engine::Vector3& t);
};

} // namespace Popcorn
