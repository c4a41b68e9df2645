// The runner in a small world of its own: an SDK root with a payload store
// and event bus, an HCController whose level spline runs straight along +Z,
// solid ground under it, a runner body and the track objects under test.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <typeindex>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Core.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/TempFolder.h"
#include "zimra/levels/GameConfig.h"
#include "zimra/levels/HCController.h"
#include "zimra/levels/HCLevelConfig.h"
#include "zimra/levels/SplineComponent.h"
#include "zimra/runner/IRunnerObject.h"
#include "zimra/runner/MoveOnPath.h"
#include "zimra/runner/RunnerModuleConfig.h"
#include "zimra/runner/RunnerPlayerController.h"
#include "zimra/sdk/DBManager.h"
#include "zimra/sdk/EventManager.h"
#include "zimra/sdk/SdkPlatform.h"
#include "zimra/sdk/ZimraSDK.h"

using namespace engine;
using namespace Zimra::Tech;

namespace {

// The ground and the track objects need separate layers, because the player looks for each with
// its own mask. MakePlayer builds those masks from these numbers.
constexpr int GROUND = 21, OBJECTS = 22;

// The folder is declared before the engine, so it is destroyed after it and outlives anything that
// still writes there. The controller is shared by the helpers: Track gives it a spline, and
// MakePlayer adds a body that rides it.
class Runner : public ::testing::Test {
protected:
    testsupport::TempFolder folder{"popcorn-runner"};
    Engine engine;
    HeadlessDriver driver{engine, 0.02f};
    HCController* controller = nullptr;
    RunnerPlayerController* player = nullptr;
    std::vector<std::type_index> states;

    Runner() {
        Log::SetStderrLevel(LogLevel::Warning);
        Assets::SetRoot(POPCORN_ASSET_DIR);
        // Stored data goes to the temporary folder, so nothing saved by one test can reach the
        // next, and ads and audio are switched off.
        PlatformSettings settings;
        settings.dataFolder = folder.Path();
        settings.ads = "none";
        settings.audio = "none";
        SdkPlatform::Install(settings);
        ZimraSDK::Build([](ZimraSDK& root) {
            root.m_InitOnAwake = true;
            root.AddManagerOfType<DBManager>();
            root.AddManagerOfType<EventManager>();
            root.RefreshManagersList();
        });
        controller = GameObject::Create("HCController")->AddComponent<HCController>();
    }

    // A straight level spline of `length` metres along +Z with ground under it.
    void Track(float length, bool withGround = true) {
        GameObject* level = GameObject::Create("Level");
        auto* spline = level->AddComponent<SplineComponent>();
        spline->GetSpline().SetPoints({{.position = {0, 0, 0}}, {.position = {0, 0, length / 2}}, {.position = {0, 0, length}}});
        // With uniform sampling a percentage of the spline is the same share of its length. The
        // jump test relies on this when it turns CurrentPercent into metres.
        spline->GetSpline().SetUniformSampling(true);
        spline->Rebuild();
        controller->LevelSpline = spline;
        if (!withGround) return;
        GameObject* ground = GameObject::Create("Ground");
        ground->SetLayer(GROUND);
        // The box is half a metre thick, so a centre at y = -0.25 puts its top at y = 0, level
        // with the spline. It runs five metres past either end, so the runner still has ground at
        // the very start and finish.
        ground->GetTransform()->SetPosition({0, -0.25f, length / 2});
        ground->AddComponent<engine::BoxCollider>(Vector3(6, 0.5f, length + 10));
    }

    void MakePlayer(float speed, Vector3 at = {0, 0.5f, 0}) {
        GameObject* go = GameObject::Create("Runner");
        go->GetTransform()->SetPosition(at);
        auto* rb = go->AddComponent<Rigidbody>();
        // A kinematic body is moved by the controller, not by forces. The jump test checks that it
        // is back in this mode after landing.
        rb->SetKinematic(true);
        go->AddComponent<SphereCollider>(0.5f);
        player = go->AddComponent<RunnerPlayerController>();
        player->m_RB = rb;
        // The sphere's radius is 0.5, so lifting it by that much above the spline rests it on the
        // ground at y = 0.
        player->m_PositionOffset = {0, 0.5f, 0};
        player->m_GoundLayer = LayerMask::Bit(GROUND);
        player->m_RunnerObjectLayer = LayerMask::Bit(OBJECTS);
        // The check is centred on the runner's feet, half a metre below its middle, and reaches
        // 0.3 m around that point.
        player->m_GroundCheckOffset = {0, -0.5f, 0};
        player->m_GroundCheckRadius = 0.3f;
        player->MoveSpeed = speed;
        player->JumpForce = 20000;
        // Each state entered is appended, so a test can compare the whole sequence and notice a
        // state that was skipped or entered twice.
        player->OnStateChange.Add([this](RunnerPlayerController&, std::optional<std::type_index>, std::type_index to) { states.push_back(to); });
    }

