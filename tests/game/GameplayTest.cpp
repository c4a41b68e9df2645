// The popcorn level's driver and kernels, in small worlds around them.
#include <any>

#include "GameSession.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/popcorn/Corn.h"
#include "game/popcorn/CornMaster.h"
#include "game/popcorn/CornSystem.h"
#include "game/popcorn/Tray.h"
#include "zimra/levels/HCLevelConfig.h"

using namespace engine;
using namespace Zimra::Tech;
using namespace Popcorn;

namespace {

class CornMasterTest : public gametest::GameTest {
protected:
    CornMaster* master = nullptr;
    Transform* conveyor = nullptr;
    Transform* emoji = nullptr;
    GameObject* gate = nullptr;

    void SetUp() override {
        session->BuildRoot();
        GameObject* ladle = GameObject::Create("Laddle");
        ladle->AddComponent<Rigidbody>()->SetKinematic(true);
        GameObject* up = GameObject::Create("Up");
        up->GetTransform()->SetPosition({0, 3, 0});
        GameObject* down = GameObject::Create("Down");
        gate = GameObject::Create("Gate");
        GameObject* c = GameObject::Create("Conveyer");
        c->SetTag("Conveyer");
        conveyor = c->GetTransform();
        emoji = GameObject::Create("Emoji")->GetTransform();
        // Scale 0 is the hidden state. The reaction test reads this scale: 1 while a reaction
        // shows, 0 once it has gone.
        emoji->SetLocalScale(Vector3(0));
        master = GameObject::Create("CornMaster")->AddComponent<CornMaster>();
        master->m_Laddle = ladle->GetTransform();
        master->m_LaddleUp = up->GetTransform();
        master->m_LaddleDown = down->GetTransform();
        master->m_LaddleCurve = AnimationCurve::Constant(1);
        master->m_GateCol = gate;
        master->m_ConveyerParent = conveyor;
        master->m_EmojiParent = emoji;
        master->m_GoodSprite = {Sprite{"sprites/emoji_happy.png"}};
        master->m_BadSprite = {Sprite{"sprites/emoji_sad.png"}};
        master->m_BadMsg = {"OUCH!"};
        master->m_CornSpawn = GameObject::Create("Spawn")->GetTransform();
        master->step = 2;
        master->activated = true;
        Driver().Press({100, 100});
        Driver().Frame();  // the first press starts the level
    }
};

TEST_F(CornMasterTest, SpawnsWholeBatchesFromThePool) {
    struct Case {
        int count, perFrame, expected;
    };
    // Counts round up to whole batches: 7 in twos takes 4 batches and gives 8, while 720 in twos
    // and 5 in fives come out even. The expected values are per event, so the count must start
    // again with each load.
    for (Case c : {Case{7, 2, 8}, Case{720, 2, 720}, Case{5, 5, 5}}) {
        HCLevelConfig config;
        config.cornCount = c.count;
        config.cornPerFrame = c.perFrame;
        LogCapture log;
        // The cast makes the payload a pointer to const, where a plain &config would have another
        // type. The config is local to the loop body, so the pointer is good for this pass alone.
        session->Manager<EventManager>()->TriggerEvent(Bindings::Events::OnLoaded, EventData(static_cast<const HCLevelConfig*>(&config)));
        EXPECT_EQ(master->SpawnedCount(), c.expected) << c.count << " in batches of " << c.perFrame;
        EXPECT_TRUE(log.Contains("loaded"));
        EXPECT_EQ(master->cornPool, "Corn1");
        // Clears the kernels at once so that the next case does not start among the last one's.
        for (Corn* corn : FindObjectsOfType<Corn>()) engine::DestroyImmediate(corn->GetGameObject());
    }
    Driver().Seconds(1.6f);
    EXPECT_FALSE(master->m_CornSpawn->GetGameObject()->ActiveSelf()) << "the spawn point goes away after 1.5 s";
}

TEST_F(CornMasterTest, DipFollowsTheHeldPointerAndADebuffKeepsTheLadleUpUntilRelease) {
    Driver().Seconds(0.3f);
    // The dip gains about 2 per second: 0.3 s gives 0.6, and another 0.3 s would give 1.2 but
    // stops at 1. The tolerance of 0.05 covers one 0.02 s frame, worth 0.04.
    EXPECT_NEAR(master->laddleDipTimer, 0.6f, 0.05f);
    Driver().Seconds(0.3f);
    EXPECT_FLOAT_EQ(master->laddleDipTimer, 1.0f);

    struct Counter : Component {
        int events = 0;
        void On(const EventData&) { ++events; }
    };
    auto* c = GameObject::Create("Counter")->AddComponent<Counter>();
    session->Manager<EventManager>()->StartListening(Bindings::Events::OnDebuff, c, &Counter::On);
    // An alias for the component's own counter, valid while the Counter object exists.
    int& events = c->events;

    master->Debuff();
    master->Debuff();  // a second gate during the debuff changes nothing
    EXPECT_EQ(events, 1);
    EXPECT_TRUE(master->debuff);
    EXPECT_TRUE(master->mBusy);
    EXPECT_FALSE(gate->ActiveSelf());
    // The debuff has run out by now, but the pointer has been down since SetUp. The end of the
    // debuff and the return of control are separate: the gate is back, yet the ladle waits for a
    // release.
    Driver().Seconds(2.1f);  // still holding
    EXPECT_FALSE(master->debuff);
    EXPECT_TRUE(gate->ActiveSelf());
    EXPECT_FLOAT_EQ(master->laddleDipTimer, 0.0f) << "busy: the ladle stays up while held";
    Driver().Release();
    // This frame lets the game see the pointer up. Without it the release and the new press would
    // fall between the same two frames.
    Driver().Frame();
    Driver().Press({100, 100});
    Driver().Seconds(0.2f);
    EXPECT_GT(master->laddleDipTimer, 0.2f) << "a new press dips again";
}

TEST_F(CornMasterTest, RefillPausesTheConveyorFor2Point5Seconds) {
    Driver().Release();
    Driver().Frame();
    float z0 = conveyor->Position().z;
    master->Refill();
    Driver().Seconds(2.4f);
    // Exact equality, because a paused conveyor must not creep at all. The later check allows
    // about 0.4 s of travel after the pause ends, which has to cover more than 0.5 units toward
    // negative z.
    EXPECT_FLOAT_EQ(conveyor->Position().z, z0);
    Driver().Seconds(0.5f);
    EXPECT_LT(conveyor->Position().z, z0 - 0.5f);
}

TEST_F(CornMasterTest, CollectTakesAbout3Point9SecondsAndFailsOnlyAtItsEnd) {
    GameObject* trayGo = Prefabs::Instantiate("Tray100");
    Tray* tray = trayGo->GetComponentInChildren<Tray>();
    Driver().Frame();
    master->Collect(tray);
    EXPECT_TRUE(master->collect);
    EXPECT_FALSE(gate->ActiveSelf());
    // The two waits bracket the end of the collect: at 3.75 s it is still running with no verdict,
    // and at 4.1 s it is over and the empty tray has failed the level.
    Driver().Seconds(3.75f);
    EXPECT_FALSE(master->gameOver);
    EXPECT_TRUE(master->collect);
    Driver().Seconds(0.35f);
    EXPECT_FALSE(master->collect);
    EXPECT_TRUE(master->gameOver) << "an empty tray fails the level when the ladle is back up";
    EXPECT_TRUE(gate->ActiveSelf());
}

TEST_F(CornMasterTest, ASecondReactionCancelsTheFirstOnesHide) {
    Driver().Release();
    Driver().Frame();
    master->Refill();  // good reaction at t0
    Driver().Seconds(1.0f);
    master->Debuff();  // bad reaction 1 s later
    EXPECT_TRUE(master->emojiCancel);
    // The first hide, due 2.5 s after its growth ended, has come up before t0 + 3.0. It used up
    // emojiCancel instead of hiding, so the second reaction is still at full scale.
    Driver().Seconds(2.0f);  // t0 + 3.0: the first hide was skipped
    EXPECT_TRUE(master->emojiBusy);
    EXPECT_NEAR(emoji->LocalScale().x, 1.0f, 1e-4f);
    EXPECT_FALSE(master->emojiCancel);
    // Now t0 + 4.0. The second reaction began at t0 + 1.0, so its growth, its 2.5 s of showing and
    // its shrinking must fit into 3 s.
    Driver().Seconds(1.0f);  // the second hides 2.5 s after its own growth ended
    EXPECT_FALSE(master->emojiBusy);
    EXPECT_NEAR(emoji->LocalScale().x, 0.0f, 1e-4f);
}

// One kernel without gravity, so it does not drop away during tests that last seconds, and one oil
// trigger. Tests report contact by calling OnTriggerEnter and OnTriggerExit themselves. The
// heating time is fixed at 1 s before the first frame, in which a kernel draws its own.
class CornTest : public gametest::GameTest {
protected:
    Corn* corn = nullptr;
    GameObject* oil = nullptr;
    void SetUp() override {
        session->BuildRoot();
        GameObject* go = Prefabs::Instantiate("Corn1");
        go->GetComponent<Rigidbody>()->SetUseGravity(false);
        corn = go->GetComponent<Corn>();
        corn->minTime = corn->maxTime = 1.0f;
        oil = GameObject::Create("Oil");
        oil->SetTag("DeepFry");
        oil->AddComponent<BoxCollider>()->SetTrigger(true);
        Driver().Frame();
    }
    Collider& Oil() { return *oil->GetComponent<Collider>(); }
};

TEST_F(CornTest, HeatsOnlyInOilPausesOutsideAndPopsOnce) {
    ASSERT_TRUE(corn->activated2);
    corn->OnTriggerEnter(Oil());
    Driver().Seconds(0.5f);
    corn->OnTriggerExit(Oil());
    Driver().Seconds(1.0f);
    EXPECT_FALSE(corn->IsPopped()) << "no heating out of the oil";
    corn->OnTriggerEnter(Oil());
    // Heat adds up across visits: 0.5 s and 0.44 s make 0.94 s, just short of the 1 s needed. The
    // next 0.1 s takes it to 1.04 s.
    Driver().Seconds(0.44f);
    EXPECT_FALSE(corn->IsPopped());
    Driver().Seconds(0.1f);
    EXPECT_TRUE(corn->IsPopped());
    EXPECT_FLOAT_EQ(corn->cornCol->Radius(), corn->maxCol);
    Driver().Seconds(0.3f);
    EXPECT_NEAR(corn->popcorn->GetTransform()->LocalScale().x, 1.0f, 1e-3f);
    EXPECT_NEAR(corn->kernel->GetTransform()->LocalScale().x, 0.0f, 1e-3f);
    // The haptics history serves as the witness: leaving the oil, entering it again and staying
    // for 2 s must add no entry.
    size_t haptics = session->haptics->History().size();
    corn->OnTriggerExit(Oil());
    corn->OnTriggerEnter(Oil());
    Driver().Seconds(2.0f);
    EXPECT_EQ(session->haptics->History().size(), haptics) << "a popped kernel never pops again";
}

TEST_F(CornTest, ThrowsAtMostTheDebuffLimitAndIgnoresKernelsOutsideTheLadle) {
    // The fixture's kernel goes first, so that the 160 made here are the whole population.
    DestroyImmediate(corn->GetGameObject());
    std::vector<Corn*> kernels;
    for (int i = 0; i < 160; ++i) {
        GameObject* go = Prefabs::Instantiate("Corn1");
        go->GetComponent<Rigidbody>()->SetUseGravity(false);
        // A grid of 16 columns and 10 rows from y = 5 keeps the kernels apart. Kernel 37, for
        // example, stands at (5, 7, 0).
        go->GetTransform()->SetPosition({float(i % 16), 5.0f + float(i / 16), 0});
        kernels.push_back(go->GetComponent<Corn>());
    }
    // The corn master grants the throws.
    auto* master = GameObject::Create("CornMaster")->AddComponent<CornMaster>();
    Driver().Frame();
    // The last ten stay outside. Of the 150 inside, 100 are thrown and 50 exceed the limit, yet
    // the event clears `inside` on those 50 too.
    for (int i = 0; i < 150; ++i) kernels[size_t(i)]->inside = true;
    session->Manager<EventManager>()->TriggerEvent(Bindings::Events::OnDebuff);
    auto disabled = [&] {
        int n = 0;
        for (Corn* k : kernels) n += k->cornCol->IsEnabled() ? 0 : 1;
        return n;
    };
    EXPECT_EQ(disabled(), 100) << "thrown out at once";
    EXPECT_EQ(master->debuffCorn, 100);
    for (int i = 150; i < 160; ++i) EXPECT_TRUE(kernels[size_t(i)]->cornCol->IsEnabled());
    for (Corn* k : kernels) EXPECT_FALSE(k->inside);
    Driver().Seconds(0.65f);
    EXPECT_EQ(disabled(), 0) << "everything is switched back on after 0.6 s";
}

TEST_F(CornTest, KernelsAreOneSystemThatEnabledKernelsJoin) {
    EXPECT_FALSE(corn->CallbackFlags() & engine::detail::HAS_FIXED_UPDATE) << "no step of its own";
    CornSystem& system = CornSystem::Get();
    EXPECT_EQ(system.Count(), 1u);
    // Heating times reach the kernels there and those that join later; a
    // kernel that drew its time keeps its place in the range.
    corn->actualTime = 1.0f;
    // The old range was 1 to 1, with no width to measure a place in. The time sat at its maximum,
    // and the expected result is the new maximum, 0.5.
    system.SetHeatingTimes(0.25f, 0.5f);
    EXPECT_FLOAT_EQ(corn->actualTime, 0.5f);
    GameObject* later = Prefabs::Instantiate("Corn1");
    later->GetComponent<Rigidbody>()->SetUseGravity(false);
    Corn* second = later->GetComponent<Corn>();
    // The new kernel counts as soon as it is instantiated and enabled, before any frame has run.
    EXPECT_EQ(system.Count(), 2u);
    EXPECT_FLOAT_EQ(second->maxTime, 0.5f);
    Driver().Frame();
    EXPECT_GE(second->actualTime, 0.25f);
    EXPECT_LE(second->actualTime, 0.5f);
    // A disabled kernel is out of the system: no heat, no debuff.
    second->SetEnabled(false);
    EXPECT_EQ(system.Count(), 1u);
    // Written while the kernel is out of the system. The debuff must leave `inside` set, and the
    // heat must wait until the kernel is enabled again.
    second->inside = true;
    second->activated = true;
    auto* master = GameObject::Create("CornMaster")->AddComponent<CornMaster>();
    Driver().Frame();
    session->Manager<EventManager>()->TriggerEvent(Bindings::Events::OnDebuff);
    EXPECT_TRUE(second->inside);
    EXPECT_EQ(master->debuffCorn, 0);
    Driver().Seconds(1.0f);
    EXPECT_FALSE(second->IsPopped());
    second->SetEnabled(true);
    // Longer than the largest time it can have drawn, 0.5 s, so the result does not depend on the
    // draw.
    Driver().Seconds(0.6f);
    EXPECT_TRUE(second->IsPopped()) << "back in the system, it heats again";
}

TEST_F(CornTest, DiesAtKillYAndNotAbove) {
    GameObject* above = Prefabs::Instantiate("Corn1");
    above->GetComponent<Rigidbody>()->SetKinematic(true);
    above->GetTransform()->SetPosition({0, -9.99f, 0});
    corn->cornRB->SetKinematic(true);
    corn->GetTransform()->SetPosition({0, corn->killY, 0});
    // Refs turn false once their object is destroyed, so the check does not touch a dead pointer.
    // A kernel exactly at its kill height dies, so the limit is inclusive.
    Ref<GameObject> dead = corn->GetGameObject(), alive = above;
    Driver().Frames(2);
    EXPECT_FALSE(dead);
    EXPECT_TRUE(alive);
}

// The pass keeps its own copies of each kernel's kill height and heat; they
// must stay with their kernel when others leave (holes closed before a pass),
// pick up what was written while a kernel was out of the system or before its
// first frame, and follow writes made from outside through Sync.
TEST_F(CornTest, PassCopiesFollowTheirKernelThroughHolesRejoinsAndOutsideWrites) {
    std::vector<Corn*> k;
    for (int i = 0; i < 9; ++i) {
        GameObject* go = Prefabs::Instantiate("Corn1");
        go->GetComponent<Rigidbody>()->SetKinematic(true);
        go->GetTransform()->SetPosition({10.0f + 2.0f * float(i), 0, 0});
        k.push_back(go->GetComponent<Corn>());
        k.back()->minTime = k.back()->maxTime = 1.0f;
    }
    // The raw pointers in k dangle once a kernel dies, so survival is read from these Refs. A
    // pointer is used again only after its kernel is known to live.
    std::vector<Ref<GameObject>> objects;
    for (Corn* c : k) objects.emplace_back(c->GetGameObject());
    // Authored after joining, before the first frame: 2 and 5 die at once.
    k[2]->killY = k[5]->killY = 0.0f;
    Driver().Frame();
    // 1 and 4 leave, and rejoin after a pass closed the holes, with a kill
    // height and heat written while they were out.
    k[1]->SetEnabled(false);
    k[4]->SetEnabled(false);
    Driver().Frame();
    for (int i : {0, 1, 3, 4, 6, 7, 8}) ASSERT_TRUE(objects[size_t(i)]) << "kernel " << i << " is above its kill height";
    k[4]->killY = 0.0f;
    k[1]->activated = true;
    k[1]->SetEnabled(true);
    k[4]->SetEnabled(true);
    // Written from outside on kernels in the system.
    k[3]->killY = 5.0f;
    // A kernel already in the system needs Sync after a direct write, or the pass goes on with its
    // old copy. Kernels 1 and 4 above needed none, because rejoining picks their values up.
    k[3]->Sync();
    k[6]->activated = true;
    k[6]->Sync();
    k[7]->OnTriggerEnter(Oil());
    Driver().Frames(2);
    for (int i : {2, 3, 4, 5}) EXPECT_FALSE(objects[size_t(i)]) << "kernel " << i << " is at its kill height";
    for (int i : {0, 1, 6, 7, 8}) ASSERT_TRUE(objects[size_t(i)]) << "kernel " << i;
    // With the two frames before it this makes 0.94 s of heat, under the 1 s needed. The next 0.2
    // s brings 1.14 s.
    Driver().Seconds(0.9f);
    for (int i : {1, 6, 7}) EXPECT_FALSE(k[size_t(i)]->IsPopped()) << "kernel " << i;
    Driver().Seconds(0.2f);
    for (int i : {1, 6, 7}) EXPECT_TRUE(k[size_t(i)]->IsPopped()) << "kernel " << i << " heats for its 1 s";
    for (int i : {0, 8}) EXPECT_FALSE(k[size_t(i)]->IsPopped()) << "kernel " << i << " never touched oil";
    // Five of the nine are left (0, 1, 6, 7 and 8), and the fixture's own kernel is the sixth.
    EXPECT_EQ(CornSystem::Get().Count(), 6u);
}

} // namespace
