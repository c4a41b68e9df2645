/*
 * Exercises state machine hosts whose states come from a JSON asset. Config parses the text
 * against Walker's class list, and Host attaches the result to an inactive object and then
 * activates it, which makes the host take its own copies of the states. States, host hooks and one
 * listener all append to the same public journal, so a test can compare the exact order of calls.
 * Tests clear that journal just before the step they measure. The last two tests parse
 * configurations without any host.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/AssetArchive.h"
#include "engine/assets/Assets.h"
#include "engine/core/Core.h"
#include "support/TempFolder.h"
#include "zimra/idlearcade/states/IStateBehaviour.h"

using namespace Zimra::Tech;

// Hosts and states in a named namespace: their full names are what assets store.
namespace statestest {

// Declared early because the states name it in StateFor, while its own class list in turn names
// the states.
class Walker;
class Other;

// Writes what happens into its host's journal.
class Journaling : public IState {
public:
    // The body follows Walker's definition because it needs the journal member. The state must
    // belong to a host: SO gives null for a loose one, and the result is used unchecked.
    void Note(const std::string& what) const;
};

// Overrides all three update hooks besides enter and exit, so a single frame shows where each one
// falls relative to the host's hook of the same kind.
class Idle : public Journaling {
public:
    using StateFor = Zimra::Tech::StateFor<Walker>;
    void OnStateEnter() override { Note("enter Idle"); }
    void OnUpdate() override { Note("update Idle"); }
    void OnLateUpdate() override { Note("late Idle"); }
    void OnFixedUpdate() override { Note("fixed Idle"); }
    void OnStateExit() override { Note("exit Idle"); }
};

class Walk : public Journaling {
public:
    using StateFor = Zimra::Tech::StateFor<Walker>;
    // The tests' assets use 7, 11, 1 or 5 instead, so a 3 read back means that no asset value was
    // applied.
    int m_Steps = 3;
    float m_Speed = 1.5f;
    void OnStateEnter() override { Note("enter Walk"); }
    void OnUpdate() override { Note("update Walk"); }
    void OnStateExit() override { Note("exit Walk"); }
    // Both keys are optional: an entry with only m_Steps leaves m_Speed at 1.5.
    void Describe(engine::AssetArchive& a) override {
        a.Optional("m_Steps", m_Steps, {.min = 0});
        a.Optional("m_Speed", m_Speed);
    }
};

// Leaves itself at once, from its own enter step.
class Hop : public Journaling {
public:
    using StateFor = Zimra::Tech::StateFor<Walker>;
    void OnStateEnter() override;
    void OnStateExit() override { Note("exit Hop"); }
};

// The hooks write to the journal too, which is how a test sees that they run after the state's own
// and even when no state is current.
class Walker : public IStateBehaviour<Walker> {
public:
    static const StateClassList& StateClasses() {
        // Built on the first call and kept, so the returned reference stays valid. The order of
        // the Add calls matters: a rebuilt configuration lists its states as Idle, Walk, Hop.
        static const StateClassList list = Zimra::Tech::StateClasses<Walker>().Add<Idle>().Add<Walk>().Add<Hop>();
        return list;
    }
    std::vector<std::string> journal;
    // Remains false on a host that ends up without any configuration, since OnAwake is not reached
    // then.
    bool awoken = false;

protected:
    void OnAwake() override { awoken = true; }
    void OnUpdate() override { journal.push_back("host update"); }
    void OnLateUpdate() override { journal.push_back("host late"); }
    void OnFixedUpdate() override { journal.push_back("host fixed"); }
};

// Has no states of its own; it only serves as the wrong host class to ask SO for.
class Other : public IStateBehaviour<Other> {
public:
    static const StateClassList& StateClasses() {
        static const StateClassList list = Zimra::Tech::StateClasses<Other>();
        return list;
    }
};

void Journaling::Note(const std::string& what) const { SO<Walker>()->journal.push_back(what); }

void Hop::OnStateEnter() {
    Note("enter Hop");
    // Runs the whole change to Idle before returning, so Hop is left while the change into it is
    // still unfinished.
    SO<Walker>()->ChangeState<Idle>();
}

} // namespace statestest

namespace {

using namespace statestest;

const StateClassList& WalkerStates() { return Walker::StateClasses(); }

// The file name is only a label for Parse here; the content comes from the argument. The pointer
// is to const, so hosts sharing it cannot alter it through this handle.
std::shared_ptr<const StateConfigSO> Config(const std::string& json) {
    return std::make_shared<const StateConfigSO>(StateConfigSO::Parse(json, "walker.json", WalkerStates()));
}

// Covers three shapes of entry: an empty State, one with a single field, and none at all. Walk
// sits at index 1, which a later cast relies on.
const char* WALKER_JSON = R"({"StatesList": [
    {"StateName": "statestest.Idle", "State": {}},
    {"StateName": "statestest.Walk", "State": {"m_Steps": 7}},
    {"StateName": "statestest.Hop"}
]})";

struct StatesFixture : ::testing::Test {
    // Must come before the driver, which is constructed with a reference to it; members are built
    // in this order and destroyed in reverse.
    engine::Engine engine;
    engine::HeadlessDriver driver{engine, 0.02f};
    testsupport::TempFolder assets{"popcorn-states"};

    StatesFixture() { engine::Assets::SetRoot(assets.Path()); }
    // The asset root is static and would outlast the fixture. This body runs before the members
    // are destroyed, so the root has moved on by the time the folder object goes.
    ~StatesFixture() override { engine::Assets::SetRoot(POPCORN_ASSET_DIR); }

    // A host given its asset before it wakes (null: left to find its own).
    template <class H = Walker>
    H* Host(std::shared_ptr<const StateConfigSO> config, const std::string& name = "Walker") {
        engine::GameObject* go = engine::GameObject::Create(name);
        // Adding the component to an active object would wake it before m_StateConfigSO is set on
        // the next lines.
        go->SetActive(false);
        H* host = go->AddComponent<H>();
        host->m_StateConfigSO = std::move(config);
        go->SetActive(true);
        return host;
    }
};

TEST_F(StatesFixture, ChangesRunExitEnterAndEventInOrderAndRepeatsAreIgnored) {
    Walker* w = Host(Config(WALKER_JSON));
    ASSERT_TRUE(w->awoken);
    // Waking prepares the states but enters none; the first one has to be requested.
    EXPECT_FALSE(w->CurrentState());
    EXPECT_EQ(w->m_CurrentStateDebug, "< CURRENT STATE >");

    std::vector<std::string> events;
    // The listener journals as well, which fixes its place after exit and enter. On the first
    // change there is no state to leave, so `from` is empty and must be tested before use.
    w->OnStateChange.Add([&](Walker& host, std::optional<std::type_index> from, std::type_index to) {
        EXPECT_EQ(&host, w);
        EXPECT_EQ(host.CurrentState(), to) << "listeners see the new state current";
        events.push_back((from ? FullStateName(*from) : std::string("none")) + " -> " + FullStateName(to));
        host.journal.push_back("event");
    });

    // No current state: the host's hooks still run, every frame.
    driver.Frame();
    EXPECT_NE(std::find(w->journal.begin(), w->journal.end(), "host update"), w->journal.end());
    EXPECT_NE(std::find(w->journal.begin(), w->journal.end(), "host late"), w->journal.end());
    EXPECT_NE(std::find(w->journal.begin(), w->journal.end(), "host fixed"), w->journal.end());

    w->journal.clear();
    w->ChangeState<Idle>();
    EXPECT_EQ(w->journal, (std::vector<std::string>{"enter Idle", "event"})) << "first change: no exit";
    EXPECT_EQ(events, std::vector<std::string>{"none -> statestest.Idle"});
    EXPECT_EQ(w->m_CurrentStateDebug, "statestest.Idle");

    w->journal.clear();
    driver.Frame();
    // One 0.02 s frame holds one fixed step. In each of the three phases the state goes before its
    // host.
    EXPECT_EQ(w->journal, (std::vector<std::string>{"fixed Idle", "host fixed", "update Idle", "host update",
                                                    "late Idle", "host late"}));

    // The current state again: nothing at all, and its clock keeps running.
    driver.Frames(5);
    float before = w->TimeInCurrentState();
    // One frame earlier plus five now: 6 * 0.02 = 0.12 s since Idle was entered.
    EXPECT_NEAR(before, 0.12f, 1e-4f);
    w->journal.clear();
    w->ChangeState<Idle>();
    EXPECT_TRUE(w->journal.empty());
    EXPECT_EQ(events.size(), 1u);
    EXPECT_FLOAT_EQ(w->TimeInCurrentState(), before);

    w->ChangeState(typeid(Walk));
    EXPECT_EQ(w->journal, (std::vector<std::string>{"exit Idle", "enter Walk", "event"}));
    EXPECT_EQ(w->LastState(), std::type_index(typeid(Idle)));
    EXPECT_TRUE(w->IsInState<Walk>());
    EXPECT_FLOAT_EQ(w->TimeInCurrentState(), 0.0f);
    EXPECT_EQ(w->GetState<Walk>()->m_Steps, 7) << "designer value from the asset";
    EXPECT_FLOAT_EQ(w->GetState<Walk>()->m_Speed, 1.5f) << "absent field keeps its default";
}

TEST_F(StatesFixture, NestedChangeFromEnterRunsAtOnceInnerEventFirst) {
    Walker* w = Host(Config(WALKER_JSON));
    w->ChangeState<Walk>();
    std::vector<std::string> events;
    w->OnStateChange.Add([&](Walker&, std::optional<std::type_index> from, std::type_index to) {
        // Dereferencing `from` is fine here because Walk was entered before the listener was
        // added.
        events.push_back(FullStateName(*from) + " -> " + FullStateName(to));
    });
    w->journal.clear();
    w->ChangeState<Hop>();
    EXPECT_EQ(w->journal, (std::vector<std::string>{"exit Walk", "enter Hop", "exit Hop", "enter Idle"}));
    // The event for entering Hop is raised only after Hop's enter step returns, and by then the
    // inner change has finished and raised its own. The last event therefore names Hop although
    // Idle is current.
    EXPECT_EQ(events, (std::vector<std::string>{"statestest.Hop -> statestest.Idle", "statestest.Walk -> statestest.Hop"}));
    EXPECT_TRUE(w->IsInState<Idle>());
    EXPECT_EQ(w->LastState(), std::type_index(typeid(Hop)));
}

TEST_F(StatesFixture, HostsOfOneAssetOwnSeparateStates) {
    auto shared = Config(WALKER_JSON);
    Walker* a = Host(shared, "A");
    Walker* b = Host(shared, "B");
    ASSERT_NE(a->GetState<Walk>(), b->GetState<Walk>());
    a->GetState<Walk>()->m_Steps = 99;
    EXPECT_EQ(b->GetState<Walk>()->m_Steps, 7);
    // The cast is unchecked, so the index has to match Walk's place in WALKER_JSON.
    EXPECT_EQ(static_cast<const Walk&>(*shared->StatesList[1].State).m_Steps, 7) << "the asset is untouched";
    EXPECT_EQ(a->GetState<Walk>()->StateObject(), a);
    EXPECT_EQ(b->GetState<Walk>()->StateObject(), b);
}

TEST_F(StatesFixture, EmptyAssetIsRebuiltWithDefaultsAndNoAssetLeavesNoStates) {
    // Has to exist before the host wakes, as the messages are logged during that step.
    engine::LogCapture log;
    // An empty list logs the same messages as a missing asset, but there is an object to refill
    // from the class list, so Walk exists with its default of 3 steps.
    Walker* w = Host(Config(R"({"StatesList": []})"), "Empty");
    EXPECT_TRUE(log.Contains("No State Config Object Present For - Empty"));
    EXPECT_TRUE(log.Contains("Reinitializing states For - Empty"));
    ASSERT_TRUE(w->awoken);
    w->ChangeState<Walk>();
    EXPECT_EQ(w->GetState<Walk>()->m_Steps, 3);

    log.Clear();
    // With no asset given and none in the test's folder there is nothing to refill: the host stays
    // without states and a change request throws.
    Walker* none = Host(nullptr, "Bare");
    EXPECT_TRUE(log.Contains("No State Config Object Present For - Bare"));
    EXPECT_TRUE(log.Contains("Reinitializing states For - Bare"));
    EXPECT_FALSE(none->awoken);
    EXPECT_FALSE(none->HasStates());
    EXPECT_THROW(none->ChangeState<Idle>(), std::invalid_argument);
    driver.Frame();  // hooks still run
    EXPECT_FALSE(none->journal.empty());
}

TEST_F(StatesFixture, HostFindsItsAssetByItsClassName) {
    std::filesystem::create_directories(assets.Path() / "Zimra/States/Walker");
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // host looks for it.
    std::ofstream(assets.Path() / "Zimra/States/Walker/Walker_StateConfigSO.json")
        << R"({"StatesList": [{"StateName": "statestest.Walk", "State": {"m_Steps": 11}}]})";
    Walker* w = Host(nullptr);
    EXPECT_EQ(w->PathForState(), "Zimra/States/Walker/Walker_StateConfigSO.json");
    w->ChangeState<Walk>();
    EXPECT_EQ(w->GetState<Walk>()->m_Steps, 11);
    // A list with at least one entry is taken as it is; it is not topped up from the class list.
    EXPECT_FALSE(w->GetState<Idle>()) << "only the listed states are registered";
}

TEST_F(StatesFixture, UnregisteredStateIsRefusedBeforeLeavingTheCurrentOne) {
    // Walk is in Walker's class list but not in this asset, and it is the asset that decides what
    // the host can enter.
    Walker* w = Host(Config(R"({"StatesList": [{"StateName": "statestest.Idle"}]})"));
    w->ChangeState<Idle>();
    w->journal.clear();
    try {
        w->ChangeState<Walk>();
        FAIL() << "expected a refusal";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("statestest.Walk"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("Walker"), std::string::npos) << e.what();
    }
    // The lookup fails before the exit step, so a refused change leaves the host exactly where it
    // was.
    EXPECT_TRUE(w->journal.empty()) << "no exit ran";
    EXPECT_TRUE(w->IsInState<Idle>());
}

TEST_F(StatesFixture, SOGivesTheHostOrRefusesAnotherClass) {
    Walk loose;
    // No host yields null, whereas a host of another class throws, as the end of this test shows.
    EXPECT_EQ(loose.SO<Walker>(), nullptr);
    Walker* w = Host(Config(WALKER_JSON));
    IState* s = w->GetState<Walk>();
    EXPECT_EQ(s->SO<Walker>(), w);
    EXPECT_THROW(s->SO<Other>(), std::logic_error);
}

TEST(StateConfigTest, UnknownStateClassIsRefusedWithFileAndName) {
    try {
        StateConfigSO::Parse(R"({"StatesList": [{"StateName": "statestest.Idle"}, {"StateName": "statestest.Run"}]})",
                             "Zimra/States/Walker/Walker_StateConfigSO.json", WalkerStates());
        FAIL() << "expected an AssetError";
    } catch (const engine::AssetError& e) {
        EXPECT_EQ(e.File(), "Zimra/States/Walker/Walker_StateConfigSO.json");
        // Indexes in field paths count from zero; the valid Idle entry comes first so that the
        // faulty one is at 1.
        EXPECT_EQ(e.Field(), "StatesList[1].StateName");
        EXPECT_NE(e.Problem().find("\"statestest.Run\""), std::string::npos) << e.what();
    }
    // A bad designer value names its field too.
    try {
        StateConfigSO::Parse(R"({"StatesList": [{"StateName": "statestest.Walk", "State": {"m_Steps": 1.5}}]})", "w.json",
                             WalkerStates());
        FAIL() << "expected an AssetError";
    } catch (const engine::AssetError& e) {
        // A fraction for an integer field is an error, not rounded to 1 or 2.
        EXPECT_EQ(e.Field(), "StatesList[0].State.m_Steps");
    }
}

TEST(StateConfigTest, RebuildKeepsValuesAddsNewClassesAndDropsVanishedOnes) {
    std::vector<std::string> dropped;
    // Drop mode skips the unknown class and reports its name through the last argument, where the
    // default mode would throw.
    StateConfigSO config = StateConfigSO::Parse(
        R"({"StatesList": [
            {"StateName": "statestest.Walk", "State": {"m_Steps": 1}},
            {"StateName": "statestest.Gone", "State": {"x": 1}},
            {"StateName": "statestest.Walk", "State": {"m_Steps": 5, "m_Speed": 2}}
        ]})",
        "w.json", WalkerStates(), StateConfigSO::UnknownStates::Drop, &dropped);
    EXPECT_EQ(dropped, std::vector<std::string>{"statestest.Gone"});
    config.ReinitializeForType(WalkerStates());
    // The rebuild turns Walk, Walk into Idle, Walk, Hop: one entry per class in class list order,
    // with the second Walk's values kept.
    ASSERT_EQ(config.StatesList.size(), 3u);
    EXPECT_EQ(config.StatesList[0].StateName, "statestest.Idle");
    EXPECT_EQ(config.StatesList[1].StateName, "statestest.Walk");
    EXPECT_EQ(config.StatesList[2].StateName, "statestest.Hop");
    const auto& walk = static_cast<const Walk&>(*config.StatesList[1].State);
    EXPECT_EQ(walk.m_Steps, 5) << "the later entry of a name counts";
    EXPECT_FLOAT_EQ(walk.m_Speed, 2.0f);

    // What it writes reads back the same.
    StateConfigSO again = StateConfigSO::Parse(config.ToText(), "w.json", WalkerStates());
    // Comparing the texts covers all entries at once, including those without fields.
    EXPECT_EQ(again.ToText(), config.ToText());
    EXPECT_EQ(static_cast<const Walk&>(*again.StatesList[1].State).m_Steps, 5);
}

} // namespace
