/*
 * Exercises scene loading, prefab templates, engine services and application events through the
 * public calls. The Scenes fixture registers two small scenes whose roots carry a Recorder and
 * logs each load notification as text, so a test can compare the whole sequence of loads and
 * callbacks. Loads asked for outside a frame are checked right after the call; those asked for
 * inside a frame, or asynchronously, need the driver to step.
 */
#include <gtest/gtest.h>

#include "Recorder.h"

using namespace engine;
using namespace coretest;

namespace {

class Scenes : public ::testing::Test, public EngineFixture {
protected:
    std::vector<std::string> loads;
    Scenes() {
        // Registration order gives the build index: Splash is 0 and Level is 1, which the tests
        // below rely on when they load by number.
        SceneManager::AddToBuildList("Splash", [](Scene&) { GameObject::Create("SplashRoot")->AddComponent<Recorder>("splash"); });
        SceneManager::AddToBuildList("Level", [](Scene&) { GameObject::Create("LevelRoot")->AddComponent<Recorder>("level"); });
        SceneManager::SceneLoaded().Add([this](Scene& s, LoadSceneMode m) {
            loads.push_back(s.Name() + "#" + std::to_string(s.BuildIndex()) + (m == LoadSceneMode::Single ? "/single" : "/additive"));
        });
    }
};

TEST_F(Scenes, LoadByIndexAndByNameReplacesTheSceneAndNotifies) {
    SceneManager::LoadScene(0);
    EXPECT_NE(GameObject::Find("SplashRoot"), nullptr);
    GameObject* keeper = GameObject::Create("Keeper");
    DontDestroyOnLoad(keeper);
    // Drops the splash scene's own Awake and OnEnable, so the journal below holds just the switch
    // to Level.
    Journal().clear();

    SceneManager::LoadScene("Level");
    EXPECT_EQ(GameObject::Find("SplashRoot"), nullptr);
    EXPECT_NE(GameObject::Find("LevelRoot"), nullptr);
    EXPECT_EQ(GameObject::Find("Keeper"), keeper);
    GameObject* kid = GameObject::Create("Kid", keeper->GetTransform());
    // The kid sits under an object that outlives scene loads. Moving it to the active scene has to
    // detach it from that parent, as the next check shows.
    SceneManager::MoveGameObjectToScene(kid, SceneManager::GetActiveScene());
    EXPECT_EQ(kid->GetTransform()->GetParent(), nullptr);
    EXPECT_EQ(kid->GetScene(), SceneManager::GetActiveScene());
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "Level");
    EXPECT_EQ(loads, (std::vector<std::string>{"Splash#0/single", "Level#1/single"}));
    // The old scene is torn down completely before the new one wakes. No Start appears because no
    // frame has run yet.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"splash.OnDisable", "splash.OnDestroy", "level.Awake", "level.OnEnable"}));
    // Loading the scene that is already active rebuilds it instead of doing nothing.
    SceneManager::LoadScene("Level");
    EXPECT_EQ(GameObject::Find("Kid"), nullptr) << "moved into the level scene, it goes with it";
    EXPECT_NE(GameObject::Find("Keeper"), nullptr);
}

TEST_F(Scenes, LoadDuringAFrameWaitsForItsEndAndBadNamesAreReported) {
    SceneManager::LoadScene(0);
    struct Loader : Component {
        void Update() override {
            // Asks for the load in the first driven frame, from inside an Update, while the scene
            // that holds this component is still being updated.
            if (Time::frameCount() == 1) SceneManager::LoadScene(1);
        }
    };
    GameObject::Create("Loader")->AddComponent<Loader>();
    driver.Frame();
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "Level");

    LogCapture log;
    SceneManager::LoadScene("Nope");
    SceneManager::LoadScene(7);
    EXPECT_TRUE(log.Contains("Scene \"Nope\" is not in the build list"));
    EXPECT_TRUE(log.Contains("Scene with build index 7 is not in the build list"));
    // A refused load leaves the current scene in place.
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "Level");
}