    // The pad is a trigger, so the runner passes through it instead of being stopped. The caller
    // picks the layer, which decides whether the player reacts to it at all.
    GameObject* Jumper(float z, int layer) {
        GameObject* pad = GameObject::Create("Jumper");
        pad->SetLayer(layer);
        pad->GetTransform()->SetPosition({0, 0.5f, z});
        pad->AddComponent<engine::BoxCollider>(Vector3(3, 1, 0.5f))->SetTrigger(true);
        pad->AddComponent<RunnerObjectJumper>();
        return pad;
    }

    float Z() const { return player->GetTransform()->Position().z; }
};

TEST_F(Runner, RidesTheSplineAtItsSpeedForwardWhateverTheSignAndStopsAtTheEnd) {
    for (float speed : {3.0f, -3.0f}) {
        SCOPED_TRACE(speed);
        // The roots are collected first and destroyed afterwards, so the loop does not walk a list
        // that is shrinking. The controller stays, and Track hands it the new spline.
        std::vector<GameObject*> roots = SceneManager::GetActiveScene()->RootGameObjects();
        for (GameObject* r : roots)
            if (r->GetName() == "Level" || r->GetName() == "Runner" || r->GetName() == "Ground") DestroyImmediate(r);
        Track(20);
        MakePlayer(speed);
        driver.Seconds(1.0f);
        // Distance is measured from here, after a second of riding, so the start does not blur it:
        // 3 m/s for 2 s is 6 m.
        const float z1 = Z();
        driver.Seconds(2.0f);
        EXPECT_NEAR(Z() - z1, 6.0f, 0.1f);
        EXPECT_NEAR(player->GetTransform()->Position().y, 0.5f, 0.01f);
        // Nine seconds at 3 m/s would be 27 m, well past the 20 m track, so the runner must have
        // stopped at the end rather than run on or wrapped round.
        driver.Seconds(6.0f);
        EXPECT_NEAR(Z(), 20.0f, 0.05f);
        EXPECT_DOUBLE_EQ(player->GetState<RunnerPlayerMove>()->CurrentPercent(), 1.0);
    }
}

TEST_F(Runner, AJumperSendsItThroughItsThreeStatesAndItLandsBackOnTheNearestSplinePoint) {
    Track(60);
    MakePlayer(8);
    Jumper(6, OBJECTS);
    // The first frame puts the player into its moving state, which is the first entry in the list.
    driver.Frame();
    ASSERT_EQ(states, (std::vector<std::type_index>{typeid(RunnerPlayerMove)}));
    double jumpedAt = 0;
    // A second listener beside the fixture's own. Time from take-off to riding again must exceed
    // 0.5 s, because the ground is not looked for before then. The first entry into Move has
    // already happened and does not reach it.
    player->OnStateChange.Add([&](RunnerPlayerController&, std::optional<std::type_index>, std::type_index to) {
        if (to == typeid(RunnerPlayerJumpForward)) jumpedAt = Time::TimeAsDouble();
        if (to == typeid(RunnerPlayerMove)) {
            EXPECT_GT(Time::TimeAsDouble() - jumpedAt, 0.5);
        }
    });
    float highest = 0;
    // Stops at the fourth state, or after 250 frames of 0.02 s, which is five seconds, so a runner
    // that never lands fails the test instead of hanging it.
    for (int i = 0; i < 250 && states.size() < 4; ++i) {
        driver.Frame();
        highest = std::max(highest, player->GetTransform()->Position().y);
    }
    EXPECT_EQ(states, (std::vector<std::type_index>{typeid(RunnerPlayerMove), typeid(RunnerPlayerJumpForward),
                                                     typeid(RunnerPlayerIdleScan), typeid(RunnerPlayerMove)}));
    EXPECT_GT(highest, 2.5f) << "it flew";
    // Landed: back on the spline where it came down, riding on.
    const float landedZ = Z();
    // The pad is at z = 6, so landing beyond 12 shows that the flight carried it forward and that
    // it did not return to where it took off.
    EXPECT_GT(landedZ, 12.0f);
    driver.Frames(2);
    EXPECT_TRUE(player->RB()->IsKinematic());
    EXPECT_NEAR(player->GetTransform()->Position().x, 0.0f, 0.01f);
    EXPECT_NEAR(player->GetTransform()->Position().y, 0.5f, 0.05f);
    // Percent times the 60 m track gives metres. The slack of 1 m covers the two frames ridden
    // since landing, about 0.32 m at 8 m/s.
    EXPECT_NEAR(player->GetState<RunnerPlayerMove>()->CurrentPercent() * 60.0, landedZ, 1.0);
}

TEST_F(Runner, GroundIsLookedForOnlyAfterTheScanDelayEvenWithoutLeavingIt) {
    Track(40);
    MakePlayer(4);
    driver.Frame();
    // With no force the ground check would succeed at once, so only the scan delay can keep the
    // runner from going straight back to riding.
    player->JumpForce = 0;  // a jump that never leaves the ground
    const double t = Time::TimeAsDouble();
    player->Jump();
    driver.Frame();
    EXPECT_TRUE(player->IsInState<RunnerPlayerIdleScan>());
    ASSERT_TRUE(driver.Until([&] { return player->IsInState<RunnerPlayerMove>(); }, 100));
    EXPECT_GE(Time::TimeAsDouble() - t, 0.5);
    // The upper limit matters as well: once the delay is over, the ground must be found within a
    // few frames.
    EXPECT_LT(Time::TimeAsDouble() - t, 0.6);
}

TEST_F(Runner, TrackObjectsOffItsLayersAreIgnored) {
    Track(40);
    MakePlayer(8);
    // Layer 0 is not in the player's object mask. At 8 m/s the runner reaches this pad after half
    // a second, so the full second below takes it right through.
    Jumper(4, 0);
    driver.Seconds(1.0f);
    EXPECT_TRUE(player->IsInState<RunnerPlayerMove>());
    EXPECT_EQ(states.size(), 1u);
}

TEST_F(Runner, ALevelWithoutASplineIsRefusedNamingIt) {
    // Track is not called, so the controller has no level spline when the player starts.
    MakePlayer(8);
    // Strict mode lets an error thrown inside a component come out of Frame, where the test can
    // catch it and read its message.
    engine.SetStrict(true);
    try {
        driver.Frame();
        FAIL() << "no error";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("no level spline"), std::string::npos) << e.what();
    }

