// The normalised quaternion blend: its ends, the short way round, and unit length between.
#include "engine/math.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine_test {
namespace {

using engine::Quat;

// q and -q are one rotation, so rotations are compared by the angle between them.
void ExpectSameRotation(const Quat& actual, const Quat& expected) {
    EXPECT_LT(engine::Angle(actual, expected), 0.1f);
}

TEST(NlerpTest, EndsAtItsInputsAndHoldsThemOutsideZeroToOne) {
    const Quat a = engine::Euler(10, 20, 30);
    const Quat b = engine::Euler(-40, 100, 5);
    ExpectSameRotation(engine::Nlerp(a, b, 0.0f), a);
    ExpectSameRotation(engine::Nlerp(a, b, 1.0f), b);
    ExpectSameRotation(engine::Nlerp(a, b, -1.0f), a);
    ExpectSameRotation(engine::Nlerp(a, b, 2.0f), b);
}

TEST(NlerpTest, TakesTheShortWayWhenTheTargetIsWrittenNegated) {
    const Quat a = engine::Identity();
    const Quat b = -engine::AngleAxis(90, engine::kUp);  // the same quarter turn, w < 0
    ASSERT_LT(glm::dot(a, b), 0.0f);
    const Quat half = engine::Nlerp(a, b, 0.5f);
    EXPECT_NEAR(engine::Angle(a, half), 45.0f, 0.1f);
    ExpectSameRotation(half, engine::AngleAxis(45, engine::kUp));
    // Same path as Slerp, and the midpoint is where both agree exactly.
    ExpectSameRotation(half, engine::Slerp(a, b, 0.5f));
}

TEST(NlerpTest, StaysUnitLengthAndTurnsSteadilyOneWay) {
    const Quat a = engine::Euler(0, 0, 0);
    const Quat b = engine::Euler(0, 170, 0);
    float previous = 0.0f;
    for (int i = 1; i <= 10; ++i) {
        const Quat q = engine::Nlerp(a, b, static_cast<float>(i) / 10.0f);
        EXPECT_NEAR(glm::length(q), 1.0f, 1e-6f) << "t = " << i / 10.0f;
        const float turned = engine::Angle(a, q);
        EXPECT_GT(turned, previous) << "t = " << i / 10.0f;
        previous = turned;
    }
}

}  // namespace
}  // namespace engine_test
