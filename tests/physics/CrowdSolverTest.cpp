// The crowd solver on its own: the pairs it finds against a search of every
// pair, for a cloud of mixed sizes on both sides of the origin and clusters
// far out, where cells are clamped to the range a cell key holds.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "engine/physics/CrowdSolver.h"

using engine::Quaternion;
using engine::Vector3;
using engine::detail::CrowdObstacle;
using engine::detail::CrowdSolver;
using engine::detail::CrowdTouch;

namespace {

// Pairs report as touching within this gap (as the solver's collision reports do).
constexpr float TOUCH_GAP = 0.005f;

struct Cloud {
    CrowdSolver solver;
    CrowdSolver::Tuning tuning;
    std::vector<CrowdObstacle> none;

    Cloud() { tuning.gravity = Vector3(0); }

    void Add(const Vector3& p, float r) {
        const int i = solver.Add(solver.Count(), p, Quaternion(1, 0, 0, 0));
        solver.radius[size_t(i)] = r;
        solver.flags[size_t(i)] |= CrowdSolver::HAS_SHAPE | CrowdSolver::WANTS_TOUCHES;
    }

    // Steps once and holds the touching pairs it reported against every pair
    // of the positions before the step; pairs within a hair of the gap may
    // go either way.
    void StepAndCheck(const char* when) {
        const int n = solver.Count();
        std::vector<Vector3> p(solver.position);
        std::vector<float> r(solver.radius);
        solver.Step(0.02f, tuning, none, true);
        std::set<std::pair<int, int>> found;
        for (const CrowdTouch& t : solver.Touches()) {
            ASSERT_GE(t.otherMember, 0) << when;
            auto key = std::minmax(t.member, t.otherMember);
            EXPECT_TRUE(found.insert(key).second) << when << ": pair " << key.first << ", " << key.second << " twice";
        }
        // Members are only reordered by the step, never between the copy and
        // the touches (the first reorder comes at the sixteenth step).
        ASSERT_FALSE(solver.Reordered()) << when;
        int expected = 0;
        for (int a = 0; a < n; ++a)
            for (int b = a + 1; b < n; ++b) {
                const Vector3 d = p[size_t(a)] - p[size_t(b)];
                const float gap = std::sqrt(glm::dot(d, d)) - (r[size_t(a)] + r[size_t(b)]);
                const bool isFound = found.count({a, b}) > 0;
                if (gap < TOUCH_GAP - 1e-5f) {
                    ++expected;
                    EXPECT_TRUE(isFound) << when << ": missed " << a << ", " << b << " gap " << gap;
                } else if (gap > TOUCH_GAP + 1e-5f) {
                    EXPECT_FALSE(isFound) << when << ": " << a << ", " << b << " reported at gap " << gap;
                }
            }
        EXPECT_GT(expected, n / 4) << when << ": the cloud should be dense";
    }
};

TEST(CrowdSolver, FindsEveryTouchingPairOfAMixedCloudNearAndFarOut) {
    Cloud cloud;
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> size(0.02f, 0.08f);
    // Near the origin, across negative and positive cells; then clusters at
    // the edge of the key's reach on x (a cell is 2.2 times the largest
    // radius, 0.08: 2^20 cells end near 184.55 km), past it on both sides
    // (clamped to the edge cell), and one far on -z.
    struct Region {
        Vector3 centre;
        float half;
        int count;
    };
    const Region regions[] = {
        {{0, 0, 0}, 0.5f, 500}, {{184549.4f, 0, 0}, 0.4f, 120}, {{250000, 3, 0}, 0.4f, 120}, {{-250000, 0, 1}, 0.4f, 120}, {{0, 0, -60000}, 0.4f, 60}};
    cloud.Add({0, 2, 0}, 0.08f);  // the largest
    for (const Region& g : regions) {
        std::uniform_real_distribution<float> at(-g.half, g.half);
        for (int k = 0; k < g.count; ++k) cloud.Add(g.centre + Vector3(at(rng), at(rng), at(rng)), size(rng));
    }
    // Members in random order: the first step sorts them from scratch.
    cloud.StepAndCheck("first step");
    // After the sixteenth step they sit in cell order and move a little each
    // step: the sort starts from nearly sorted.
    for (int s = 0; s < 15; ++s) cloud.solver.Step(0.02f, cloud.tuning, cloud.none, false);
    EXPECT_TRUE(cloud.solver.Reordered());
    cloud.StepAndCheck("after the reorder");
    // A member added far from its place in cell order, with a neighbour.
    cloud.Add({0.01f, 0.01f, 0.01f}, 0.05f);
    cloud.Add({0.01f, 0.09f, 0.01f}, 0.05f);
    cloud.StepAndCheck("after two joined");
}

// Past the key's reach cells are clamped, so far apart members share a cell:
// only their distance keeps them apart, and touching ones still collide.
TEST(CrowdSolver, MembersFarOutStillCollideAndFarApartOnesDoNot) {
    Cloud cloud;
    cloud.Add({300000, 0, 0}, 0.05f);
    cloud.Add({300000, 0.0625f, 0}, 0.05f);  // 0.0625 m above: overlapping
    cloud.Add({400000, 0, 0}, 0.05f);        // the same clamped cell, far away
    cloud.solver.Step(0.02f, cloud.tuning, cloud.none, true);
    ASSERT_EQ(cloud.solver.Touches().size(), 1u);
    EXPECT_EQ(std::minmax(cloud.solver.Touches()[0].member, cloud.solver.Touches()[0].otherMember), std::minmax(0, 1));
    // Pushed apart, the upper one up; the lone one stays put.
    EXPECT_LT(cloud.solver.velocity[0].y, 0.0f);
    EXPECT_GT(cloud.solver.velocity[1].y, 0.0f);
    EXPECT_EQ(cloud.solver.velocity[2], Vector3(0));
}

} // namespace
