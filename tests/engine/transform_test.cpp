// Transforms: Euler angles applied Z, then X, then Y (left-handed, Y up), parenting with and
// without keeping the world pose, and the helpers that turn and aim an object.
#include "engine/transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine_fixture.h"

namespace engine_test {
namespace {

using engine::GameObject;
using engine::Quat;
using engine::Transform;
using engine::Vec3;

// An absolute tolerance, suited to the small coordinates used here; angles in degrees need a
// looser one.
constexpr float kTolerance = 1e-4f;

void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance = kTolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Two quaternions are the same rotation when they move the axes alike (q and -q included).
void ExpectSameRotation(const Quat& actual, const Quat& expected) {
    ExpectNear(actual * engine::kRight, expected * engine::kRight);
    ExpectNear(actual * engine::kUp, expected * engine::kUp);
    ExpectNear(actual * engine::kForward, expected * engine::kForward);
}

// Rotations about one axis, written out from their matrices rather than through the engine.
Vec3 AboutX(float degrees, const Vec3& v) {
    const float a = degrees * static_cast<float>(M_PI) / 180.0f;
    // A positive turn takes forward towards down: 90 degrees on (0, 0, 1) gives y = -sin 90 = -1,
    // so (0, -1, 0).
    return {v.x, std::cos(a) * v.y - std::sin(a) * v.z, std::sin(a) * v.y + std::cos(a) * v.z};
}
Vec3 AboutY(float degrees, const Vec3& v) {
    const float a = degrees * static_cast<float>(M_PI) / 180.0f;
    // At 90 degrees forward (0, 0, 1) becomes right (1, 0, 0), and right becomes (0, 0, -1).
    return {std::cos(a) * v.x + std::sin(a) * v.z, v.y, -std::sin(a) * v.x + std::cos(a) * v.z};
}
Vec3 AboutZ(float degrees, const Vec3& v) {
    const float a = degrees * static_cast<float>(M_PI) / 180.0f;
    // At 90 degrees right (1, 0, 0) becomes up (0, 1, 0).
    return {std::cos(a) * v.x - std::sin(a) * v.y, std::sin(a) * v.x + std::cos(a) * v.y, v.z};
}

struct EulerCase {
    Vec3 degrees;
    Vec3 vector;
    Vec3 expected;  // the vector turned about Z, then X, then Y
};

void PrintTo(const Vec3& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of
// EulerCase; without it a failing case would print as raw bytes.
void PrintTo(const EulerCase& c, std::ostream* os) {
    PrintTo(c.degrees, os);
    *os << " on ";
    PrintTo(c.vector, os);
}

class EulerOrderTest : public ::testing::TestWithParam<EulerCase> {};

// Take {90, 90, 0} on forward: Z does nothing, X turns forward to down, and Y leaves down alone,
// giving -up. With Y first, forward would become right and X would then leave it there, so a
// swapped order fails.
TEST_P(EulerOrderTest, TurnsAboutZThenXThenY) {
    const EulerCase& c = GetParam();
    ExpectNear(engine::Euler(c.degrees) * c.vector, c.expected);
}

// Each pair of axes below gives a different answer in any other order.
INSTANTIATE_TEST_SUITE_P(
    KnownTurns, EulerOrderTest,
    ::testing::Values(
        EulerCase{{0, 90, 0}, engine::kForward, engine::kRight},
        EulerCase{{90, 0, 0}, engine::kForward, -engine::kUp},
        EulerCase{{0, 0, 90}, engine::kRight, engine::kUp},
        EulerCase{{90, 90, 0}, engine::kForward, -engine::kUp},
        EulerCase{{0, 90, 90}, engine::kRight, engine::kUp},
        EulerCase{{90, 0, 90}, engine::kRight, engine::kForward},
        EulerCase{{-4.161f, -30.42f, 90.134f},
                  Vec3{0.3f, -1.2f, 2.5f},
                  AboutY(-30.42f, AboutX(-4.161f, AboutZ(90.134f, Vec3{0.3f, -1.2f, 2.5f})))}));

// Wrapping the Vec3 gives the parameter a type of this namespace, where GoogleTest can find its
// PrintTo.
struct Pose {
    Vec3 degrees;
};

void PrintTo(const Pose& p, std::ostream* os) {
    PrintTo(p.degrees, os);
}

class EulerRoundTripTest : public ::testing::TestWithParam<Pose> {};

// The angles themselves may differ from the input, so the rotations are compared. {180, 0, 0} is
// the same turn as {0, 180, 180}, and with X at 90 or -90 the Y and Z turns share one axis, so
// many triples describe one pose.
TEST_P(EulerRoundTripTest, EulerAnglesGivesBackTheSameRotation) {
    const Quat q = engine::Euler(GetParam().degrees);
    const Vec3 angles = engine::EulerAngles(q);
    for (int i = 0; i < 3; ++i) {
        // The range is half open: a small negative angle that wraps to exactly 360 fails.
        EXPECT_GE(angles[i], 0.0f);
        EXPECT_LT(angles[i], 360.0f);
    }
    ExpectSameRotation(engine::Euler(angles), q);
}

// X at 90 and -90 hits the case where Y and Z cannot be told apart, and 89.9 comes close to it,
// where rounding errors grow.
INSTANTIATE_TEST_SUITE_P(Poses, EulerRoundTripTest,
                         ::testing::Values(Pose{{-4.161f, -30.42f, 90.134f}}, Pose{{0, 0, 0}},
                                           Pose{{45, 135, 270}}, Pose{{180, 0, 0}},
                                           Pose{{90, 30, 20}}, Pose{{-90, 10, 20}},
                                           Pose{{89.9f, 30, 20}}, Pose{{-60, -170, 359}}));

TEST(EulerAngles, KnownPoseReadsBackInZeroTo360) {
    ExpectNear(engine::EulerAngles(engine::Euler(-4.161f, -30.42f, 90.134f)),
               Vec3{355.839f, 329.58f, 90.134f}, 1e-3f);
}

// The three vectors are the world directions of the object's own axes after the turn.
struct BasisCase {
    Vec3 degrees;
    Vec3 right, up, forward;
};

void PrintTo(const BasisCase& c, std::ostream* os) {
    PrintTo(c.degrees, os);
}

// EngineTest already brings in the GoogleTest base class, so the parameter comes through
// WithParamInterface; TestWithParam would add that base a second time.
class BasisTest : public EngineTest, public ::testing::WithParamInterface<BasisCase> {};

TEST_P(BasisTest, RightUpForwardFollowTheRotation) {
    const BasisCase& c = GetParam();
    Transform& t = GameObject::Create()->transform();
    t.setEulerAngles(c.degrees);
    ExpectNear(t.right(), c.right);
    ExpectNear(t.up(), c.up);
    ExpectNear(t.forward(), c.forward);
}

// The -90 turn about X pins down the sign: up goes to (0, 0, -1) and forward to (0, 1, 0), so a
// negative X angle aims upwards.
INSTANTIATE_TEST_SUITE_P(Turns, BasisTest,
                         ::testing::Values(BasisCase{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
                                           BasisCase{{0, 90, 0}, {0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
                                           BasisCase{{-90, 0, 0}, {1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
                                           BasisCase{
                                               {0, 0, 90}, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1}}));

// A parent posed away from the origin, turned and scaled, and a loose object.
class ParentingTest : public EngineTest {
  protected:
    void SetUp() override {
        parent = &GameObject::Create("parent")->transform();
        parent->setPosition({1, 2, 3});
        parent->setEulerAngles({0, 90, 0});
        // An equal scale on all axes keeps a turned child free of shear, so its world scale is the
        // plain product of the two scales.
        parent->setLocalScale({2, 2, 2});
        child = &GameObject::Create("child")->transform();
        child->setPosition({4, 5, 6});
        child->setEulerAngles({10, 20, 30});
        child->setLocalScale({3, 3, 3});
    }
    Transform* parent = nullptr;
    Transform* child = nullptr;
};

TEST_F(ParentingTest, KeepingTheWorldPoseMovesTheLocalOne) {
    // Read before parenting, as the reference the world rotation must still match afterwards.
    const Quat worldRotation = child->rotation();
    child->SetParent(parent, true);

    EXPECT_EQ(child->parent(), parent);
    ExpectNear(child->position(), {4, 5, 6});
    ExpectSameRotation(child->rotation(), worldRotation);
    // The parent's 2 multiplies the child's scale, so the local scale has to drop from 3 to 1.5
    // for this to hold.
    ExpectNear(child->lossyScale(), {3, 3, 3});
    // (3, 3, 3) from the parent, turned back by -90 about Y and halved.
    ExpectNear(child->localPosition(), {-1.5f, 1.5f, 1.5f});
}

TEST_F(ParentingTest, KeepingTheLocalPoseMovesTheWorldOne) {
    child->SetParent(parent, false);

    ExpectNear(child->localPosition(), {4, 5, 6});
    ExpectNear(child->position(), parent->TransformPoint({4, 5, 6}));
    // The same point worked out without the engine, so an error shared by position() and
    // TransformPoint() would still show. (4, 5, 6) doubles to (8, 10, 12), turns to (12, 10, -8)
    // and lands at (13, 12, -5).
    ExpectNear(child->position(), Vec3{1, 2, 3} + AboutY(90, Vec3{8, 10, 12}));
    ExpectNear(child->lossyScale(), {6, 6, 6});
}

TEST_F(ParentingTest, UnparentingKeepsTheWorldPose) {
    child->SetParent(parent, false);
    // Taken while still parented, so it includes the parent's turn, scale and offset; unparenting
    // has to fold all three into the child's local pose.
    const Vec3 world = child->position();
    child->SetParent(nullptr, true);
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_EQ(parent->childCount(), 0);
    ExpectNear(child->position(), world);
}

TEST_F(ParentingTest, PointsRoundTripThroughTheParentChain) {
    child->SetParent(parent, false);
    const Vec3 p{0.5f, -2.0f, 7.0f};
    // The point passes through the child's scale of 3 and the parent's 2, with a turn at both
    // levels, so the inverse has to undo the steps in the opposite order.
    ExpectNear(child->InverseTransformPoint(child->TransformPoint(p)), p);
}

TEST_F(ParentingTest, CyclesAndSelfParentingAreRefused) {
    Transform* grandchild = &GameObject::Create("grandchild")->transform();
    child->SetParent(parent);
    grandchild->SetParent(child);

    // Accepting this would close a loop from parent through child and grandchild back to parent,
    // and a walk up the chain would not end.
    parent->SetParent(grandchild);
    child->SetParent(child);

    EXPECT_EQ(parent->parent(), nullptr);
    EXPECT_EQ(child->parent(), parent);
    EXPECT_EQ(grandchild->parent(), child);
    // Still one child: the refused calls neither dropped the existing link nor added a second.
    EXPECT_EQ(parent->childCount(), 1);
}

using TransformTest = EngineTest;

// The object sits (1, 0, 0) from the pivot. A quarter turn about up makes that offset (0, 0, -1),
// and adding the pivot gives (1, 0, -1). The object's own rotation turns by the same amount, so
// forward ends up as right.
TEST_F(TransformTest, RotateAroundMovesAndTurns) {
    Transform& t = GameObject::Create()->transform();
    t.setPosition({2, 0, 0});
    t.RotateAround({1, 0, 0}, engine::kUp, 90);
    ExpectNear(t.position(), {1, 0, -1});
    ExpectNear(t.forward(), engine::kRight);
}

struct LookCase {
    Vec3 from, target;
};

void PrintTo(const LookCase& c, std::ostream* os) {
    PrintTo(c.from, os);
    *os << " to ";
    PrintTo(c.target, os);
}

class LookAtTest : public EngineTest, public ::testing::WithParamInterface<LookCase> {};

TEST_P(LookAtTest, ForwardPointsAtTheTargetAndTheBasisStaysUpright) {
    const LookCase& c = GetParam();
    Transform* holder = &GameObject::Create("holder")->transform();
    holder->setEulerAngles({0, 40, 15});  // aiming works in world space under a turned parent
    Transform* t = &GameObject::Create("eye", holder)->transform();
    // Set after parenting and in world space, so the eye stands at c.from whatever the holder's
    // turn.
    t->setPosition(c.from);

    t->LookAt(c.target);

    ExpectNear(t->forward(), glm::normalize(c.target - c.from));
    EXPECT_NEAR(glm::dot(t->right(), t->up()), 0.0f, kTolerance);
    ExpectNear(glm::cross(t->right(), t->up()), t->forward());  // turned, never mirrored
    // A level right vector means no roll. Looking straight up or down, any roll keeps right level
    // or leaves up undefined as a guide, so those two cases check just the aim and the handedness.
    if (std::abs(t->forward().y) < 0.99f) {
        EXPECT_NEAR(t->right().y, 0.0f, kTolerance);
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, LookAtTest,
                         ::testing::Values(LookCase{{0, 0, 0}, {0, 0, 5}},
                                           LookCase{{0, 0, 0}, {3, 0, 0}},
                                           LookCase{{1, 1, 1}, {-2, 4, 0}},
                                           LookCase{{0, 0, 0}, {0, 10, 0}},
                                           LookCase{{0, 0, 0}, {0, -10, 0}}));

// Without a space argument the step is taken along the object's own axes: (0, 0, 2) turned 90
// about Y is (2, 0, 0). The second step names world space and adds to z; along the object's axes
// it would have ended at (4, 0, 0).
TEST_F(TransformTest, TranslateInSelfSpaceFollowsTheRotation) {
    Transform& t = GameObject::Create()->transform();
    t.setEulerAngles({0, 90, 0});
    t.Translate({0, 0, 2});
    ExpectNear(t.position(), {2, 0, 0});
    t.Translate({0, 0, 2}, engine::Space::World);
    ExpectNear(t.position(), {2, 0, 2});
}

}  // namespace
}  // namespace engine_test
