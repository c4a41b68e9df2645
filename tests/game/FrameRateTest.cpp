// Gameplay runs in physics steps: the same script of events, played at
// different frame lengths, moves the ladle, the conveyor, the pours and the
// kernels' heat identically, step for step.
#include <cmath>

#include "GameSession.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/popcorn/Corn.h"
#include "game/popcorn/CornMaster.h"
#include "game/popcorn/RefillHelper.h"
#include "game/popcorn/Tray.h"

using namespace engine;
using namespace Zimra::Tech;
using namespace Popcorn;

namespace {

// What one physics step left behind.
struct StepState {
    Vector3 ladle{0};
    Quaternion ladleRotation{1, 0, 0, 0};
    float conveyorZ = 0, dip = 0, heat = 0;
    int poured = 0;
    bool debuff = false, refill = false, collect = false, popped = false;
};

// Plays the script from its FixedUpdate (after the corn master's, which was
// created first) and records each step.
class Script : public Component {
public:
    CornMaster* master = nullptr;
    Transform* conveyor = nullptr;
    Tray* tray = nullptr;
    RefillHelper* refill = nullptr;
    Corn* corn = nullptr;
    Collider* oil = nullptr;
    std::vector<StepState> steps;

    void FixedUpdate() override {
        // n is the index this step gets in `steps`. The events run before the snapshot, so entry n
        // already holds the immediate effect of an event fired at n.
        const int n = int(steps.size());
        if (n == 5) refill->Refill(0.3f);
        // The contact is reported by hand because the kernel and the oil stand far apart, so it
        // falls on the same step at every frame length.
        if (n == 10) corn->OnTriggerEnter(*oil);
        if (n == 40) master->Debuff();
        if (n == 200) master->Refill();
        if (n == 400) master->Collect(tray);
        StepState s;
        Rigidbody* rb = master->m_Laddle->GetComponent<Rigidbody>();
        s.ladle = rb->Position();
        s.ladleRotation = rb->Rotation();
        s.conveyorZ = conveyor->Position().z;
        s.dip = master->laddleDipTimer;
        s.heat = corn->timer;
        s.poured = refill->counter;
        s.debuff = master->debuff;
        s.refill = master->refill;
        s.collect = master->collect;
        s.popped = corn->pop;
        steps.push_back(s);
    }
};

// The script at one frame length, for `stepCount` physics steps.
std::vector<StepState> Play(float frameSeconds, int stepCount) {
    // Declared before the session, so it is destroyed after it. Each call has its own folder and
    // engine, which keeps one run's saved data out of the next.
    gametest::TestFolder folder;
    gametest::GameSession session(folder.Path(), frameSeconds);
    session.BuildRoot(64);
    GameObject* ladle = GameObject::Create("Laddle");
    ladle->GetTransform()->SetPosition({0, 3, 0});
    ladle->AddComponent<Rigidbody>()->SetKinematic(true);
    GameObject* up = GameObject::Create("Up");
    up->GetTransform()->SetPosition({0, 3, 0});
    GameObject* down = GameObject::Create("Down");
    GameObject* conveyor = GameObject::Create("Conveyer");
    auto* master = GameObject::Create("CornMaster")->AddComponent<CornMaster>();
    master->m_Laddle = ladle->GetTransform();
    master->m_LaddleUp = up->GetTransform();
    master->m_LaddleDown = down->GetTransform();
    master->m_LaddleCurve = AnimationCurve{{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}};
    master->m_LaddleRot = {8, 0, 0};
    master->m_LaddleRot2 = {-6, 0, 0};
    master->m_GateCol = GameObject::Create("Gate");
    master->m_ConveyerParent = conveyor->GetTransform();
    master->m_GoodSprite = {Sprite{"sprites/emoji_happy.png"}};
    master->m_BadSprite = {Sprite{"sprites/emoji_sad.png"}};
    master->m_BadMsg = {"OUCH!"};
    master->step = 2;
    master->activated = true;

    auto* script = GameObject::Create("Script")->AddComponent<Script>();
    script->master = master;
    script->conveyor = conveyor->GetTransform();
    script->tray = Prefabs::Instantiate("Tray100")->GetComponentInChildren<Tray>();
    GameObject* station = GameObject::Create("Refill");
    station->GetTransform()->SetPosition({0, 40, 0});
    script->refill = station->AddComponent<RefillHelper>();
    // Thirty kernels, two at a time, make 15 batches. The pour is asked for at step 5, and the
    // test expects all 30 by step 100.
    script->refill->cornCount = 30;
    script->refill->cornPerFrame = 2;
    GameObject* kernel = Prefabs::Instantiate("Corn1");
    // Opposite the oil at (-30, -30, -30), and kinematic so that it does not fall. Moving the two
    // together would add physics contacts to the scripted one.
    kernel->GetTransform()->SetPosition({30, 30, 30});
    kernel->GetComponent<Rigidbody>()->SetKinematic(true);
    script->corn = kernel->GetComponent<Corn>();
    // Equal bounds leave one possible heating time, so a random draw cannot make two runs differ.
    script->corn->minTime = script->corn->maxTime = 1.0f;
    GameObject* oil = GameObject::Create("Oil");
    oil->SetTag("DeepFry");
    oil->GetTransform()->SetPosition({-30, -30, -30});
    script->oil = oil->AddComponent<BoxCollider>();
    script->oil->SetTrigger(true);

    // Held from the first frame on, as a player who presses at once.
    session.driver.Press({100, 100});
    while (int(script->steps.size()) < stepCount) session.driver.Frame();
    // A frame can run more than one physics step, so the loop may overshoot. Cutting the surplus
    // gives every run the same length, and the return copies the steps out before the session is
    // destroyed.
    script->steps.resize(size_t(stepCount));
    return script->steps;
}

TEST(FrameRate, TheSameEventsPlayTheSameStepsAtAnyFrameLength) {
    constexpr int STEPS = 640;  // the dip, a debuff, a refill with its pour, a heated kernel and a whole collect
    const std::vector<StepState> reference = Play(0.02f, STEPS);
    // Without these checks the comparison could pass on a script in which nothing happened. Each
    // sample lies inside its event: step 60 is 20 steps after the debuff, 250 is 50 after the
    // refill and 500 is 100 after the collect.
    ASSERT_TRUE(reference[10].dip > 0 && reference[60].debuff && reference[250].refill && reference[500].collect);
    ASSERT_FALSE(reference[639].collect) << "the collect ends within the script";
    ASSERT_TRUE(reference[100].popped);
    ASSERT_EQ(reference[100].poured, 30);
    // Two lengths are longer than the reference's 0.02 s and two are shorter, so frames with
    // several steps and frames with none can both occur.
    for (float frame : {1.0f / 30.0f, 1.0f / 60.0f, 1.0f / 120.0f, 0.05f}) {
        const std::vector<StepState> run = Play(frame, STEPS);
        for (int i = 0; i < STEPS; ++i) {
            const StepState &a = reference[size_t(i)], &b = run[size_t(i)];
            SCOPED_TRACE("frame " + std::to_string(frame) + " s, step " + std::to_string(i));
            ASSERT_LT(glm::length(a.ladle - b.ladle), 1e-4f);
            // q and -q are the same rotation, so the sign of the dot product is dropped. For unit
            // quaternions, an absolute value near 1 means equal rotations.
            ASSERT_GT(std::fabs(glm::dot(a.ladleRotation, b.ladleRotation)), 1.0f - 1e-6f);
            ASSERT_NEAR(a.conveyorZ, b.conveyorZ, 1e-3f);
            ASSERT_FLOAT_EQ(a.dip, b.dip);
            ASSERT_NEAR(a.heat, b.heat, 1e-5f);
            ASSERT_EQ(a.poured, b.poured) << "refill pour";
            ASSERT_EQ(a.debuff, b.debuff) << "debuff timer";
            ASSERT_EQ(a.refill, b.refill) << "refill pause";
            ASSERT_EQ(a.collect, b.collect) << "collect";
            ASSERT_EQ(a.popped, b.popped) << "kernel heat";
        }
    }
}

} // namespace
