// The SDK root: registration by concrete type, Setup once, Init order, the
// default managers, a second root, and the single-instance bases.
#include "SdkSession.h"

#include "zimra/sdk/ABTestManager.h"
#include "zimra/sdk/AdsManager.h"
#include "zimra/sdk/BaseGameManager.h"
#include "zimra/sdk/CurrencyManager.h"
#include "zimra/sdk/DBManager.h"
#include "zimra/sdk/EventManager.h"
#include "zimra/sdk/GlobalPoolManager.h"
#include "zimra/sdk/HapticManager.h"
#include "zimra/sdk/NetworkManager.h"
#include "zimra/sdk/PaletteManager.h"
#include "zimra/sdk/ParticleManager.h"
#include "zimra/sdk/ScreenManager.h"
#include "zimra/sdk/SettingsManager.h"
#include "zimra/sdk/SingletonMB.h"
#include "zimra/sdk/TimeManager.h"
#include "zimra/sdk/UIManager.h"

using namespace Zimra::Tech;
using namespace sdktest;

namespace {

// The vector is a function-local static, so it outlives a single test. SetUp has to empty it, or
// entries from an earlier test would show up in the next one.
std::vector<std::string>& InitJournal() {
    static std::vector<std::string> journal;
    return journal;
}

// A manager that notes its Init; Derived checks lookup by concrete type.
int& Wakes() {
    // Counts Awake calls over all NotingManager objects, derived ones included, and is reset in
    // SetUp.
    static int wakes = 0;
    return wakes;
}

class NotingManager : public engine::Component, public IZimraManager {
public:
    // Tells several managers apart in the journal. It is read when Init runs, so a test must set
    // it before then.
    std::string id = "noting";
    void Awake() override { ++Wakes(); }
    void Init() override { InitJournal().push_back(id); }
};
// Adds nothing but a type of its own, which is enough to be registered separately from its base.
class DerivedNotingManager : public NotingManager {};

// Resets the journals but builds no root, because the tests below need roots put together in
// different ways.
class RootTest : public SdkTest {
protected:
    void SetUp() override {
        InitJournal().clear();
        Wakes() = 0;
    }
};

TEST_F(RootTest, StartUpBuildsTheDefaultManagersInOrderAndInitialisesThem) {
    ZimraSDK* root = session->BuildRoot([](ZimraSDK& r) {
        r.AddManagerOfType<AdsManager>();
        r.AddManagerOfType<NetworkManager>();
        r.AddManagerOfType<ABTestManager>();
        r.AddManagerOfType<TimeManager>();
        r.AddManagerOfType<GlobalPoolManager>();
        r.AddManagerOfType<PaletteManager>();
        r.AddManagerOfType<ScreenManager>();
        r.AddManagerOfType<NotingManager>();
    });
    ASSERT_EQ(ZimraSDK::Instance(), root);
    std::vector<std::string> children;
    for (engine::Transform* t : root->GetTransform()->Children()) children.push_back(t->GetGameObject()->GetName());
    // The seven default managers come first, then the eight from the callback in the order they
    // were added, which makes the 15 counted below. The child objects carry the names of their
    // manager types.
    EXPECT_EQ(children, (std::vector<std::string>{"DBManager", "UIManager", "EventManager", "CurrencyManager",
                                                  "SettingsManager", "HapticManager", "ParticleManager", "AdsManager",
                                                  "NetworkManager", "ABTestManager", "TimeManager", "GlobalPoolManager",
                                                  "PaletteManager", "ScreenManager", "NotingManager"}));
    EXPECT_EQ(root->OrderedManagers().size(), 15u);
    // A single entry shows that Init ran exactly once for this manager, which is the only one here
    // that writes to the journal.
    EXPECT_EQ(InitJournal(), std::vector<std::string>{"noting"});
    // Init ran: the store is loaded and the bus takes subscriptions.
    EXPECT_TRUE(root->GetManager<DBManager>()->IsInitialized());
    EXPECT_TRUE(root->GetManager<EventManager>()->IsInitialized());
    EXPECT_NE(root->GetManager<EventManager>()->GetComponent<EventDelegateManager>(), nullptr);
    // Living in the persistent scene is what lets the root outlast a scene load, as the next test
    // relies on.
    EXPECT_TRUE(root->GetGameObject()->GetScene() == engine::SceneManager::PersistentScene());
}

TEST_F(RootTest, ASecondRootInALaterSceneDestroysItselfAndItsManagersNeverWake) {
    engine::SceneManager::AddToBuildList("First", [this](engine::Scene&) { session->BuildRoot(); });
    // A Ref can still be asked about its object after the object was destroyed. A plain pointer
    // would dangle at the check below.
    engine::Ref<ZimraSDK> second;
    engine::SceneManager::AddToBuildList("Second", [&](engine::Scene&) {
        second = session->BuildRoot([](ZimraSDK& r) { r.AddManagerOfType<NotingManager>(); });
    });
    engine::SceneManager::LoadScene(0);
    ZimraSDK* first = ZimraSDK::Instance();
    EventManager* bus = first->GetManager<EventManager>();
    engine::SceneManager::LoadScene(1);
    // Gives a destroy that waits for the end of a frame time to be carried out before the checks.
    Driver().Frames(2);
    EXPECT_EQ(ZimraSDK::Instance(), first);
    EXPECT_EQ(first->GetManager<EventManager>(), bus);
    EXPECT_TRUE(second.WasDestroyed());
    // NotingManager was added to the second root alone, so a count of zero means that the root was
    // turned away before its children woke. A manager waking there could have touched state that
    // belongs to the first root.
    EXPECT_EQ(Wakes(), 0);
    EXPECT_TRUE(InitJournal().empty());
    EXPECT_EQ(engine::FindObjectsOfType<ZimraSDK>().size(), 1u);
}

// The false leaves out the default managers, so DBManager is missing here. A lookup by base class
// or interface gives null even though a derived manager is registered: the key is the exact type
// of the component, and no cast up or down is tried.
TEST_F(RootTest, LookupIsByConcreteTypeOnly) {
    ZimraSDK* root = session->BuildRoot([](ZimraSDK& r) { r.AddManagerOfType<DerivedNotingManager>(); }, false);
    EXPECT_NE(root->GetManager<DerivedNotingManager>(), nullptr);
    EXPECT_EQ(root->GetManager<NotingManager>(), nullptr);
    EXPECT_EQ(root->GetManager<IZimraManager>(), nullptr);
    EXPECT_EQ(root->GetManager<engine::Component>(), nullptr);
    DBManager* db = nullptr;
    // The type to look for comes from the pointer passed in, which receives the manager when there
    // is one.
    EXPECT_FALSE(root->TryGetManager(db));
    DerivedNotingManager* found = nullptr;
    EXPECT_TRUE(root->TryGetManager(found));
    EXPECT_EQ(found, root->GetManager<DerivedNotingManager>());
    EXPECT_FALSE(root->HasManager<DBManager>());
    EXPECT_TRUE(root->HasManager<DerivedNotingManager>());
}

TEST_F(RootTest, WithoutInitOnAwakeManagersWaitForInitAndSetupRunsOnce) {
    ZimraSDK* root = ZimraSDK::Build([](ZimraSDK& r) {
        r.AddManagerOfType<NotingManager>();
        // This fills the list that Setup registers from. It has to happen inside the build
        // callback, because Setup runs during Build and doesn't take in later changes.
        r.RefreshManagersList();
    });
    // True as soon as Setup has registered the managers, even though none of them has had its Init
    // call. It must not be read as a sign that the managers are ready for use.
    EXPECT_TRUE(root->IsSDKInitialized());
    EXPECT_NE(root->GetManager<NotingManager>(), nullptr);
    EXPECT_TRUE(InitJournal().empty());
    // A later child is not picked up: Setup ran once.
    engine::GameObject::Create("Late", root->GetTransform())->AddComponent<AdsManager>();
    // Neither the refreshed list nor the second Setup call changes the registry, so AdsManager
    // stays unknown to the root although it is a child.
    root->RefreshManagersList();
    root->Setup();
    EXPECT_EQ(root->GetManager<AdsManager>(), nullptr);
    root->Init();
    EXPECT_EQ(InitJournal(), std::vector<std::string>{"noting"});
}

TEST_F(RootTest, ADuplicateOrAChildWithoutAManagerIsLoggedAndSkipped) {
    engine::LogCapture log;
    ZimraSDK* root = ZimraSDK::Build([](ZimraSDK& r) {
        // With this set, Init follows during Build, so the journal is already filled when Build
        // returns.
        r.m_InitOnAwake = true;
        auto* a = engine::GameObject::Create("NotingA", r.GetTransform())->AddComponent<NotingManager>();
        a->id = "a";
        engine::GameObject* empty = engine::GameObject::Create("Empty", r.GetTransform());
        auto* b = engine::GameObject::Create("NotingB", r.GetTransform())->AddComponent<NotingManager>();
        b->id = "b";
        auto* c = engine::GameObject::Create("Derived", r.GetTransform())->AddComponent<DerivedNotingManager>();
        c->id = "c";
        // The list is written by hand because RefreshManagersList would pass over the empty
        // object, and a null entry couldn't come from it. The ids were set beforehand, since Init
        // notes them during Build.
        r.m_ManagerTransforms = {a->GetTransform(), empty->GetTransform(), b->GetTransform(), nullptr,
                                 c->GetTransform()};
    });
    // "b" is missing because the first manager of a type wins. "c" is kept since its concrete type
    // differs, so deriving from a registered type is no duplicate. The bad entries don't stop the
    // ones after them.
    EXPECT_EQ(InitJournal(), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(root->GetManager<NotingManager>()->id, "a");
    EXPECT_TRUE(log.Contains("\"ZimraSDK/Empty\" carries no IZimraManager"));
    EXPECT_TRUE(log.Contains("\"ZimraSDK/NotingB\" holds a second NotingManager (the first is on \"ZimraSDK/NotingA\")"));
    // Entries are counted from 0, so the null pointer in fourth place is reported as 3.
    EXPECT_TRUE(log.Contains("manager entry 3 refers to no object"));
}

TEST_F(RootTest, RefreshManagersListTakesActiveChildrenWithAManagerInChildOrder) {
    ZimraSDK* root = ZimraSDK::Build([](ZimraSDK& r) {
        r.AddManagerOfType<TimeManager>();
        engine::GameObject::Create("Plain", r.GetTransform());
        // Switched off before the refresh, so this manager is passed over although it sits between
        // two that are taken.
        r.AddManagerOfType<AdsManager>()->GetGameObject()->SetActive(false);
        r.AddManagerOfType<NotingManager>();
        r.RefreshManagersList();
    });
    ASSERT_EQ(root->m_ManagerTransforms.size(), 2u);
    EXPECT_EQ(root->m_ManagerTransforms[0]->GetGameObject()->GetName(), "TimeManager");
    EXPECT_EQ(root->m_ManagerTransforms[1]->GetGameObject()->GetName(), "NotingManager");
    // Adding a type that exists below the root adds nothing.
    const size_t before = root->GetTransform()->ChildCount();
    // The AdsManager child is inactive and not in the list, yet no second one is made: the check
    // looks at what exists below the root, not at what is registered.
    root->AddManagerOfType<AdsManager>();
    // AddManager takes the type by name, here with its namespace and further down without it.
    root->ManagerToAdd = "Zimra.Tech.TimeManager";
    root->AddManager();
    EXPECT_EQ(root->GetTransform()->ChildCount(), before);
    root->ManagerToAdd = "ScreenManager";
    root->AddManager();
    EXPECT_EQ(root->GetTransform()->ChildCount(), before + 1);
    const auto names = root->GetFilteredTypeList();
    // The list gives full names and includes types that have no object below this root.
    EXPECT_NE(std::find(names.begin(), names.end(), "Zimra.Tech.DBManager"), names.end());
}

class LevelController : public engine::Component, public IGameController {
public:
    int CurrentLevelNumber() const override { return 1; }
    void SetCurrentLevelNumber(int) override {}
    int CurrencyCollectedInLevel() const override { return 0; }
    void SetCurrencyCollectedInLevel(int) override {}
    const GameConfig* GetGameConfig() const override { return nullptr; }

protected:
    void OnCompleteLevel(bool, int) override {}
};
// A further derived type, so that asking for it while a LevelController is set is a wrong
// downcast.
class OtherController : public LevelController {};

TEST_F(RootTest, GetGameControllerCastsAndAControllerOfAnEndedSceneReadsAsNone) {
    ZimraSDK* root = session->BuildRoot({}, false);
    // With no controller set the result is null. The cast error below is kept for a controller
    // that exists but has the wrong type.
    EXPECT_EQ(root->GetGameController<LevelController>(), nullptr);
    auto* controller = engine::GameObject::Create("Level")->AddComponent<LevelController>();
    root->SetController(controller);
    EXPECT_EQ(root->GetGameController<LevelController>(), controller);
    EXPECT_THROW(root->GetGameController<OtherController>(), std::bad_cast);
    engine::DestroyImmediate(controller->GetGameObject());
    // The root was never told that the controller went away, so it has to notice the destruction
    // by itself. Callers must expect null here between scenes.
    EXPECT_EQ(root->Controller(), nullptr);
}

class Solo : public SingletonInstance<Solo> {
public:
    // Counts Setup calls, which tells the accepted instance from one that was turned away.
    int setups = 0;

protected:
    void Setup() override { ++setups; }
};

class Scoped : public SingletonMB<Scoped> {};

TEST_F(RootTest, SingletonInstanceFindsOrCreatesAndSingletonMBNeverCreates) {
    Solo* solo = Solo::Instance();
    ASSERT_NE(solo, nullptr);
    // No Solo existed before, so Instance made an object, named it after the type and ran Setup
    // once. The second call returns the same object.
    EXPECT_EQ(solo->GetGameObject()->GetName(), "Solo");
    EXPECT_EQ(solo->setups, 1);
    EXPECT_EQ(Solo::Instance(), solo);
    // Another one destroys itself on creation.
    Solo* again = engine::GameObject::Create("Again")->AddComponent<Solo>();
    // The rejected object never runs Setup and is switched off at once. Its members can still be
    // read here, so it hasn't been freed yet.
    EXPECT_EQ(again->setups, 0);
    EXPECT_FALSE(again->GetGameObject()->ActiveSelf());

    // Unlike Solo, this base gives null when the scene holds no such component, so callers have to
    // check for it.
    EXPECT_EQ(Scoped::Instance(), nullptr);
    auto* first = engine::GameObject::Create("A")->AddComponent<Scoped>();
    engine::GameObject::Create("B")->AddComponent<Scoped>();
    engine::LogCapture log;
    EXPECT_EQ(Scoped::Instance(), first);
    EXPECT_EQ(Scoped::Instance(), first);
    // Two objects exist and Instance was called twice, yet the warning appears once: the second
    // call doesn't report the duplicate again.
    EXPECT_EQ(log.Count("There is more than one manager of this type in this scene : Scoped"), 1);
    Scoped::SetActive(false);
    EXPECT_FALSE(first->GetGameObject()->ActiveSelf());
}

// Outlives a single test like the journal above, but SetUp doesn't empty it, so the test that uses
// it clears it first.
std::vector<std::string>& AwakeJournal() {
    static std::vector<std::string> journal;
    return journal;
}
class Customers : public engine::Component, public IManager {
public:
    void OnAwake() override { AwakeJournal().push_back("Customers"); }
};
class Shops : public engine::Component, public IManager {
public:
    void OnAwake() override { AwakeJournal().push_back("Shops"); }
};
// Overrides OnAwake to note its own turn, so the journal shows where the game manager comes among
// its managers.
class TestGameManager : public BaseGameManager {
public:
    void OnAwake() override { AwakeJournal().push_back("GameManager"); }
};

TEST_F(RootTest, BaseGameManagerWakesItselfThenItsManagersInOrder) {
    AwakeJournal().clear();
    TestGameManager* manager = nullptr;
    {
        // Holds back Awake until the block ends. Without it the game manager would wake as soon as
        // it was added, before it had any managers to pass the call on to.
        engine::Engine::DeferAwakeScope awakes;
        manager = engine::GameObject::Create("GameManager")->AddComponent<TestGameManager>();
        // Shops is added before Customers, against both alphabetical and declaration order, so the
        // journal can only match if the order of adding decides.
        manager->AddManagerOfType<Shops>();
        manager->AddManagerOfType<Customers>();
        manager->RefreshManagersList();
    }
    EXPECT_EQ(AwakeJournal(), (std::vector<std::string>{"GameManager", "Shops", "Customers"}));
    EXPECT_NE(manager->GetManager<Customers>(), nullptr);
    // Lookup goes by concrete type here too: the shared interface finds nothing, although both
    // managers implement it.
    EXPECT_FALSE(manager->HasManager<IManager>());
    EXPECT_EQ(BaseGameManager::Instance(), manager);
}

} // namespace
