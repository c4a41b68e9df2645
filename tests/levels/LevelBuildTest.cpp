// Building levels from configurations: spline-chained and placed segments,
// the single "Level" root and OnLoaded.
#include "LevelTestWorld.h"
#include "zimra/levels/HCLevelConfig.h"
#include "zimra/sdk/IGameController.h"

using namespace levelstest;

namespace {

// Just enough controller to build with.
struct StubController : IGameController {
    // Owns the config, so the raw pointer from GetGameConfig stays valid only until a test assigns
    // another one. Tests swap it to switch between chained and placed building.
    std::shared_ptr<const GameConfig> config;
    int CurrentLevelNumber() const override { return 1; }
    void SetCurrentLevelNumber(int) override {}
    int CurrencyCollectedInLevel() const override { return 0; }
    void SetCurrencyCollectedInLevel(int) override {}
    const GameConfig* GetGameConfig() const override { return config.get(); }
    void OnCompleteLevel(bool, int) override {}
};

// Compares by distance with a tolerance of 0.001, since rotated and normalized vectors rarely
// match bit for bit. Both vectors are printed because a failure is reported at this shared line,
// not at the caller's.
void ExpectNear(engine::Vector3 a, engine::Vector3 b) {
    EXPECT_LT(glm::length(a - b), 1e-3f) << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", " << b.y
                                         << ", " << b.z << ")";
}

// Fixture for calling BuildLevel directly: the SDK root carries only a database and an event
// manager, with no level manager that could start a build of its own.
class LevelBuild : public ::testing::Test, public World {
protected:
    EventLog events;
    StubController controller;

    LevelBuild() {
        ZimraSDK::Build([](ZimraSDK& root) {
            root.m_InitOnAwake = true;
            root.AddManagerOfType<DBManager>();
            root.AddManagerOfType<EventManager>();
            root.RefreshManagersList();
        });
        // Listening starts before any test builds a level, so the counts in the tests cover every
        // announcement from the first build on.
        events.Listen(*ZimraSDK::Instance()->GetManager<EventManager>(), Bindings::Events::OnLoaded);
        controller.config = engine::Assets::Load<GameConfig>("levels/game_config.json");
    }

    // Looks only at the top level of the active scene and returns every match, so a leftover root
    // from an earlier build shows up as a second entry.
    std::vector<engine::GameObject*> LevelRoots() const {
        std::vector<engine::GameObject*> out;
        for (engine::GameObject* go : engine::SceneManager::GetActiveScene()->RootGameObjects())
            if (go->GetName() == "Level") out.push_back(go);
        return out;
    }

