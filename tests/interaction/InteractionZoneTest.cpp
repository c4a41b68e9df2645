/*
 * Plays interaction zones through their phases and checks who hears about it and in what order.
 * The fixture's helpers build a host sphere on a layer of its own and a zone with an overlap or a
 * raycast brain, with or without an exit handler. Probes, the system's events and the zone's phase
 * changes write into one journal, so a test can compare the whole sequence as a single list of
 * strings. Tests usually place the host, build the zone, run frames, and clear the journal between
 * steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Core.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "zimra/idlearcade/interaction/BrainStates.h"
#include "zimra/idlearcade/interaction/Demo.h"
#include "zimra/idlearcade/interaction/IInteractable.h"
#include "zimra/idlearcade/interaction/IInteractionZoneExitHandler.h"
#include "zimra/idlearcade/interaction/InteractionSystem.h"
#include "zimra/idlearcade/interaction/InteractionZone.h"

using namespace engine;
using namespace Zimra::Tech;

namespace {

// The brains' masks hold just this bit, so colliders on other layers do not count as a host.
constexpr int HOST_LAYER = 28;

// Points at the running fixture's journal and is null outside a fixture, where Note drops the
// line.
std::vector<std::string>* g_Journal = nullptr;
void Note(const std::string& line) {
    if (g_Journal) g_Journal->push_back(line);
}

// Notes what the zone tells it; reports when the test says so.
class Probe : public IInteractable {
public:
    void HostEnterZone() override { Note(GetName() + " enter"); }
    void HostExitZone() override { Note(GetName() + " exit"); }
    // Reports with false; the phase test shows that such a report still counts as a completed
    // interaction.
    void Report() { OnInteraction.Invoke(*this, false); }
};

struct ZoneTest : ::testing::Test {
    Engine engine;
    HeadlessDriver driver{engine, 0.02f};
    std::vector<std::string> journal;
    InteractionSystem* system = nullptr;
    InteractionZone* zone = nullptr;

    ZoneTest() {
        Log::SetStderrLevel(LogLevel::Warning);
        Assets::SetRoot(POPCORN_ASSET_DIR);
        g_Journal = &journal;
        system = GameObject::Create("InteractionSystem")->AddComponent<InteractionSystem>();
        system->OnZoneActivate.Add([](InteractionZone&) { Note("activate"); });
        system->OnZoneDeactivate.Add([](InteractionZone&) { Note("deactivate"); });
    }
    // This body runs before the members are destroyed, and journal is destroyed before engine.
    // With the pointer cleared, a note made while the engine shuts down is dropped and does not
    // reach a dead vector.
    ~ZoneTest() override { g_Journal = nullptr; }

    // A host: a small sphere on the host layer, moved by code.
    GameObject* Host(Vector3 at, float radius = 0.05f) {
        GameObject* go = GameObject::Create("Host");
        go->SetLayer(HOST_LAYER);
        go->GetTransform()->SetPosition(at);
        go->AddComponent<Rigidbody>()->SetKinematic(true);
        go->AddComponent<SphereCollider>(radius);
        // Replaces the previous host, so the one created last is the one the system names.
        system->m_InteractionHost = go;
        return go;
    }

    enum class Brain { Overlap, Ray };
    // A zone at the origin with its brain, an optional all-interactables
    // exit handler, and the given interactables.
    template <class... Interactables>
    InteractionZone* Zone(Brain kind, bool exitHandler, std::vector<IInteractable*> interactables) {
        GameObject* go = GameObject::Create("Zone");
        // The zone stays inactive while its parts are wired. Activating it starts it at once: the
        // idle phase is entered before any frame runs, so the brain and the listener below must
        // already be in place for "phase 1" to reach the journal.
        go->SetActive(false);
        zone = go->AddComponent<InteractionZone>();
        if (kind == Brain::Overlap) {
            auto* brain = go->AddComponent<OverlapBasedInteractionZoneBrain>();
            brain->m_HostOverlapLayerMask = LayerMask::Bit(HOST_LAYER);
            zone->m_InteractionZoneBrain = brain;
        } else {
            auto* brain = go->AddComponent<RaycastBasedInteractionZoneBrain>();
            brain->m_HostRaycastLayerMask = LayerMask::Bit(HOST_LAYER);
            zone->m_InteractionZoneBrain = brain;
        }
        if (exitHandler) {
            // The flag and the handler go together. Without them, a zone that has taken a host
            // stays in progress.
            zone->m_HasZoneExitHandler = true;
            zone->m_InteractionZoneExitHandler = go->AddComponent<AllInteractableInteractionChecker>();
        }
        for (IInteractable* i : interactables) zone->m_InteractablesInZone.emplace_back(i);
        // Writes the phase the zone is in after the change: 1 is idle, 3 in progress and 4 the
        // end, with 2 passed through between idle and progress.
        zone->OnStateChange.Add([](InteractionZone& z, std::optional<std::type_index>, std::type_index) {
            Note("phase " + std::to_string(z.Phase()));
        });
        go->SetActive(true);
        return zone;
    }
    Probe* NewProbe(const std::string& name) { return GameObject::Create(name)->AddComponent<Probe>(); }
};

TEST_F(ZoneTest, BothBrainsRunTheFourPhasesInOrder) {
    for (Brain kind : {Brain::Overlap, Brain::Ray}) {
        journal.clear();
        // The surface of the sphere is at 9.85, within reach of both brains.
        GameObject* host = Host({9.9f, 0, 0});
        Probe* a = NewProbe("A");
        Probe* b = NewProbe("B");
        Zone(kind, true, {a, b});
        EXPECT_EQ(zone->Phase(), InteractionZone::State::ZONE_IDLE) << "the brain picks idle at once";
        driver.Frame();
        EXPECT_EQ(zone->Phase(), InteractionZone::State::ZONE_INTERACTION_IN_PROGRESS);
        // Idle came first, from the brain; the zone itself tells nobody about it.
        EXPECT_EQ(journal, (std::vector<std::string>{"phase 1", "phase 2", "A enter", "B enter", "activate", "phase 3"}));
        journal.clear();
        driver.Frames(3);
        EXPECT_TRUE(journal.empty()) << "waits for its interactables";
        a->Report();
        a->Report();  // twice counts once
        driver.Frame();
        EXPECT_EQ(zone->Phase(), InteractionZone::State::ZONE_INTERACTION_IN_PROGRESS);
        EXPECT_EQ(zone->InteractablesWithCompletedInteractions().size(), 1u);
        b->Report();
        driver.Frame();
        EXPECT_EQ(zone->Phase(), InteractionZone::State::ZONE_INTERACTION_END);
        // Interactables are told in list order both times, but the system changes place: on
        // arrival they hear before "activate", at the end after "deactivate".
        EXPECT_EQ(journal, (std::vector<std::string>{"phase 4", "deactivate", "A exit", "B exit"}));
        journal.clear();
        driver.Frames(3);
        EXPECT_TRUE(journal.empty()) << "an ended zone stays ended";
        // Both rounds share one engine. A zone left over from the first would go on writing to the
        // journal during the second, so the objects are destroyed and a frame is run before the
        // next round.
        for (GameObject* go : {host, a->GetGameObject(), b->GetGameObject(), zone->GetGameObject()}) Destroy(go);
        driver.Frame();
    }
}

// Both brains reach 10 units. The sphere's radius is 0.05, so a host at 10.1 has its near surface
// at 10.05 and is missed, while one at 10.05 has it at 10.0 and is still hit.
TEST_F(ZoneTest, TheBrainsNoticeTheHostAtTheirDistanceAndNoFarther) {
    struct Case {
        Brain kind;
        float hostX;
        bool begins;
    } cases[] = {
        {Brain::Overlap, 9.9f, true},   // the sphere surface at 9.85
        {Brain::Overlap, 10.1f, false},
        {Brain::Ray, 10.05f, true},     // first hit at 10.0, exactly the distance
        {Brain::Ray, 10.15f, false},    // first hit at 10.1
    };
    for (const Case& c : cases) {
        GameObject* host = Host({c.hostX, 0, 0});
        // With no exit handler a zone that has begun cannot finish, so after three frames any
        // phase but idle means the host was noticed.
        Zone(c.kind, false, {});
        driver.Frames(3);
        EXPECT_EQ(zone->Phase() != InteractionZone::State::ZONE_IDLE, c.begins)
            << (c.kind == Brain::Ray ? "ray" : "overlap") << " at " << c.hostX;
        Destroy(host);
        Destroy(zone->GetGameObject());
        driver.Frame();
    }
}

TEST_F(ZoneTest, WithoutAnExitHandlerTheZoneKeepsTheHostAndAnEmptyZoneLetsItGoAtOnce) {
    Host({5, 0, 0});
    // The colour-changing demo piece repaints as the host arrives and never reports.
    GameObject* lamp = GameObject::Create("Lamp");
    auto* renderer = lamp->AddComponent<MeshRenderer>();
    auto* colour = lamp->AddComponent<IS::Demo::ColorChangingInteractable>();
    colour->m_ChangeMaterialTo = Material::Create("Standard", "Lit");
    Zone(Brain::Overlap, false, {NewProbe("A"), colour});
    // No frame has run yet, so the host has not been noticed and the old material is still on.
    EXPECT_NE(renderer->GetSharedMaterial(), colour->m_ChangeMaterialTo);
    driver.Seconds(3);
    EXPECT_EQ(zone->Phase(), InteractionZone::State::ZONE_INTERACTION_IN_PROGRESS);
    EXPECT_EQ(renderer->GetSharedMaterial(), colour->m_ChangeMaterialTo);
    EXPECT_TRUE(zone->InteractablesWithCompletedInteractions().empty());

    Destroy(zone->GetGameObject());
    driver.Frame();
    // The host from the first half still stands at x = 5. With no interactables to wait for, the
    // exit check passes straight away and one frame takes the zone from idle to its end.
    Zone(Brain::Overlap, true, {});
    driver.Frame();
    EXPECT_EQ(zone->Phase(), InteractionZone::State::ZONE_INTERACTION_END);
}

TEST_F(ZoneTest, TimedInteractablesEndTheZoneWhenTheLastHasReported) {
    Host({3, 0, 0});
    auto timer = [](const std::string& name, float seconds) {
        auto* t = GameObject::Create(name)->AddComponent<IS::Demo::TimerBasedInteractable>();
        t->m_HandleEventAfter = seconds;
        return t;
    };
    auto* first = timer("One", 1);
    auto* second = timer("Two", 2);
    Zone(Brain::Overlap, true, {first, second});
    std::vector<std::pair<std::string, float>> reports;
    // The casts give both pointers the same type, without which the braced list would have no
    // single element type to loop over.
    for (IInteractable* i : {static_cast<IInteractable*>(first), static_cast<IInteractable*>(second)})
        i->OnInteraction.Add([&](IInteractable& who, bool ok) {
            EXPECT_TRUE(ok);
            reports.emplace_back(who.GetName(), Time::time());
        });
    // Read before the first frame, so the host being noticed is part of the measured time; the
    // 0.05 s tolerance covers that.
    const float start = Time::time();
    // 300 frames are 6 s, three times what the slower timer needs.
    ASSERT_TRUE(driver.Until([&] { return zone->Phase() == InteractionZone::State::ZONE_INTERACTION_END; }, 300));
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].first, "One");
    EXPECT_NEAR(reports[0].second - start, 1.0f, 0.05f);
    EXPECT_NEAR(Time::time() - start, 2.0f, 0.05f) << "ended after both, not after the first";
}

TEST_F(ZoneTest, AZoneWhoseHostIsDestroyedMidInteractionGoesBackToIdleForTheNext) {
    GameObject* van = Host({4, 0, 0});
    Probe* sack = NewProbe("Sack");
    Zone(Brain::Ray, true, {sack});
    driver.Frame();
    ASSERT_EQ(zone->Phase(), InteractionZone::State::ZONE_INTERACTION_IN_PROGRESS);
    journal.clear();
    Destroy(van);
    // Leaves time for the object to go and for the zone to respond to its loss.
    driver.Frames(2);
    EXPECT_EQ(zone->Phase(), InteractionZone::State::ZONE_IDLE);
    // There is no "phase 4": the zone drops straight back to idle. The system and the interactable
    // are still told, so whatever they began on arrival can be undone.
    EXPECT_EQ(journal, (std::vector<std::string>{"phase 1", "deactivate", "Sack exit"}));
    EXPECT_TRUE(zone->InteractablesWithCompletedInteractions().empty());
    // The next host the system names is noticed and served afresh.
    journal.clear();
    // Making a new host also names it to the system, and the same zone picks it up without being
    // rebuilt.
    Host({6, 0, 0});
    driver.Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"phase 2", "Sack enter", "activate", "phase 3"}));
    sack->Report();
    driver.Frame();
    EXPECT_EQ(zone->Phase(), InteractionZone::State::ZONE_INTERACTION_END);
}

TEST_F(ZoneTest, TheTrackingHostStopsWhileTheZoneWorksAndTheDemoHostNeverDoes) {
    // The van drives along +x towards a zone at the origin, from 20 away.
    GameObject* van = Host({-20, 0, 0}, 0.5f);
    // A yaw of 90 degrees turns forward from +z to +x, the way both vehicles drive.
    van->GetTransform()->SetEulerAngles({0, 90, 0});
    auto* tracker = van->AddComponent<IS::Demo::HostTrackingInteractionExit>();
    GameObject* car = GameObject::Create("Car");
    car->GetTransform()->SetEulerAngles({0, 90, 0});
    // The car is never named to the system, so the zone has no hold on it and it drives
    // throughout.
    car->AddComponent<IS::Demo::Host>();
    auto* sack = GameObject::Create("Sack")->AddComponent<IS::Demo::TimerBasedInteractable>();
    sack->m_HandleEventAfter = 1;
    Zone(Brain::Overlap, true, {sack});
    // The centre is at -10.5 when a sphere of radius 0.5 touches the zone's reach of 10. At 10
    // units a second that takes about 0.95 s, well inside the 200 frames, or 4 s, allowed.
    ASSERT_TRUE(driver.Until([&] { return !tracker->m_ShouldMove; }, 200));
    const float stoppedAt = van->GetTransform()->Position().x;
    EXPECT_NEAR(stoppedAt, -10.5f, 0.5f) << "stopped where its collider met the zone";
    driver.Seconds(0.5f);
    EXPECT_FLOAT_EQ(van->GetTransform()->Position().x, stoppedAt);
    // The sack needs 1 s and half of it has passed, so 100 frames, or 2 s, are plenty.
    ASSERT_TRUE(driver.Until([&] { return tracker->m_ShouldMove; }, 100));
    driver.Seconds(1);
    EXPECT_NEAR(van->GetTransform()->Position().x - stoppedAt, 10, 0.5f) << "drives on at 10 units a second";
    // Started at the origin and never stopped, so its distance is speed times the time since the
    // start.
    EXPECT_NEAR(car->GetTransform()->Position().x, 10 * Time::time(), 0.5f);
    // A destroyed tracker is not called again.
    Destroy(van);
    driver.Frame();
    // Raises both events by hand. Nothing is asserted afterwards: the check is that the calls
    // return with the tracker already gone.
    system->ZoneActivated(*zone);
    system->ZoneDeactivated(*zone);
}

} // namespace
