// Rigid bodies: gravity, the kinematic switch, forces and impulses, drag, moves by game code and
// by MovePosition, collision enter, and the per-axis locks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ostream>

#include "physics_fixture.h"

namespace physics_test {
namespace {

using engine::ForceMode;
using engine::GameObject;
using engine::Rigidbody;

// Sits in an unnamed namespace, as do the functions of the same name in the other test files, so
// the definitions do not clash when linked together.
void ExpectVec(const Vec3& actual, const Vec3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A sphere of radius 0.5 with a Rigidbody on the same object. It returns the body; the object is
// reached through gameObject().
Rigidbody* MakeBall(const std::string& name, Vec3 position, bool gravity = true) {
    auto* ball = MakeSphere(name, position);
    auto* body = ball->AddComponent<Rigidbody>();
    body->setUseGravity(gravity);
    return body;
}

using PhysicsRigidbodyTest = PhysicsTest;

// Bullet integrates velocity first, then position: after n steps of dt, v = g n dt and the drop
// is g dt^2 n (n + 1) / 2.
float DropAfter(int steps, float g = 9.81f) {
    // For 50 steps this gives 9.81 * 0.0004 * 50 * 51 / 2 = 5.003, against 4.905 for a continuous
    // fall, so the textbook formula would miss the tests' tolerance. The product is already a
    // float when steps enters it, so no integer division occurs.
    return g * kStep * kStep * steps * (steps + 1) / 2;
}

// One second of free fall: the speed equals g, and the height is 10 - 5.003. A falling ball with
// nothing to touch must not turn either.
TEST_F(PhysicsRigidbodyTest, FallsUnderGravity) {
    Rigidbody* body = MakeBall("ball", {0, 10, 0});
    Step(50);
    EXPECT_NEAR(body->velocity().y, -9.81f, 1e-3f);
    ExpectVec(body->transform().position(), {0, 10 - DropAfter(50), 0});
    EXPECT_LT(engine::Angle(body->transform().rotation(), engine::Identity()), 1e-3f);
}

struct GravityCase {
    const char* name;
    bool useGravity;
    Vec3 gravity;
    Vec3 velocityAfterOneSecond;
};

void PrintTo(const GravityCase& c, std::ostream* os) {
    *os << c.name;
}

class PhysicsGravityTest : public PhysicsTest, public ::testing::WithParamInterface<GravityCase> {};

TEST_P(PhysicsGravityTest, AcceleratesAsSet) {
    const GravityCase& c = GetParam();
    // The fixture has already built the physics system by now, so the steps below must pick up a
    // value set after start-up.
    engine::Physics::gravity = c.gravity;
    Rigidbody* body = MakeBall("ball", {0, 0, 0}, c.useGravity);
    Step(50);
    ExpectVec(body->velocity(), c.velocityAfterOneSecond);
}

// "Off" leaves the world's gravity on and excludes the one body, while "NoneInTheWorld" does the
// reverse. "Sideways" shows that the direction is used as well as the strength.
INSTANTIATE_TEST_SUITE_P(PhysicsGravity, PhysicsGravityTest,
                         ::testing::Values(GravityCase{"Off", false, {0, -9.81f, 0}, {0, 0, 0}},
                                           GravityCase{"Sideways", true, {2, 0, 0}, {2, 0, 0}},
                                           GravityCase{
                                               "NoneInTheWorld", true, {0, 0, 0}, {0, 0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

// By the switch the ball falls at 9.81 * 0.5 = 4.905. That speed must be dropped and not stored,
// as the second fall is measured from rest.
TEST_F(PhysicsRigidbodyTest, KinematicSwitchFreezesAndReleases) {
    Rigidbody* body = MakeBall("ball", {0, 10, 0});
    Step(25);
    body->setIsKinematic(true);
    // Read right after the switch with no step between, so even the first kinematic step may not
    // move the ball.
    const Vec3 frozen = body->transform().position();
    Step(25);
    ExpectVec(body->transform().position(), frozen, 1e-6f);
    ExpectVec(body->velocity(), Vec3(0.0f), 1e-6f);
    body->setIsKinematic(false);
    Step(10);
    EXPECT_NEAR(body->velocity().y, -9.81f * 10 * kStep, 1e-3f);  // from rest again
    // Ten steps from rest drop the ball 9.81 * 0.0004 * 55 = 0.216 below where it was held.
    EXPECT_NEAR(body->transform().position().y, frozen.y - DropAfter(10), 1e-3f);
}

// Thirty moves of 0.1 take the pusher from x = -2 to 1. Two balls of radius 0.5 touch when their
// centres are 1 apart, so the free ball has to end near x = 2 or beyond; 1.5 leaves room for some
// overlap.
TEST_F(PhysicsRigidbodyTest, KinematicFollowsItsTransformAndPushes) {
    Rigidbody* pusher = MakeBall("pusher", {-2, 0, 0}, false);
    pusher->setIsKinematic(true);
    Rigidbody* ball = MakeBall("ball", {0, 0, 0}, false);
    for (int i = 0; i < 30; ++i) {
        // One small move per step lets contact build up gradually. A single jump of 3 would carry
        // the pusher past the ball's starting place.
        pusher->transform().Translate({0.1f, 0, 0});
        Step();
    }
    EXPECT_NEAR(pusher->transform().position().x, 1.0f, 1e-4f);
    EXPECT_GT(ball->transform().position().x, 1.5f);  // shoved ahead of it
}

// Impulses of (0, 0, 1) on a resting unit-mass ball: through the centre it only moves; off to
// the side it also spins, about the axis that r x J gives.
struct ImpulseCase {
    const char* name;
    Vec3 offset;    // where it acts, from the centre
    Vec3 spinAxis;  // zero: no spin
};

void PrintTo(const ImpulseCase& c, std::ostream* os) {
    *os << c.name;
}

class PhysicsImpulseTest : public PhysicsTest, public ::testing::WithParamInterface<ImpulseCase> {};

TEST_P(PhysicsImpulseTest, SpinsOnlyOffCentre) {
    const ImpulseCase& c = GetParam();
    Rigidbody* body = MakeBall("ball", {0, 0, 0}, false);
    Step();
    // The point of attack is in world space, hence the body's position plus the offset.
    body->AddForceAtPosition({0, 0, 1}, body->transform().position() + c.offset,
                             ForceMode::Impulse);
    EXPECT_EQ(body->velocity(), Vec3(0.0f)) << "acts in the next step";
    Step();
    // With unit mass an impulse of 1 gives a speed of 1, wherever on the ball it acts.
    ExpectVec(body->velocity(), {0, 0, 1});
    const Vec3 spin = body->angularVelocity();
    // The case without spin is handled apart because a zero vector cannot be normalized.
    if (glm::length(c.spinAxis) == 0.0f) {
        EXPECT_LT(glm::length(spin), 1e-5f);
    } else {
        // A solid ball of mass 1 and radius 0.5 has an inertia of 0.4 * 0.25 = 0.1, so an angular
        // impulse of 0.5 would give a spin of about 5. The bound only has to rule out a token
        // turn; the axis is checked next.
        EXPECT_GT(glm::length(spin), 1.0f);
        ExpectVec(glm::normalize(spin), c.spinAxis);
    }
}

// The axes follow from r x J: (0.5, 0, 0) x (0, 0, 1) = (0, -0.5, 0), and (0, 0.5, 0) x (0, 0, 1)
// = (0.5, 0, 0).
INSTANTIATE_TEST_SUITE_P(PhysicsImpulse, PhysicsImpulseTest,
                         ::testing::Values(ImpulseCase{"Centre", {0, 0, 0}, {0, 0, 0}},
                                           ImpulseCase{"RightSide", {0.5f, 0, 0}, {0, -1, 0}},
                                           ImpulseCase{"Top", {0, 0.5f, 0}, {1, 0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ForceCase {
    const char* name;
    ForceMode mode;
    float mass;
    float velocityAfterOneSecond;  // along X, for a push of (1, 0, 0) every step
};

void PrintTo(const ForceCase& c, std::ostream* os) {
    *os << c.name;
}

class PhysicsForceTest : public PhysicsTest, public ::testing::WithParamInterface<ForceCase> {};

// The push is given again before every step, as each one counts for a single step. The mass of 2
// in the table separates the modes that divide by it from those that do not.
TEST_P(PhysicsForceTest, PushesPerMode) {
    const ForceCase& c = GetParam();
    Rigidbody* body = MakeBall("ball", {0, 0, 0}, false);
    body->setMass(c.mass);
    for (int i = 0; i < 50; ++i) {
        body->AddForce({1, 0, 0}, c.mode);
        Step();
    }
    EXPECT_NEAR(body->velocity().x, c.velocityAfterOneSecond, 1e-3f);
}

// Over 50 steps of 0.02 s, Force gives 1 / 2 * 1 s = 0.5 and Acceleration, ignoring mass, gives 1.
// Impulse adds 1 / 2 per step for 25, and VelocityChange adds 1 per step for 50.
INSTANTIATE_TEST_SUITE_P(
    PhysicsForce, PhysicsForceTest,
    ::testing::Values(ForceCase{"Force", ForceMode::Force, 2.0f, 0.5f},
                      ForceCase{"Acceleration", ForceMode::Acceleration, 2.0f, 1.0f},
                      ForceCase{"Impulse", ForceMode::Impulse, 2.0f, 25.0f},
                      ForceCase{"VelocityChange", ForceMode::VelocityChange, 2.0f, 50.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// Each step multiplies the speed by 1 - drag * dt = 0.98, so 10 falls to about 3.64. Exponential
// decay would leave 3.68, which the tolerance is tight enough to tell apart.
TEST_F(PhysicsRigidbodyTest, DragTakesItsShareEachStep) {
    Rigidbody* body = MakeBall("ball", {0, 0, 0}, false);
    body->setDrag(1.0f);
    body->setVelocity({10, 0, 0});
    Step(50);
    EXPECT_NEAR(body->velocity().x, 10.0f * std::pow(1.0f - kStep, 50.0f), 1e-2f);
}

TEST_F(PhysicsRigidbodyTest, GameCodeMovesADynamicBody) {
    Rigidbody* body = MakeBall("ball", {0, 0, 0}, false);
    body->setVelocity({1, 0, 0});
    Step(10);
    // Discards the 0.2 travelled so far by setting x back to 0. The final 0.2 therefore comes from
    // the ten steps after the jump and proves that the velocity survived it.
    body->transform().setPosition({0, 5, 0});
    Step(10);
    ExpectVec(body->transform().position(), {0.2f, 5, 0});  // jumped, kept its velocity
}

TEST_F(PhysicsRigidbodyTest, MovePositionArrivesInTheNextStep) {
    Rigidbody* body = MakeBall("ball", {0, 0, 0}, false);
    body->MovePosition({3, 0, 0});
    body->MoveRotation(engine::Euler(0, 90, 0));
    // The move is only requested so far: the transform must still read exactly the old position
    // until a step has run.
    EXPECT_EQ(body->transform().position(), Vec3(0.0f));
    Step();
    ExpectVec(body->transform().position(), {3, 0, 0});
    EXPECT_LT(engine::Angle(body->transform().rotation(), engine::Euler(0, 90, 0)), 0.1f);
}

// The arm has a collider but no Rigidbody of its own, so it is carried by its parent's body. Both
// its transform and its collider's bounds must arrive, as queries and contacts depend on the
// second.
TEST_F(PhysicsRigidbodyTest, ChildCollidersMoveWithTheirBody) {
    Rigidbody* body = MakeBall("ball", {0, 0, 0}, false);
    auto* arm = MakeBox("arm", {2, 0, 0});
    arm->transform().SetParent(&body->transform());
    body->setVelocity({0, 1, 0});
    Step(50);
    ExpectVec(arm->transform().position(), {2, 1, 0});
    ExpectVec(arm->GetComponent<engine::Collider>()->bounds().center, {2, 1, 0});
}

// Disabling the Rigidbody stops its motion but leaves its collider in the world, so the ray cast
// from 3 units in front still finds it.
TEST_F(PhysicsRigidbodyTest, DisabledBodyStopsMoving) {
    Rigidbody* body = MakeBall("ball", {0, 0, 0}, false);
    body->setVelocity({1, 0, 0});
    Step(5);
    body->setEnabled(false);
    const Vec3 stopped = body->transform().position();
    Step(5);
    EXPECT_EQ(body->transform().position(), stopped);
    EXPECT_TRUE(engine::Physics::Raycast({stopped - Vec3(0, 0, 3), {0, 0, 1}}));
}

class PhysicsCollisionTest : public PhysicsTest {
  protected:
    // Runs after the base constructor, so the engine is already up. A centre at -0.5 and a
    // thickness of 1 put the top face at y = 0, where a ball of radius 0.5 rests at y = 0.5.
    PhysicsCollisionTest() {
        ground = MakeBox("ground", {0, -0.5f, 0}, {10, 1, 10});
        groundLog = Listen(ground);
    }
    GameObject* ground = nullptr;
    ContactLog* groundLog = nullptr;
};

// The ball falls 2 m in about 0.64 s, or some 32 steps. The remaining steps of the 150 leave it
// lying there, when a contact that lasts must not be reported as a new enter.
TEST_F(PhysicsCollisionTest, EnterComesOnceAndTellsBothSides) {
    Rigidbody* ball = MakeBall("ball", {0, 2.5f, 0});
    ContactLog* ballLog = Listen(&ball->gameObject());
    Step(150);
    EXPECT_EQ(ballLog->collisions, 1);
    EXPECT_EQ(groundLog->collisions, 1);
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.02f);  // resting on the top face
    const engine::Collision& hit = ballLog->lastCollision;
    EXPECT_EQ(hit.collider.get(), ground->GetComponent<engine::Collider>());
    // The ground has a collider only, so the ball's report carries no body.
    EXPECT_FALSE(hit.rigidbody);
    ASSERT_EQ(hit.contactCount(), 1);
    // The normal points towards the object that hears the call: up for the ball and, below, down
    // for the ground.
    ExpectVec(hit.GetContact(0).normal, {0, 1, 0}, 1e-2f);
    EXPECT_NEAR(hit.GetContact(0).point.y, 0.0f, 0.05f);
    // It met the ground at about sqrt(2 g h) for the 2 m it fell.
    EXPECT_NEAR(hit.relativeVelocity.y, std::sqrt(2 * 9.81f * 2.0f), 0.3f);
    ExpectVec(groundLog->lastCollision.GetContact(0).normal, {0, -1, 0}, 1e-2f);
    // Each side is told about the other one, so the ground's report does name the ball's body.
    EXPECT_EQ(groundLog->lastCollision.rigidbody.get(), ball);
}

// The first fall is only 0.1 m and is over well within 20 steps. Lifting the ball ends that
// contact, and the second fall of 2.5 m takes about 36 of the 60 steps.
TEST_F(PhysicsCollisionTest, BouncingOffAndBackIsASecondEnter) {
    Rigidbody* ball = MakeBall("ball", {0, 0.6f, 0});
    ContactLog* ballLog = Listen(&ball->gameObject());
    Step(20);
    ball->transform().setPosition({0, 3, 0});
    Step(60);
    EXPECT_EQ(ballLog->collisions, 2);
}

// Sixty steps of free fall take the ball from 2 to about -5.2, well under the ground's lower face
// at -1. The ground hears one enter as a trigger and no collision.
TEST_F(PhysicsCollisionTest, TriggersDoNotStopBodies) {
    ground->GetComponent<engine::Collider>()->setIsTrigger(true);
    Rigidbody* ball = MakeBall("ball", {0, 2, 0});
    Step(60);
    EXPECT_LT(ball->transform().position().y, -2.0f);
    EXPECT_EQ(groundLog->enters, 1);
    EXPECT_EQ(groundLog->collisions, 0);
}

// The ground stays on layer 0 and the ball moves to 5, so ignoring that pair must let the ball
// pass with no collision reported. Both colliders exist before the rule is set.
TEST_F(PhysicsCollisionTest, IgnoredLayersFallThrough) {
    Rigidbody* ball = MakeBall("ball", {0, 2, 0});
    ball->gameObject().setLayer(5);
    engine::Physics::IgnoreLayerCollision(0, 5);
    Step(60);
    EXPECT_LT(ball->transform().position().y, -2.0f);
    EXPECT_EQ(groundLog->collisions, 0);
}

// ---- per-axis locks ---------------------------------------------------------------------------

constexpr std::uint32_t kOnAThread =
    engine::FreezePositionX | engine::FreezePositionZ | engine::FreezeRotation;

// A ramp that would roll a free ball away down its slope.
GameObject* MakeRamp() {
    // Tilted about Z, so the slope runs along X and the ramp's surface has the same height for
    // every z.
    GameObject* ramp = MakeBox("ramp", {0, 0, 0}, {10, 1, 10});
    ramp->transform().setRotation(engine::Euler(0, 0, 30));
    return ramp;
}

// With X, Z and all rotation locked, only Y is left free. The slope pushes the beads sideways, and
// the locks have to absorb that without stopping the drop.
TEST_F(PhysicsRigidbodyTest, BeadsOnAThreadDropStraightDownAndStack) {
    MakeRamp();
    Rigidbody* lower = MakeBall("lower", {0, 3, 0});
    // Set 0.3 to the side, so the upper bead meets the lower one off-centre and each tries to push
    // the other along X.
    Rigidbody* upper = MakeBall("upper", {0.3f, 5, 0});
    lower->setConstraints(kOnAThread);
    upper->setConstraints(kOnAThread);
    // The control: the same ramp with no locks, 3 units along Z from the beads so that it does not
    // touch them.
    Rigidbody* loose = MakeBall("loose", {0, 3, 3});
    EXPECT_EQ(loose->constraints(), engine::None);
    Step(150);
    for (Rigidbody* bead : {lower, upper}) {
        // Compared exactly, not within a tolerance: a locked axis may not drift at all, even under
        // steady contact.
        EXPECT_EQ(bead->transform().position().z, 0.0f) << bead->gameObject().name;
        EXPECT_LT(engine::Angle(bead->transform().rotation(), engine::Identity()), 1e-3f)
            << bead->gameObject().name;
        EXPECT_LT(glm::length(bead->velocity()), 0.05f) << bead->gameObject().name;
    }
    EXPECT_EQ(lower->transform().position().x, 0.0f);
    EXPECT_EQ(upper->transform().position().x, 0.3f);
    // Resting on the slope where it crosses the thread, and the upper bead on the lower one.
    const float onRamp = (0.5f + 0.5f) / std::cos(glm::radians(30.0f));
    // The lower bead's centre is half the ramp's thickness plus its radius, 1 in all, from the
    // ramp's middle plane. Measured straight up on a 30 degree slope, that is 1 / cos 30 = 1.155.
    EXPECT_NEAR(lower->transform().position().y, onRamp, 0.03f);
    // The touching centres are 1 apart and 0.3 of that is sideways, so the height between them is
    // sqrt(1 - 0.09) = 0.954.
    EXPECT_NEAR(upper->transform().position().y - lower->transform().position().y,
                std::sqrt(1.0f - 0.3f * 0.3f), 0.03f);
    EXPECT_GT(std::abs(loose->transform().position().x), 2.0f) << "a free ball rolls away";
}

// A unit impulse along Z at the right side of a ball would move it and spin it about -Y.
struct LockCase {
    const char* name;
    std::uint32_t constraints;
    // Whether the locks leave the Y axis free, the one this impulse turns the ball about.
    bool spins;
};

class PhysicsLockTest : public PhysicsTest, public ::testing::WithParamInterface<LockCase> {};

void PrintTo(const LockCase& c, std::ostream* out) {
    *out << c.name;
}

// Gravity stays on, so the position lock has to hold against a steady pull as well as the impulse.
TEST_P(PhysicsLockTest, PinnedBallTurnsOnlyAboutFreeAxes) {
    const LockCase& c = GetParam();
    Rigidbody* body = MakeBall("ball", {0, 0, 0});
    body->setConstraints(c.constraints);
    Step();
    // The world point (0.5, 0, 0) is the ball's right side only because the lock has kept its
    // centre at the origin through the first step.
    body->AddForceAtPosition({0, 0, 1}, {0.5f, 0, 0}, ForceMode::Impulse);
    Step();
    ExpectVec(body->velocity(), Vec3(0.0f), 1e-6f);
    if (c.spins) {
        EXPECT_GT(glm::length(body->angularVelocity()), 1.0f);
        ExpectVec(glm::normalize(body->angularVelocity()), {0, -1, 0});
    } else {
        EXPECT_LT(glm::length(body->angularVelocity()), 1e-6f);
    }
    // Half a second more lets a spin add up to a clear turn, while a fully locked ball must show
    // none and the centre must still not have moved.
    Step(25);
    ExpectVec(body->transform().position(), Vec3(0.0f), 1e-6f);
    EXPECT_EQ(engine::Angle(body->transform().rotation(), engine::Identity()) > 1.0f, c.spins);
}

// Locking rotation about X leaves the -Y spin alone; locking Y removes it.
INSTANTIATE_TEST_SUITE_P(
    PhysicsLock, PhysicsLockTest,
    ::testing::Values(
        LockCase{"Position", engine::FreezePosition, true},
        LockCase{"PositionAndRotationX", engine::FreezePosition | engine::FreezeRotationX, true},
        LockCase{"PositionAndRotationY", engine::FreezePosition | engine::FreezeRotationY, false},
        LockCase{"All", engine::FreezeAll, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsRigidbodyTest, FrozenToyHoldsItsPlaceWhateverPushesIt) {
    // The top face is at 2 + 0.5 = 2.5, so the ball dropped on it comes to rest at y = 3.
    Rigidbody* toy = MakeBox("toy", {0, 2, 0}, {2, 1, 2})->AddComponent<Rigidbody>();
    toy->setConstraints(engine::FreezeAll);
    // Lands at x = 0.6, inside the edge at 1 but off-centre, so its weight would tip a toy that
    // was free to turn.
    Rigidbody* dropped = MakeBall("dropped", {0.6f, 4, 0});
    Step();
    // These calls try each way of setting the toy in motion: a central impulse, an off-centre
    // push, a torque and velocities written directly. None may get past the locks.
    toy->AddForce({3, 3, 3}, ForceMode::Impulse);
    toy->AddForceAtPosition({0, 0, 5}, {0.5f, 2, 0}, ForceMode::VelocityChange);
    toy->AddTorque({1, 2, 3}, ForceMode::VelocityChange);
    toy->setVelocity({0, 4, 0});
    toy->setAngularVelocity({4, 0, 0});
    Step(100);
    ExpectVec(toy->transform().position(), {0, 2, 0}, 1e-6f);
    EXPECT_LT(engine::Angle(toy->transform().rotation(), engine::Identity()), 1e-3f);
    EXPECT_NEAR(dropped->transform().position().y, 3.0f, 0.02f) << "it landed on the toy";
}

TEST_F(PhysicsRigidbodyTest, LocksSwitchMidFlight) {
    Rigidbody* body = MakeBall("ball", {0, 10, 0});
    body->setVelocity({1, 0, 0});
    Step(10);
    body->setConstraints(engine::FreezePositionY);
    Step();
    // Taken after one step with the lock on. From here the height must stay exactly equal, while X
    // goes on at 1 per second and gains 0.2 in ten steps.
    const Vec3 held = body->transform().position();
    Step(10);
    EXPECT_EQ(body->transform().position().y, held.y) << "the fall stops at once";
    EXPECT_NEAR(body->transform().position().x, held.x + 0.2f, 1e-4f) << "still slides along X";
    body->setConstraints(engine::None);
    Step(10);
    // The release starts from rest: a drop of 0.216 in ten steps leaves no room for the earlier
    // fall speed of about 2.
    EXPECT_NEAR(body->transform().position().y, held.y - DropAfter(10), 1e-3f);
}

}  // namespace
}  // namespace physics_test