    // The same rule, checked on the configuration before any level exists: one that places
    // segments without splines is refused, while the default settings pass.
    GameConfig placed;
    placed.NeedSplinesInLevelGeneration = false;
    HCLevelConfig level;
    level.LevelObjectConfigurations.push_back({.LevelObject = "Segment"});
    EXPECT_THROW(RequireSplineLevel(level, placed), std::runtime_error);
    GameConfig splines;
    EXPECT_NO_THROW(RequireSplineLevel(level, splines));
}

TEST_F(Runner, MoveOnPathRunsOnceToItsLastPointAndAtAFifthWhileAFingerIsDown) {
    struct Case {
        bool hold;
        float expectX;  // after 1 s of a 2 s pass from 0 to 10
    };
    for (Case c : {Case{false, 5.0f}, Case{true, 1.0f}}) {
        GameObject* go = GameObject::Create("Mover");
        auto* path = go->AddComponent<MoveOnPath>();
        path->wayPoints = {{10, 0, 0}};
        path->duration = 2.0f;
        // This frame starts the movement and counts towards the first second, which is why the
        // wait below is one frame shorter.
        driver.Frame();
        if (c.hold) driver.Press({300, 300});
        driver.Seconds(1.0f - 0.02f);
        // Free, half of the 2 s pass is done, giving x = 5. Held, 1 s counts as 0.2 s, a tenth of
        // the pass, giving x = 1. The slack allows for about a frame, which is 0.1 at full speed.
        EXPECT_NEAR(go->GetTransform()->LocalPosition().x, c.expectX, 0.15f) << (c.hold ? "held" : "free");
        driver.Release();
        // After the release the held mover still has 1.8 s to go and the free one 1 s, so both
        // waits are long enough to finish at full speed.
        driver.Seconds(c.hold ? 2.0f : 1.5f);
        EXPECT_NEAR(go->GetTransform()->LocalPosition().x, 10.0f, 1e-3f);
        // The tween has ended at the last point, so the mover makes one pass and does not loop or
        // turn back.
        EXPECT_FALSE(path->tween.IsActive());
        DestroyImmediate(go);
    }
}

} // namespace
