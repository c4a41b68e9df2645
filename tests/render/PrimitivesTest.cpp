/*
 * Checks the geometry of the built-in shapes and the rules a mesh must meet to be accepted. One
 * parameterised test builds each shape and walks its triangles, comparing winding with normals.
 * The other tests look at the proportions of the shared primitives and feed broken data to the
 * mesh constructor and the builders, which must throw.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Core.h"
#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"

using namespace engine;

namespace {

// The shape is held as a function, so it is built inside the test that checks it and not while the
// tests are being registered.
struct Shape {
    const char* name;
    std::function<MeshData()> build;
};

class Primitives : public ::testing::TestWithParam<Shape> {};

// Every built-in shape: valid indices, unit normals, and triangles wound the
// engine's way (cross(b - a, c - a) against the normals), which the backend's
// culling relies on: a wrong winding shows as a missing face.
TEST_P(Primitives, AreClosedUnderTheEnginesWindingWithUnitNormals) {
    MeshData m = GetParam().build();
    ASSERT_FALSE(m.indices.empty());
    ASSERT_EQ(m.normals.size(), m.positions.size());
    ASSERT_EQ(m.uvs.size(), m.positions.size());
    for (const auto& n : m.normals) EXPECT_NEAR(glm::length(n), 1.0f, 1e-4f);
    int wrong = 0, degenerate = 0;
    for (size_t t = 0; t < m.indices.size(); t += 3) {
        // Indices are checked with ASSERT before they are used, as the next line reads positions
        // through them.
        for (int k = 0; k < 3; ++k) ASSERT_LT(m.indices[t + k], m.positions.size());
        Vector3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]], c = m.positions[m.indices[t + 2]];
        Vector3 cross = glm::cross(b - a, c - a);
        if (glm::length(cross) < 1e-9f) ++degenerate;
        Vector3 n = m.normals[m.indices[t]] + m.normals[m.indices[t + 1]] + m.normals[m.indices[t + 2]];
        // The cross product must point against the summed normals. With a = (0,0,0), b = (1,0,0),
        // c = (0,0,1) it is (0,-1,0), which is right for a face whose normals point up. A product
        // of exactly 0 counts as wrong too.
        if (glm::dot(cross, n) >= 0) ++wrong;
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(degenerate, 0);
    EXPECT_NO_THROW(Mesh(m, GetParam().name));
}

// The last argument names each test after its shape. GoogleTest needs these names to be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Shapes, Primitives,
    ::testing::Values(Shape{"Cube", [] { return BuildCube({1, 2, 3}); }},
                      Shape{"Sphere", [] { return BuildSphere(0.5f, 12, 8); }},
                      Shape{"Cylinder", [] { return BuildCylinder(0.5f, 2.0f, 10); }},
                      Shape{"Capsule", [] { return BuildCapsule(0.5f, 2.0f, 10, 4); }},
                      Shape{"Plane", [] { return BuildPlane({10, 10}, 3); }},
                      Shape{"Quad", [] { return BuildQuad({1, 1}); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Mesh, SharedPrimitivesHaveUnitProportionsAndBounds) {
    auto cube = Mesh::Primitive(PrimitiveType::Cube);
    // Asking twice must give the same shared mesh, not an equal copy. The radius below is half the
    // diagonal of a unit cube, about 0.866.
    EXPECT_EQ(cube, Mesh::Primitive(PrimitiveType::Cube));
    EXPECT_NEAR(cube->BoundsRadius(), std::sqrt(3.0f) * 0.5f, 1e-5f);
    auto capsule = Mesh::Primitive(PrimitiveType::Capsule);
    float top = -1e9f, side = 0;
    for (auto& p : capsule->Data().positions) {
        top = std::max(top, p.y);
        side = std::max(side, p.x);
    }
    EXPECT_NEAR(top, 1.0f, 1e-5f);
    EXPECT_NEAR(side, 0.5f, 1e-5f);
    // The quad faces a camera looking along +Z.
    EXPECT_EQ(Mesh::Primitive(PrimitiveType::Quad)->Data().normals[0], Vec3::Back);
}

TEST(Mesh, RejectsInconsistentDataNamingTheMesh) {
    // Each copy breaks one rule: an index beyond the vertices, fewer normals than positions, and a
    // number of indices that does not divide by three.
    MeshData m = BuildQuad({1, 1});
    MeshData badIndex = m;
    badIndex.indices.back() = 99;
    MeshData badNormals = m;
    badNormals.normals.pop_back();
    MeshData badCount = m;
    badCount.indices.pop_back();
    for (const MeshData* d : {&badIndex, &badNormals, &badCount}) {
        try {
            Mesh mesh(*d, "Tray");
            // Reached only if the constructor did not throw; an exception of another type would
            // escape the catch and fail the test as well.
            ADD_FAILURE() << "accepted a broken mesh";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find("\"Tray\""), std::string::npos) << e.what();
        }
    }
    // A capsule of radius 1 needs a height of at least 2 for its two round ends, so a height of 1
    // is refused.
    EXPECT_THROW(BuildCapsule(1.0f, 1.0f), std::invalid_argument);
    EXPECT_THROW(BuildSphere(0.0f), std::invalid_argument);
}

} // namespace
