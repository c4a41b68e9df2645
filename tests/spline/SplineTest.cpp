/*
 * Checks the spline's geometry against shapes whose answers can be worked out by hand: straight
 * lines, a near-circle and short strokes. Queries take a fraction from 0 to 1, and the tests hold
 * position, distance, projection and travel to the same meaning of that fraction, with and without
 * uniform sampling. Editing a spline marks it dirty, and the next query rebuilds it. The last test
 * covers splines with too few or repeated points.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/spline/Spline.h"

using engine::Spline;
using engine::SplinePoint;

namespace {

constexpr double PI = 3.14159265358979323846;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Puts the control points on the x axis. With a first x of 0 and rising values, the x of a
// position is also its distance along the curve.
Spline Line(std::vector<float> xs, bool uniform) {
    std::vector<SplinePoint> points;
    for (float x : xs) points.push_back({{x, 0.0f, 0.0f}});
    Spline spline(points);
    spline.SetUniformSampling(uniform);
    return spline;
}

// Spreads the points evenly over a circle in the xz plane, starting on +x and turning towards +z.
// The first point is not repeated at the end, since the closed flag joins the last one to it.
Spline Circle(int count, float radius) {
    std::vector<SplinePoint> points;
    for (int i = 0; i < count; ++i) {
        double angle = 2.0 * PI * i / count;
        points.push_back({{float(radius * std::cos(angle)), 0.0f, float(radius * std::sin(angle))}});
    }
    Spline spline(points, true);
    spline.SetUniformSampling(true);
    spline.SetSampleRate(20);
    return spline;
}

TEST(Spline, StraightLineFractionIsDistanceExactly) {
    // Uneven control points: only arc-length sampling makes fraction = distance / length.
    Spline spline = Line({0, 1, 2, 30}, true);
    EXPECT_NEAR(spline.Length(), 30.0, 1e-4);
    for (double f : {0.0, 0.1, 0.37, 0.5, 0.999, 1.0}) {
        SCOPED_TRACE(f);
        // At 0.1, for example, the distance is 3 and the position x = 3, although the control
        // points crowd at the start.
        EXPECT_NEAR(spline.FractionToDistance(f), 30.0 * f, 1e-4);
        EXPECT_NEAR(spline.DistanceToFraction(30.0 * f), f, 1e-6);
        engine::SplineSample sample = spline.Evaluate(f);
        ExpectNear(sample.position, {float(30.0 * f), 0, 0}, 1e-4f);
        ExpectNear(sample.forward, {1, 0, 0}, 1e-5f);
        ExpectNear(sample.up, {0, 1, 0}, 1e-5f);
        // The rotation turns local +z into the forward direction.
        ExpectNear(sample.rotation * glm::vec3(0, 0, 1), sample.forward, 1e-5f);
    }
    // Without it the fraction follows the curve parameter, yet every query
    // still agrees on where a fraction is.
    Spline parametric = Line({0, 1, 2, 30}, false);
    // Three of the four points lie within 2 units of the start, so half of the curve parameter
    // falls well away from the middle at x = 15.
    EXPECT_GT(std::abs(parametric.EvaluatePosition(0.5).x - 15.0f), 1.0f);
    for (double f : {0.1, 0.5, 0.8}) {
        EXPECT_NEAR(parametric.EvaluatePosition(f).x, parametric.FractionToDistance(f), 1e-4);
        EXPECT_NEAR(parametric.DistanceToFraction(parametric.FractionToDistance(f)), f, 1e-9);
    }
}

TEST(Spline, ClampedEndsPassThroughTheFirstAndLastPoint) {
    Spline spline({{{0, 0, 0}}, {{0, 0, 5}}, {{5, 0, 5}}, {{5, 0, 10}}, {{8, 2, 12}}});
    ExpectNear(spline.EvaluatePosition(0.0), {0, 0, 0}, 1e-6f);
    ExpectNear(spline.EvaluatePosition(1.0), {8, 2, 12}, 1e-6f);
    EXPECT_EQ(spline.ControlPointFraction(0), 0.0);
    EXPECT_EQ(spline.ControlPointFraction(4), 1.0);
    // The curve leaves along the first leg and arrives along the last one.
    ExpectNear(spline.Evaluate(0.0).forward, {0, 0, 1}, 1e-5f);
    // The last leg runs from (5, 0, 10) to (8, 2, 12), hence (3, 2, 2).
    ExpectNear(spline.Evaluate(1.0).forward, glm::normalize(glm::vec3(3, 2, 2)), 1e-4f);
    // An inner control point has no round fraction to compare with, so only the order is checked.
    double middle = spline.ControlPointFraction(2);
    EXPECT_GT(middle, spline.ControlPointFraction(1));
    EXPECT_LT(middle, spline.ControlPointFraction(3));
    // Out-of-range fractions clamp to the ends.
    ExpectNear(spline.EvaluatePosition(-0.5), {0, 0, 0}, 1e-6f);
    ExpectNear(spline.EvaluatePosition(7.0), {8, 2, 12}, 1e-6f);
}

TEST(Spline, ClosedCircleProjectsPointsToTheirAngle) {
    const int count = 8;
    Spline spline = Circle(count, 10.0f);
    // A cubic B-spline of a regular octagon is a near-circle of radius
    // (4 + 2 cos 45 deg) / 6 * 10 at its knots.
    const float knotRadius = float((4.0 + 2.0 * std::cos(PI / 4)) / 6.0 * 10.0);
    // knotRadius is about 9.02, less than the 10 of the control points: the curve runs inside them
    // and does not pass through them.
    ExpectNear(spline.EvaluatePosition(0.0), {knotRadius, 0, 0}, 1e-3f);
    ExpectNear(spline.EvaluatePosition(1.0), spline.EvaluatePosition(0.0), 1e-4f);
    for (int i = 0; i < count; ++i) EXPECT_NEAR(spline.ControlPointFraction(i), double(i) / count, 1e-3);

    for (double degrees : {0.0, 10.0, 97.0, 180.0, 271.5, 359.0}) {
        // One point outside the curve and one inside it. Both are also 1 unit above its plane, so
        // the projection has to work in three dimensions.
        for (float reach : {25.0f, 4.0f}) {
            SCOPED_TRACE(testing::Message() << degrees << " deg at " << reach);
            double angle = degrees * PI / 180.0;
            glm::vec3 point(float(reach * std::cos(angle)), 1.0f, float(reach * std::sin(angle)));
            engine::SplineProjection hit = spline.Project(point);
            double hitAngle = std::atan2(hit.position.z, hit.position.x);
            // atan2 gives about -1 degree where the test angle is 359; the remainder brings the
            // difference back to nearly 0 instead of 360 degrees.
            double error = std::remainder(hitAngle - angle, 2.0 * PI);
            // Within half a sample step (2.25 deg at this sample rate) of the radial line.
            EXPECT_NEAR(error, 0.0, 1.0 * PI / 180.0);
            // The fraction wraps in the same way, with a period of 1: a hit at 0.9999 is close to
            // an expected 0.
            EXPECT_NEAR(std::remainder(hit.fraction - degrees / 360.0, 1.0), 0.0, 1.0 / 360.0);
            EXPECT_GE(hit.fraction, 0.0);
            // On a closed spline the seam counts as 0, so a projection does not return 1.
            EXPECT_LT(hit.fraction, 1.0);
            ExpectNear(spline.EvaluatePosition(hit.fraction), hit.position, 1e-3f);
            EXPECT_NEAR(hit.distance, glm::length(point - hit.position), 1e-4f);
        }
    }
    // Travelling past the seam wraps around.
    double length = spline.Length();
    // 0.9 plus 0.2 of the length is 1.1, which wraps to 0.1. Going back 0.2 from 0.1 wraps to 0.9,
    // and a full lap ends where it began.
    EXPECT_NEAR(spline.Travel(0.9, 0.2 * length), 0.1, 1e-6);
    EXPECT_NEAR(spline.Travel(0.1, -0.2 * length), 0.9, 1e-6);
    EXPECT_NEAR(spline.Travel(0.25, length), 0.25, 1e-6);
}

TEST(Spline, TravelCoversTheWholeLengthAndStopsAtTheEnds) {
    for (bool uniform : {true, false}) {
        SCOPED_TRACE(uniform);
        Spline spline({{{0, 0, 0}}, {{4, 0, 3}}, {{0, 0, 8}}, {{-4, 0, 12}}, {{0, 1, 16}}, {{3, 0, 20}}});
        spline.SetUniformSampling(uniform);
        spline.SetSampleRate(20);
        const double length = spline.Length();
        const double step = 0.37;
        double fraction = 0.0;
        double walked = 0.0;
        glm::vec3 last = spline.EvaluatePosition(0.0);
        int steps = 0;
        // The step limit keeps the test from hanging if Travel stops advancing before the end.
        while (fraction < 1.0 && steps < 10000) {
            double next = spline.Travel(fraction, step);
            EXPECT_GT(next, fraction);
            // Each step covers 0.37 of distance except the last, which covers only what is left.
            EXPECT_NEAR(spline.FractionToDistance(next) - spline.FractionToDistance(fraction),
                        std::min(step, length - spline.FractionToDistance(fraction)), 1e-6);
            glm::vec3 position = spline.EvaluatePosition(next);
            walked += glm::length(position - last);
            last = position;
            fraction = next;
            ++steps;
        }
        // Exactly 1.0, not merely close to it, because the loop above relies on fraction < 1.0 to
        // end.
        EXPECT_EQ(fraction, 1.0);
        // The shortened last step counts as a whole one: a length of 10 would take 28 steps, since
        // 10 / 0.37 is about 27.03.
        EXPECT_EQ(steps, int(std::ceil(length / step)));
        // Chords of the walk lie on the baked polyline, so they add up to its length
        // (less only where a step cut a corner between samples).
        EXPECT_NEAR(walked, length, 0.01 * length);
        EXPECT_EQ(spline.Travel(1.0, 5.0), 1.0);  // the runner stands still at the end
        EXPECT_EQ(spline.Travel(1.0, -length), 0.0);
        EXPECT_EQ(spline.Travel(0.0, -1.0), 0.0);
    }
}

TEST(Spline, RebuildsAfterPointsChange) {
    Spline spline;
    spline.SetUniformSampling(true);
    // Setting the index just past the last point appends a point, here to an empty spline.
    spline.SetPoint(0, SplinePoint{});  // one default point, as a drawn stroke starts
    spline.Rebuild();
    EXPECT_FALSE(spline.IsDirty());
    EXPECT_EQ(spline.Length(), 0.0);

    const std::vector<glm::vec3> stroke = {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}};
    // Index 0 overwrites the default point and the other three append, which makes four points in
    // all.
    for (size_t i = 0; i < stroke.size(); ++i) spline.SetPoint(i, {stroke[i], {0, 0, 1}, 2.0f});
    EXPECT_TRUE(spline.IsDirty());
    EXPECT_EQ(spline.PointCount(), stroke.size());
    // Asking for the length rebuilds a dirty spline, so no call to Rebuild is needed after an
    // edit.
    double length = spline.Length();
    EXPECT_FALSE(spline.IsDirty());
    EXPECT_GT(length, 3.0);
    for (double f : {0.0, 0.3, 0.6, 1.0}) {
        engine::SplineSample sample = spline.Evaluate(f);
        ExpectNear(sample.up, {0, 0, 1}, 1e-5f);  // the normal, across a curve in its plane
        EXPECT_NEAR(glm::dot(sample.forward, sample.up), 0.0f, 1e-5f);
        ExpectNear(sample.rotation * glm::vec3(0, 1, 0), sample.up, 1e-5f);
        EXPECT_FLOAT_EQ(sample.size, 2.0f);
    }

    // Moves the end from x = 3 to x = 30. The longer length shows that the earlier baked samples
    // are not reused.
    spline.SetPoint(3, {{30, 1, 0}});
    EXPECT_GT(spline.Length(), length + 20.0);
    spline.SetClosed(true);
    ExpectNear(spline.EvaluatePosition(0.0), spline.EvaluatePosition(1.0), 1e-4f);
}

TEST(Spline, SmallSplinesStayDefined) {
    Spline empty;
    EXPECT_EQ(empty.Length(), 0.0);
    EXPECT_EQ(empty.Evaluate(0.5).position, glm::vec3(0.0f));
    // Without points there is no direction to derive, so forward falls back to +z and stays a unit
    // vector.
    EXPECT_EQ(empty.Evaluate(0.5).forward, glm::vec3(0, 0, 1));
    EXPECT_EQ(empty.Project({1, 2, 3}).fraction, 0.0);
    EXPECT_EQ(empty.Travel(0.0, 5.0), 0.0);

    Spline single({{{4, 5, 6}}});
    EXPECT_EQ(single.Evaluate(0.7).position, glm::vec3(4, 5, 6));
    EXPECT_EQ(single.Project({0, 0, 0}).position, glm::vec3(4, 5, 6));

    // Two points: a straight line, even when asked to close.
    Spline pair({{{0, 0, 0}}, {{0, 0, 4}}}, true);
    // A closed pair would run there and back, 8 units; a length of 4 shows that the request to
    // close is ignored.
    EXPECT_NEAR(pair.Length(), 4.0, 1e-6);
    ExpectNear(pair.EvaluatePosition(0.25), {0, 0, 1}, 1e-6f);

    // A repeated point does not leave a sample without a direction.
    Spline repeated({{{0, 0, 0}}, {{0, 0, 0}}, {{0, 0, 0}}, {{0, 0, 6}}});
    // The difference between equal points is zero, and normalizing it would give NaN. Unit length
    // on every sample proves that a usable direction was found instead.
    for (const auto& sample : repeated.Samples()) {
        EXPECT_NEAR(glm::length(sample.forward), 1.0f, 1e-5f);
        EXPECT_NEAR(glm::length(sample.up), 1.0f, 1e-5f);
    }
    EXPECT_THROW(repeated.SetSampleRate(0), std::invalid_argument);
}

} // namespace
