/*
 * Exercises spline paths and the follower that moves an object along them, with shapes whose
 * lengths and points can be worked out by hand. The fixture owns an engine and a helper that
 * builds a path component from a knot list, a closed flag and an interpolation mode. Two tests
 * query the path directly for length, evaluation, travel and projection. The last hands a path to
 * a follower and lets engine frames move it, so its result depends on elapsed frame time as well
 * as geometry.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/runtime/Engine.h"
#include "platform/splines/SplineFollower.h"
#include "platform/splines/SplinePath.h"

using namespace platform;

namespace {

// The false flag marks the knot as having no tangent of its own; the overload below sets it even
// for a zero tangent, so an explicit zero differs from none.
SplineKnot K(Vector3 p) {
    return {p, false, {}};
}
SplineKnot K(Vector3 p, Vector3 tangent) {
    return {p, true, tangent};
}

class SplineTest : public ::testing::Test {
protected:
    SplinePath* Make(std::vector<SplineKnot> knots, bool closed = false,
                     SplineInterpolation interpolation = SplineInterpolation::CatmullRom) {
        auto* p = GameObject::Create("path")->AddComponent<SplinePath>();
        p->SetKnots(std::move(knots));
        p->closed = closed;
        p->interpolation = interpolation;
        return p;
    }
    Engine engine;
};

TEST_F(SplineTest, PercentsAreFractionsOfTheLengthOnAKnownCurve) {
    // Zero tangents make the parameter ease in and out along a straight line; percents must not.
    SplinePath* line = Make({K({0, 0, 0}, {0, 0, 0}), K({0, 0, 10}, {0, 0, 0})});
    EXPECT_NEAR(line->Length(), 10.0f, 1e-3f);
    EXPECT_NEAR(line->Length(0.25, 0.75), 5.0f, 1e-3f);
    // With zero tangents the raw Hermite parameter 0.25 would give z = 10·(3·0.0625 − 2·0.015625)
    // = 1.5625, so 2.5 shows that the percent was converted through arc length.
    EXPECT_NEAR(line->Evaluate(0.25).position.z, 2.5f, 0.01f);
    EXPECT_NEAR(line->EvaluateAtDistance(7.0f).position.z, 7.0f, 0.01f);
    EXPECT_EQ(line->Evaluate(0.5).forward, Vector3(0, 0, 1));

    // A circle of radius 5 from four knots with tangents: length near 2·π·5, points on the circle.
    const float k = 5.0f * 1.6568542f;  // Hermite tangent length for a quarter arc
    SplinePath* circle = Make(
        {K({5, 0, 0}, {0, 0, k}), K({0, 0, 5}, {-k, 0, 0}), K({-5, 0, 0}, {0, 0, -k}), K({0, 0, -5}, {k, 0, 0})}, true);
    EXPECT_NEAR(circle->Length(), 2.0f * 3.14159265f * 5.0f, 0.1f);
    for (double p = 0.0; p < 1.0; p += 0.1)
        EXPECT_NEAR(circle->EvaluatePosition(p).Magnitude(), 5.0f, 0.05f);
}

TEST_F(SplineTest, TravelClampsOnOpenPathsWrapsOnClosedOnesAndProjectionFindsTheNearestPoint) {
    SplinePath* open = Make({K({0, 0, 0}), K({10, 0, 0}), K({10, 0, 10})}, false, SplineInterpolation::Linear);
    SplinePath* loop =
        Make({K({0, 0, 0}), K({10, 0, 0}), K({10, 0, 10}), K({0, 0, 10})}, true, SplineInterpolation::Linear);
    EXPECT_NEAR(open->Length(), 20.0f, 1e-4f);
    EXPECT_NEAR(loop->Length(), 40.0f, 1e-4f);
    // 0.9 of 20 m is 18 m, and 5 m more passes the end, so the result stops at 1. Backward, 2 m −
    // 5 m stops at 0.
    EXPECT_DOUBLE_EQ(open->Travel(0.9, 5.0f), 1.0);
    EXPECT_DOUBLE_EQ(open->Travel(0.1, 5.0f, SplineDirection::Backward), 0.0);
    // On the 40 m loop, 36 + 8 = 44 m wraps to 4 m, which is 0.1; backward, 4 − 8 = −4 m wraps to
    // 36 m, which is 0.9.
    EXPECT_NEAR(loop->Travel(0.9, 8.0f), 0.1, 1e-6);
    EXPECT_NEAR(loop->Travel(0.1, 8.0f, SplineDirection::Backward), 0.9, 1e-6);

    // The nearest point lies on the second leg at (10, 0, 5): 10 m of the first leg plus 5 m makes
    // 15 of 20 m, or 0.75.
    SplineSample s = open->Project({12, 3, 5});
    EXPECT_NEAR(s.position.x, 10.0f, 1e-3f);
    EXPECT_NEAR(s.position.z, 5.0f, 1e-3f);
    EXPECT_NEAR(s.percent, 0.75, 1e-4);

    // Knots are in the path object's space: moving it moves the path.
    open->transform()->SetPosition({0, 2, 0});
    EXPECT_NEAR(open->Evaluate(0.5).position.y, 2.0f, 1e-5f);
}

TEST_F(SplineTest, AFollowerPingPongsAlongAnOpenPath) {
    SplinePath* path = Make({K({0, 0, 0}), K({0, 0, 4})}, false, SplineInterpolation::Linear);
    auto* block = GameObject::Create("block")->AddComponent<SplineFollower>();
    block->spline = path;
    block->speed = 2.0f;
    block->wrapMode = SplineWrapMode::PingPong;
    block->SetPercent(0.75);
    int ends = 0;
    block->onEndReached = [&] { ++ends; };
    engine.RunFrames(60);  // 2 m: 1 m to the end, then 1 m back
    // The block starts at 3 m and is back at 3 m after the second, so position alone could not
    // tell this from standing still; the end count and the direction prove the trip.
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(block->direction, SplineDirection::Backward);
    EXPECT_NEAR(block->transform()->Position().z, 3.0f, 0.05f);
    block->Pause();
    engine.RunFrames(30);
    // Unpaused, these 30 frames would have carried it another metre back, to z = 2.
    EXPECT_NEAR(block->transform()->Position().z, 3.0f, 0.05f);
}

}  // namespace
