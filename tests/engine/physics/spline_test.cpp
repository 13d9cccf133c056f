// Catmull-Rom splines pass through their points at even parameter steps, clamp the parameter,
// and give the direction and length of travel.
#include "engine/deform/spline.h"

#include <gtest/gtest.h>

#include <cmath>

namespace physics_test {
namespace {

using engine::Spline;
using engine::Vec3;

void ExpectVec(const Vec3& actual, const Vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The second and third points lie 0.1 apart while the first gap is about 2.24, so the spacing is
// uneven and the choice of alpha matters to the curve's shape.
const std::vector<Vec3> kZigZag = {{0, 0, 0}, {1, 2, 0}, {1.1f, 2, 0}, {4, -1, 1}, {5, 0, 0}};

struct PassCase {
    const char* name;
    float alpha;
    bool closed;
};

void PrintTo(const PassCase& c, std::ostream* os) {
    *os << c.name;
}

class SplinePassTest : public ::testing::TestWithParam<PassCase> {};

TEST_P(SplinePassTest, PassesThroughEveryPoint) {
    Spline spline{kZigZag, GetParam().closed, GetParam().alpha};
    const int segments = spline.segmentCount();
    EXPECT_EQ(segments, GetParam().closed ? 5 : 4);
    for (int i = 0; i < static_cast<int>(kZigZag.size()); ++i)
        ExpectVec(spline.GetPoint(static_cast<float>(i) / segments), kZigZag[i]);
    if (GetParam().closed) ExpectVec(spline.GetPoint(1.0f), kZigZag.front());
    // Both ends are sampled, since the tangent must have unit length there too.
    for (int i = 0; i <= 100; ++i) {
        const Vec3 tangent = spline.GetTangent(i / 100.0f);
        EXPECT_NEAR(glm::length(tangent), 1.0f, 1e-4f) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(SplineKinds, SplinePassTest,
                         ::testing::Values(PassCase{"Uniform", 0.0f, false},
                                           PassCase{"Centripetal", 0.5f, false},
                                           PassCase{"Chordal", 1.0f, false},
                                           PassCase{"CentripetalLoop", 0.5f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SplineTest, ParameterIsClamped) {
    const Spline spline{kZigZag};
    ExpectVec(spline.GetPoint(-3.0f), kZigZag.front());
    // Ending on the last point also shows that a spline is open by default; a closed one would end
    // on the first.
    ExpectVec(spline.GetPoint(7.0f), kZigZag.back());
}

TEST(SplineTest, EvenPointsOnALineGiveTheLine) {
    const Spline spline{{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}};
    // Half of 3 segments is 1.5, the middle of the second segment, hence x = 1.5.
    ExpectVec(spline.GetPoint(0.5f), {1.5f, 0, 0});
    ExpectVec(spline.GetTangent(0.0f), {1, 0, 0});
    ExpectVec(spline.GetTangent(0.9f), {1, 0, 0});
    EXPECT_NEAR(spline.length(), 3.0f, 1e-4f);
}

TEST(SplineTest, LengthOfAClosedSquareLiesBetweenItsCircles) {
    const Spline square{{{1, 0, 0}, {0, 0, 1}, {-1, 0, 0}, {0, 0, -1}}, true};
    // The circle that touches the square's edges has radius sqrt(0.5), the distance from the
    // centre to an edge's middle, and a circumference of about 4.44. The chords add up to about
    // 5.66, and the upper bound is the unit circle with a tenth to spare, about 6.91.
    const float inscribed = 2.0f * 3.14159265f * std::sqrt(0.5f);
    EXPECT_GT(square.length(), 4.0f * std::sqrt(2.0f));  // longer than the chords
    EXPECT_LT(square.length(), 2.0f * 3.14159265f * 1.1f);
    EXPECT_GT(square.length(), inscribed);
}

TEST(SplineTest, FewPointsAndRepeatsStayFinite) {
    EXPECT_EQ(Spline{}.GetPoint(0.5f), Vec3(0.0f));
    const Spline single{{{1, 2, 3}}};
    EXPECT_EQ(single.GetPoint(0.5f), Vec3(1, 2, 3));
    EXPECT_EQ(single.GetTangent(0.5f), Vec3(0.0f));
    // Each end has two coincident points. A step that divides by the distance between neighbours
    // would turn these into NaN, which the finite checks would catch.
    const Spline repeats{{{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {1, 0, 0}}};
    for (int i = 0; i <= 10; ++i) {
        const Vec3 p = repeats.GetPoint(i / 10.0f);
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << i;
    }
    ExpectVec(repeats.GetPoint(1.0f), {1, 0, 0});
}

}  // namespace
}  // namespace physics_test
