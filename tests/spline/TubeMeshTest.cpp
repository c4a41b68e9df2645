#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "engine/spline/TubeMesh.h"

using engine::MeshData;
using engine::Spline;
using engine::TubeMeshOptions;

namespace {

// Vertex ids after merging vertices at the same place (texture seams, tips).
std::vector<int> WeldedIds(const MeshData& mesh) {
    std::map<std::tuple<long, long, long>, int> ids;
    std::vector<int> welded;
    for (const auto& p : mesh.positions) {
        auto key = std::make_tuple(std::lround(p.x * 1e4), std::lround(p.y * 1e4), std::lround(p.z * 1e4));
        welded.push_back(ids.emplace(key, int(ids.size())).first->second);
    }
    return welded;
}

// Edges used by other than exactly two triangles (zero for a closed surface).
int OpenEdges(const MeshData& mesh) {
    std::vector<int> ids = WeldedIds(mesh);
    std::map<std::pair<int, int>, int> uses;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        for (int e = 0; e < 3; ++e) {
            int a = ids[mesh.indices[i + e]];
            int b = ids[mesh.indices[i + (e + 1) % 3]];
            uses[{std::min(a, b), std::max(a, b)}]++;
        }
    }
    int open = 0;
    for (const auto& [edge, count] : uses) open += count != 2;
    return open;
}

void ExpectSoundMesh(const MeshData& mesh) {
    ASSERT_FALSE(mesh.positions.empty());
    ASSERT_EQ(mesh.normals.size(), mesh.positions.size());
    ASSERT_EQ(mesh.uvs.size(), mesh.positions.size());
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    for (uint32_t index : mesh.indices) ASSERT_LT(index, mesh.positions.size());
    for (const auto& n : mesh.normals) ASSERT_NEAR(glm::length(n), 1.0f, 1e-5f);
    for (const auto& uv : mesh.uvs) {
        ASSERT_GE(uv.x, 0.0f);
        ASSERT_LE(uv.x, 1.0f);
        ASSERT_GE(uv.y, 0.0f);
        ASSERT_LE(uv.y, 1.0f + 1e-6f);
    }
    // Counter-clockwise from outside in the left-handed frame: the formula
    // cross product of each triangle points against the outward normals.
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        glm::vec3 a = mesh.positions[mesh.indices[i]];
        glm::vec3 b = mesh.positions[mesh.indices[i + 1]];
        glm::vec3 c = mesh.positions[mesh.indices[i + 2]];
        glm::vec3 face = glm::cross(b - a, c - a);
        glm::vec3 outward = mesh.normals[mesh.indices[i]] + mesh.normals[mesh.indices[i + 1]] +
                            mesh.normals[mesh.indices[i + 2]];
        ASSERT_LT(glm::dot(face, outward), 0.0f) << "triangle " << i / 3;
    }
}

TEST(TubeMesh, RoundCappedTubeIsClosedAndHugsTheSpline) {
    Spline spline({{{0, 0, 0}}, {{2, 1, 3}}, {{0, 0, 6}}, {{-1, 0, 9}}});
    spline.SetUniformSampling(true);
    TubeMeshOptions options;
    options.radius = 0.25f;
    options.sides = 10;
    options.segments = 24;
    MeshData mesh = engine::BuildTubeMesh(spline, options);
    ExpectSoundMesh(mesh);
    EXPECT_EQ(OpenEdges(mesh), 0);

    const int capRings = 2;  // sides / 4
    const size_t rings = 25 + 2 * (capRings - 1);
    EXPECT_EQ(mesh.positions.size(), rings * 11 + 2);

    // Every vertex lies one radius from the spline; the tips lie beyond its ends.
    for (const auto& p : mesh.positions) EXPECT_NEAR(spline.Project(p).distance, 0.25f, 0.01f);
    engine::SplineSample start = spline.Evaluate(0.0);
    engine::SplineSample end = spline.Evaluate(1.0);
    auto has = [&](glm::vec3 target) {
        for (const auto& p : mesh.positions) {
            if (glm::length(p - target) < 1e-4f) return true;
        }
        return false;
    };
    EXPECT_TRUE(has(start.position - start.forward * 0.25f));
    EXPECT_TRUE(has(end.position + end.forward * 0.25f));
}

TEST(TubeMesh, ShapesFollowTheSplineAndOptions) {
    TubeMeshOptions options;
    options.sides = 8;

    // A ring-shaped tube: no caps, still closed.
    std::vector<engine::SplinePoint> loop;
    for (int i = 0; i < 6; ++i) {
        float angle = float(i) * 3.14159265f / 3.0f;
        loop.push_back({{5 * std::cos(angle), 0, 5 * std::sin(angle)}});
    }
    MeshData ring = engine::BuildTubeMesh(Spline(loop, true), options);
    ExpectSoundMesh(ring);
    EXPECT_EQ(OpenEdges(ring), 0);

    // Without caps the ends stay open: one loop of edges at each end.
    Spline line({{{0, 0, 0}}, {{0, 0, 5}}});
    options.startCap = engine::TubeCap::None;
    options.endCap = engine::TubeCap::None;
    options.segments = 0;  // a ring per spline sample
    MeshData open = engine::BuildTubeMesh(line, options);
    ExpectSoundMesh(open);
    EXPECT_EQ(OpenEdges(open), 2 * 8);
    EXPECT_EQ(open.positions.size(), line.Samples().size() * 9);

    // A spline of zero length becomes a sphere; size scales the radius.
    options.startCap = options.endCap = engine::TubeCap::Round;
    MeshData ball = engine::BuildTubeMesh(Spline({{{1, 2, 3}, {0, 1, 0}, 4.0f}}), options);
    ExpectSoundMesh(ball);
    EXPECT_EQ(OpenEdges(ball), 0);
    for (const auto& p : ball.positions) EXPECT_NEAR(glm::length(p - glm::vec3(1, 2, 3)), 0.4f, 1e-5f);

    EXPECT_TRUE(engine::BuildTubeMesh(Spline(), options).positions.empty());
    options.sides = 2;
    EXPECT_THROW(engine::BuildTubeMesh(line, options), std::invalid_argument);
}

} // namespace