TEST_F(Scenes, AsyncLoadReportsProgressThenCompletes) {
    SceneManager::LoadScene(0);
    auto op = SceneManager::LoadSceneAsync("Level");
    // Holds the load just short of the switch: progress may climb to 0.9 but no further, and the
    // operation stays unfinished however many frames pass.
    op->allowSceneActivation = false;
    std::vector<float> progress;
    for (int i = 0; i < 5; ++i) {
        driver.Frame();
        progress.push_back(op->Progress());
    }
    EXPECT_FALSE(op->IsDone());
    EXPECT_FLOAT_EQ(progress.back(), 0.9f);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    bool completed = false;
    // Added before the load is released, so the listener is in place for the frame that completes
    // it.
    op->Completed.Add([&](AsyncOperation&) { completed = true; });
    op->allowSceneActivation = true;
    driver.Frame();
    EXPECT_TRUE(op->IsDone());
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "Level");
}

TEST_F(Scenes, TemplatesInstantiateFreshCopiesAndUnknownNamesThrow) {
    // The builder receives a new root each time and fills it, so two instances share neither the
    // root nor its children.
    Prefabs::Register("Kernel", [](GameObject& root) {
        root.SetTag("Popcorn");
        GameObject::Create("Mesh", root.GetTransform());
        root.AddComponent<Recorder>("kernel");
    });
    GameObject* parent = GameObject::Create("Pan");
    GameObject* a = Prefabs::Instantiate("Kernel", parent->GetTransform());
    GameObject* b = Prefabs::Instantiate("Kernel", parent->GetTransform());
    EXPECT_NE(a, b);
    EXPECT_EQ(a->GetName(), "Kernel");
    EXPECT_EQ(a->GetTransform()->GetParent(), parent->GetTransform());
    EXPECT_NE(a->GetTransform()->Find("Mesh"), nullptr);
    // One Awake for each of the two copies; registering the template woke nothing.
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "kernel.Awake"), 2);
    struct WideTransform : Transform {};
    // The optional third argument makes the root's transform, which lets a template use a derived
    // type. The cast below would give null for a plain Transform.
    Prefabs::Register("Wide", [](GameObject&) {}, [] { return std::make_unique<WideTransform>(); });
    EXPECT_NE(dynamic_cast<WideTransform*>(Prefabs::Instantiate("Wide")->GetTransform()), nullptr);
    try {
        Prefabs::Instantiate("Nope");
        // Reached only when nothing was thrown. FAIL records the failure and returns, so the catch
        // below does not see it.
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Unknown template \"Nope\"");
    }
}

struct CountingService {
    // Number of live instances, which shows both a second creation and a missing destruction.
    static inline int alive = 0;
    CountingService() { ++alive; }
    ~CountingService() { --alive; }
};

TEST(EngineServices, CreatedOnceOnFirstUseAndDestroyedWithTheEngine) {
    {
        Engine e;
        // Looking a service up must not create it; the Service call below does that on first use.
        EXPECT_EQ(e.FindService<CountingService>(), nullptr);
        CountingService& a = e.Service<CountingService>();
        EXPECT_EQ(&a, &e.Service<CountingService>());
        EXPECT_EQ(CountingService::alive, 1);
    }
    // Checked after the inner block, when the engine's destructor has run.
    EXPECT_EQ(CountingService::alive, 0);
}

class FocusWatcher : public Component {
public:
    std::vector<bool> focus;
    int quits = 0;
    void OnApplicationFocus(bool f) override { focus.push_back(f); }
    void OnApplicationQuit() override { ++quits; }
};

TEST_F(Scenes, FocusAndQuitReachComponents) {
    auto* w = GameObject::Create("W")->AddComponent<FocusWatcher>();
    // No frame is driven in this test, so the events must reach components during the call itself
    // and in the order sent.
    engine.SendApplicationFocus(false);
    engine.SendApplicationFocus(true);
    engine.SendApplicationQuit();
    EXPECT_EQ(w->focus, (std::vector<bool>{false, true}));
    EXPECT_EQ(w->quits, 1);
}

} // namespace
