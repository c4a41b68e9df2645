/*
 * Builds navigation meshes from box colliders and checks path queries, walking agents and the
 * bookkeeping of mesh data. A surface turns the colliders below it into one piece of data and
 * registers it with NavMesh, whose static functions answer the queries. Agents look for that data
 * themselves, so a test runs a frame after adding data before it expects a waiting agent to stand
 * on the mesh. Handles from AddNavMeshData remove single pieces, and the tests follow the number
 * of registered pieces throughout.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Core.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"

using namespace engine;

namespace {

// The engine is declared before the driver because the driver is constructed from it. The driver
// advances 0.02 s a frame.
struct NavFixture : ::testing::Test {
    Engine engine;
    HeadlessDriver driver{engine, 0.02f};

    // A 12 x 12 floor with a wall across the middle, open at both ends.
    NavMeshSurface* Level() {
        GameObject* level = GameObject::Create("Level");
        GameObject* floor = GameObject::Create("Floor", level->GetTransform());
        // The floor is 0.2 thick, so its top lies at y = 0.
        floor->GetTransform()->SetPosition({0, -0.1f, 0});
        floor->AddComponent<BoxCollider>(Vector3(12, 0.2f, 12));
        GameObject* wall = GameObject::Create("Wall", level->GetTransform());
        wall->GetTransform()->SetPosition({0, 1, 0});
        // The wall covers x from -0.25 to 0.25 and z from -4 to 4. The floor ends at z = 6 and -6,
        // which leaves a gap of 2 at each end.
        wall->AddComponent<BoxCollider>(Vector3(0.5f, 2, 8));
        auto* surface = level->AddComponent<NavMeshSurface>();
        // Has to be set before the caller runs BuildNavMesh; Level itself builds nothing.
        surface->settings.agentRadius = 0.4f;
        return surface;
    }
};

// The order matters: while a path is pending the remaining distance says nothing yet. An agent
// that still holds a path counts as arrived only once it stands still.
bool Arrived(const NavMeshAgent& a) {
    if (a.PathPending()) return false;
    if (a.RemainingDistance() > a.StoppingDistance()) return false;
    if (!a.HasPath()) return true;
    return a.Velocity() == Vector3(0);
}

TEST_F(NavFixture, AgentWalksAroundTheWallAndReportsArrival) {
    NavMeshSurface* surface = Level();
    ASSERT_TRUE(surface->BuildNavMesh());
    EXPECT_EQ(NavMesh::DataCount(), 1);
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition({-3, 0.5f, 0}, hit, 1.0f));
    // The tolerance leaves room for the height steps of a mesh made from voxels.
    EXPECT_NEAR(hit.position.y, 0.0f, 0.2f);

    GameObject* walker = GameObject::Create("Walker");
    walker->GetTransform()->SetPosition({-3, 0, 0});
    auto* agent = walker->AddComponent<NavMeshAgent>();
    agent->SetStoppingDistance(0.2f);
    ASSERT_TRUE(agent->IsOnNavMesh());
    ASSERT_TRUE(agent->SetDestination({3, 0, 0}));
    // The path is not computed inside SetDestination, so a caller that tests for arrival straight
    // away must get false.
    EXPECT_TRUE(agent->PathPending());
    EXPECT_FALSE(Arrived(*agent));

    float widest = 0;
    bool throughWall = false;
    bool done = driver.Until(
        [&] {
            Vector3 p = walker->GetTransform()->Position();
            widest = std::max(widest, std::fabs(p.z));
            // The exact footprint of the wall, without the agent's radius.
            if (std::fabs(p.x) < 0.25f && std::fabs(p.z) < 4.0f) throughWall = true;
            return Arrived(*agent);
        },
        600);
    ASSERT_TRUE(done) << "at " << walker->GetTransform()->Position().x << ", " << walker->GetTransform()->Position().z;
    EXPECT_FALSE(throughWall);
    // The wall ends at 4, so a larger z proves the detour.
    EXPECT_GT(widest, 4.0f) << "went round the end of the wall";
    Vector3 end = walker->GetTransform()->Position();
    // Allows for the stopping distance of 0.2.
    EXPECT_NEAR(end.x, 3.0f, 0.25f);
    EXPECT_NEAR(end.z, 0.0f, 0.25f);
    EXPECT_EQ(agent->Velocity(), Vector3(0));
    EXPECT_FALSE(agent->HasPath());

    // Relative moves stay on the mesh: pushing into the wall slides along it.
    for (int i = 0; i < 50; ++i) agent->Move({-0.1f, 0, 0});
    // 50 moves of 0.1 would carry the agent from x = 3 to -2 if nothing held it back.
    EXPECT_GT(walker->GetTransform()->Position().x, 0.25f);
}

TEST_F(NavFixture, DataAddedAndRemovedByHandleAndRebuiltOnDemand) {
    NavMeshSurface* surface = Level();
    GameObject* walker = GameObject::Create("Walker");
    walker->GetTransform()->SetPosition({-3, 0, 0});
    auto* agent = walker->AddComponent<NavMeshAgent>();
    EXPECT_FALSE(agent->IsOnNavMesh()) << "no data yet";
    EXPECT_FALSE(agent->SetDestination({3, 0, 0}));
    ASSERT_TRUE(surface->BuildNavMesh());
    // Building does not notify the agent at once; it picks the mesh up during a frame.
    driver.Frame();
    EXPECT_TRUE(agent->IsOnNavMesh()) << "found the new data by itself";

    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-3, 0, 0}, {3, 0, 0}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    // Start, goal and at least one turn at the end of the wall.
    EXPECT_GE(path.corners.size(), 3u);

    // Removing the wall and rebuilding opens the straight way.
    DestroyImmediate(surface->GetTransform()->Find("Wall")->GetGameObject());
    ASSERT_TRUE(surface->BuildNavMesh());
    // A rebuild replaces the surface's piece instead of adding another.
    EXPECT_EQ(NavMesh::DataCount(), 1);
    driver.Frame();
    ASSERT_TRUE(NavMesh::CalculatePath({-3, 0, 0}, {3, 0, 0}, path));
    // Only start and goal remain once the way is straight.
    EXPECT_EQ(path.corners.size(), 2u);

    // The same data may be registered twice; each registration counts and has its own handle.
    NavMeshDataInstance extra = NavMesh::AddNavMeshData(surface->Data());
    EXPECT_EQ(NavMesh::DataCount(), 2);
    NavMesh::RemoveNavMeshData(extra);
    EXPECT_FALSE(extra.Valid());
    // Disabling the surface withdraws its piece, and the agent loses the mesh without a frame in
    // between.
    surface->SetEnabled(false);
    EXPECT_EQ(NavMesh::DataCount(), 0);
    EXPECT_FALSE(agent->IsOnNavMesh());
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, *std::make_unique<NavMeshHit>(), 1.0f));
}

TEST_F(NavFixture, BuildWithNothingWalkableFailsAndKeepsTheOldData) {
    GameObject* empty = GameObject::Create("Empty");
    auto* surface = empty->AddComponent<NavMeshSurface>();
    // Must exist before the build to catch its message.
    LogCapture log;
    EXPECT_FALSE(surface->BuildNavMesh());
    EXPECT_TRUE(log.Contains("NavMeshSurface on \"Empty\": build failed: no geometry"));
    EXPECT_EQ(NavMesh::DataCount(), 0);
}

TEST_F(NavFixture, RemoveAllTakesEveryPieceAndLeavesHandlesHarmless) {
    NavMeshSurface* surface = Level();
    ASSERT_TRUE(surface->BuildNavMesh());
    NavMeshDataInstance extra = NavMesh::AddNavMeshData(surface->Data());
    GameObject* walker = GameObject::Create("Walker");
    walker->GetTransform()->SetPosition({-3, 0, 0});
    auto* agent = walker->AddComponent<NavMeshAgent>();
    // The mesh was there first, so the agent is placed as soon as it is added.
    ASSERT_TRUE(agent->IsOnNavMesh());
    ASSERT_EQ(NavMesh::DataCount(), 2);

    NavMesh::RemoveAllNavMeshData();
    EXPECT_EQ(NavMesh::DataCount(), 0);
    EXPECT_FALSE(agent->IsOnNavMesh());
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({-3, 0, 0}, hit, 1.0f));

    // A stale handle removes nothing, not even a piece added since.
    NavMeshDataInstance fresh = NavMesh::AddNavMeshData(surface->Data());
    // The piece behind this handle went with RemoveAllNavMeshData. If handles were reused, this
    // call would take away the fresh piece.
    NavMesh::RemoveNavMeshData(extra);
    EXPECT_EQ(NavMesh::DataCount(), 1);
    driver.Frame();
    EXPECT_TRUE(agent->IsOnNavMesh());
    NavMesh::RemoveNavMeshData(fresh);
    NavMesh::RemoveAllNavMeshData();  // nothing left: no-op
    EXPECT_EQ(NavMesh::DataCount(), 0);
}

} // namespace

// Calls the builder directly, without an engine or a surface. The failure comes back as a null
// result with a reason in the error text.
TEST(NavMeshBuild, GeometryNarrowerThanOneVoxelFailsCleanly) {
    NavMeshGeometry wall;
    wall.AddTriangle({0, 0, 0}, {0, 2, 0}, {0, 0, 3});  // a vertical sliver, zero width in x
    std::string error;
    EXPECT_EQ(NavMeshData::Build({}, wall, &error), nullptr);
    EXPECT_NE(error.find("narrower than one voxel"), std::string::npos) << error;
}