    // Makes a level configuration in memory with just its segments filled in. No JSON is read, so
    // the checks made while reading a file do not run, and a broken segment can get as far as
    // BuildLevel.
    static std::shared_ptr<HCLevelConfig> Segments(std::vector<HCLevelConfig::Configuration> segments) {
        auto config = std::make_shared<HCLevelConfig>();
        config->LevelObjectConfigurations = std::move(segments);
        return config;
    }
};

// With this config the second segment is placed by the end of the first: it starts at that end
// point and turns to face the way the curve leaves it.
TEST_F(LevelBuild, SplineBuildChainsSegmentsIntoOneLevelSpline) {
    auto level = engine::Assets::Load<HCLevelConfig>("levels/level1.json");  // 4-point segment, then 3-point
    engine::Transform* root = level->BuildLevel(controller);

    // Fatal on a mismatch, because the next line fetches child 1.
    ASSERT_EQ(root->ChildCount(), 2u);
    engine::Transform* second = root->GetChild(1);
    // Halfway between the x and z axes, about (0.707, 0, 0.707) once normalized.
    const engine::Vector3 endDirection = glm::normalize(engine::Vector3(1, 0, 1));
    ExpectNear(second->Position(), {4, 0, 10});
    ExpectNear(second->Forward(), endDirection);

    auto* levelSpline = root->GetGameObject()->GetComponent<SplineComponent>();
    ASSERT_NE(levelSpline, nullptr);
    const engine::Spline& curve = levelSpline->GetSpline();
    // 4 points from the first segment plus 3 from the second; the shared joint is not merged.
    ASSERT_EQ(curve.PointCount(), 7u);
    EXPECT_EQ(curve.SampleRate(), 20);
    EXPECT_TRUE(curve.UniformSampling());
    // The first segment's points come through unchanged, so the chain starts without any offset or
    // turn.
    for (size_t i = 0; i < 4; ++i) ExpectNear(curve.GetPoint(i).position, STRAIGHT_POINTS[i]);
    // The joint appears twice: the first segment's end and the second's start.
    ExpectNear(curve.GetPoint(4).position, {4, 0, 10});
    // The second segment's last point lies 8 units along the turned direction: 8 * 0.707 is about
    // 5.657, giving roughly (9.657, 0, 15.657).
    ExpectNear(curve.GetPoint(6).position, engine::Vector3(4, 0, 10) + 8.0f * endDirection);
    EXPECT_EQ(curve.GetPoint(5).normal, engine::Vec3::Up);
    EXPECT_EQ(curve.GetPoint(5).size, 1.0f);

    // Each segment's coin sits half-way along its own spline and moved with it.
    engine::Transform* coin = second->Find("CoinObject");
    ASSERT_NE(coin, nullptr);
    ExpectNear(coin->Position(), engine::Vector3(4, 0, 10) + 4.0f * endDirection);
    ExpectNear(coin->Forward(), endDirection);

    ASSERT_EQ(events.Count(Bindings::Events::OnLoaded), 1);
    // The event carries a pointer to the very config that was built. The cast needs exactly this
    // type, const included, or it throws std::bad_any_cast.
    EXPECT_EQ(std::any_cast<const HCLevelConfig*>(events.seen[0].second), level.get());
}

TEST_F(LevelBuild, EveryBuildReplacesTheLevelRoot) {
    auto level = engine::Assets::Load<HCLevelConfig>("levels/level2.json");
    level->BuildLevel(controller);
    level->BuildLevel(controller);
    // The last build uses the other build mode, so replacing the root has to work across modes as
    // well as within one.
    controller.config = engine::Assets::Load<GameConfig>("levels/game_config_placed.json");
    engine::Transform* last = level->BuildLevel(controller);
    // The roots are counted after a frame has run; the test makes no promise about how many exist
    // between the build and that frame.
    driver.Frame();
    ASSERT_EQ(LevelRoots().size(), 1u);
    EXPECT_EQ(LevelRoots()[0], last->GetGameObject());
    // Replaced levels were announced too: three builds, three events.
    EXPECT_EQ(events.Count(Bindings::Events::OnLoaded), 3);
}

// A level without segments is valid in both modes. The chained build still adds a spline
// component, with zero points, while the placed build adds none.
TEST_F(LevelBuild, EmptySegmentListsStillBuildARootAndAnnounceIt) {
    auto empty = Segments({});
    engine::Transform* root = empty->BuildLevel(controller);
    EXPECT_EQ(root->ChildCount(), 0u);
    auto* spline = root->GetGameObject()->GetComponent<SplineComponent>();
    ASSERT_NE(spline, nullptr);
    EXPECT_EQ(spline->PointCount(), 0u);

    // The same level object is built again; the mode comes from the controller's GameConfig, not
    // from the level.
    controller.config = engine::Assets::Load<GameConfig>("levels/game_config_placed.json");
    root = empty->BuildLevel(controller);
    EXPECT_EQ(root->ChildCount(), 0u);
    EXPECT_EQ(root->GetGameObject()->GetComponent<SplineComponent>(), nullptr);
    EXPECT_EQ(events.Count(Bindings::Events::OnLoaded), 2);
}

TEST_F(LevelBuild, PlacedBuildUsesAuthoredPlacementAndSegmentOffsets) {
    controller.config = engine::Assets::Load<GameConfig>("levels/game_config_placed.json");
    auto level = Segments({{.LevelObject = "TurnSegment", .Position = {10, 0, 5}, .Rotation = {0, 90, 0}, .Scale = {2, 2, 2}}});
    engine::Transform* segment = level->BuildLevel(controller)->GetChild(0);
    ExpectNear(segment->Position(), {10, 0, 5});
    // A yaw of 90 degrees turns forward from +z to +x, and so turns the segment's right from +x to
    // -z.
    ExpectNear(segment->Forward(), {1, 0, 0});
    EXPECT_EQ(segment->LocalScale(), engine::Vector3(2, 2, 2));
    engine::Transform* coin = segment->Find("CoinObject");
    ASSERT_NE(coin, nullptr);
    ExpectNear(coin->LocalPosition(), {1, 0, 0});
    // The local offset (1, 0, 0) doubles to 2 and points along -z, so z goes from 5 to 3.
    ExpectNear(coin->Position(), {10, 0, 3});  // one unit along the segment's right, doubled
}

// Each case is a level of one faulty segment. BuildLevel must throw with a message naming the
// culprit, and OnLoaded must not fire for a level that was not finished.
TEST_F(LevelBuild, BrokenSegmentsStopTheBuildWithoutAnnouncingIt) {
    struct Case {
        const char* name;
        const char* segment;
        const char* message;
    };
    // Complete except for its object key: it has a segment and a two-point spline, so the build
    // gets past those checks and fails on the lookup of "Ghost". Both object lists name the key.
    engine::Prefabs::Register("GhostSegment", [](engine::GameObject& root) {
        auto* segment = root.AddComponent<HCLevelObject>();
        segment->m_OnPathObjects = {{.ObjectKey = "Ghost"}};
        segment->m_ObjectsToInstantiate = {{.ObjectKey = "Ghost"}};
        segment->m_Spline = root.AddComponent<SplineComponent>();
        segment->m_Spline->GetSpline().SetPoints({{.position = {0, 0, 0}}, {.position = {0, 0, 1}}});
    });
    // Carries the segment component but leaves its spline unset.
    engine::Prefabs::Register("BareSegment", [](engine::GameObject& root) { root.AddComponent<HCLevelObject>(); });
    const Case cases[] = {
        {"object key not in ObjectDB", "GhostSegment", "no ObjectDB entry for the object key \"Ghost\""},
        {"segment without a spline", "BareSegment", "segment \"BareSegment\" has no spline"},
        {"template without a segment", "NoSegment", "template \"NoSegment\" carries no HCLevelObject"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto level = Segments({{.LevelObject = c.segment}});
        try {
            level->BuildLevel(controller);
            ADD_FAILURE() << "built";
        } catch (const std::exception& e) {
            // Any standard exception will do; what counts is that its text holds the expected
            // fragment.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    // Checked once after the loop, so it covers all three failed builds.
    EXPECT_EQ(events.Count(Bindings::Events::OnLoaded), 0);
}

} // namespace
