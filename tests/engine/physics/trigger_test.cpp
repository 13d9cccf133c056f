// Trigger callbacks: enter on the first step of an overlap, stay on each later step, exit when it
// ends or when either collider leaves the world; both sides hear them; callbacks may destroy.
#include <gtest/gtest.h>

#include <cmath>

#include "physics_fixture.h"

namespace physics_test {
namespace {

using engine::GameObject;

class PhysicsTriggerTest : public PhysicsTest {
  protected:
    // The two start apart and one step runs before the test body, so the logs hold no enter when a
    // test begins. The zone spans -1 to 1 on each axis.
    PhysicsTriggerTest() {
        zone = MakeBox("zone", Vec3(0.0f), Vec3(2.0f), true);
        zoneLog = Listen(zone);
        mover = MakeSphere("mover", {-5, 0, 0});
        moverLog = Listen(mover);
        Step();
    }
    // This only changes the transform; the Step that follows is what the tests rely on to notice
    // the new overlap.
    void MoveIn() { mover->transform().setPosition(Vec3(0.0f)); }
    void MoveOut() { mover->transform().setPosition({-5, 0, 0}); }

    GameObject* zone = nullptr;
    GameObject* mover = nullptr;
    ContactLog* zoneLog = nullptr;
    ContactLog* moverLog = nullptr;
};

TEST_F(PhysicsTriggerTest, EnterThenStayEachStepThenExit) {
    MoveIn();
    Step();
    EXPECT_EQ(zoneLog->enters, 1);
    // The step that enters sends no stay, so ten steps inside give one enter and nine stays.
    EXPECT_EQ(zoneLog->stays, 0);
    Step(9);
    EXPECT_EQ(zoneLog->stays, 9);
    MoveOut();
    Step(5);
    EXPECT_EQ(zoneLog->enters, 1);
    EXPECT_EQ(zoneLog->stays, 9);
    EXPECT_EQ(zoneLog->exits, 1);
    // The others list holds enters and exits with the name of the other side, but no stays, which
    // are only counted.
    EXPECT_EQ(zoneLog->others, (std::vector<std::string>{"Enter:mover", "Exit:mover"}));
    EXPECT_EQ(moverLog->others, (std::vector<std::string>{"Enter:zone", "Exit:zone"}));
    EXPECT_EQ(moverLog->stays, 9);
}

TEST_F(PhysicsTriggerTest, TouchingWithoutOverlapIsNoEnter) {
    mover->transform().setPosition({-1.6f, 0, 0});  // the sphere ends 0.1 short of the zone
    Step(3);
    EXPECT_EQ(zoneLog->enters, 0);
}

class PhysicsTriggerStayTest : public PhysicsTriggerTest,
                               public ::testing::WithParamInterface<float> {};

TEST_P(PhysicsTriggerStayTest, StayComesOncePerPhysicsStep) {
    const float dt = GetParam();
    MoveIn();
    const int ticks = 10;
    Step(ticks, dt);
    // The expected count follows the fixed step, not the number of ticks. If kStep is 0.02, ten
    // ticks of 0.1 make 50 steps: one enter and 49 stays. Rounding matters because the float
    // quotient can land just below a whole number, and a plain cast would then lose a step.
    const int steps = static_cast<int>(std::lround(ticks * dt / kStep));
    EXPECT_EQ(zoneLog->enters, 1);
    EXPECT_EQ(zoneLog->stays, steps - 1);
}

INSTANTIATE_TEST_SUITE_P(PhysicsTriggerFrameTimes, PhysicsTriggerStayTest,
                         ::testing::Values(0.02f, 0.04f, 0.1f));

TEST_F(PhysicsTriggerTest, StandingStillInsideKeepsStaying) {
    MoveIn();
    Step(100);  // long after anything would fall asleep
    // A hundred steps inside are one enter and 99 stays.
    EXPECT_EQ(zoneLog->stays, 99);
    EXPECT_EQ(zoneLog->exits, 0);
}

// Ways a collider leaves the world while overlapping; the other side hears one exit at once,
// the leaving side only while its object stays active.
struct LeaveCase {
    const char* name;
    // Chooses which of the two objects is handed to leave; the other one's log is the one that
    // must hear the exit.
    bool leaverIsZone;
    void (*leave)(GameObject* leaver);
    // Exits the leaver's own log should hold: 1 when just its collider goes, 0 when its whole
    // object goes inactive.
    int leaverExits;
};

void PrintTo(const LeaveCase& c, std::ostream* os) {
    *os << c.name;
}

class PhysicsTriggerLeaveTest : public PhysicsTriggerTest,
                                public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(PhysicsTriggerLeaveTest, EndsTheOverlapOnce) {
    const LeaveCase& c = GetParam();
    MoveIn();
    Step(3);
    GameObject* leaver = c.leaverIsZone ? zone : mover;
    ContactLog* stayer = c.leaverIsZone ? moverLog : zoneLog;
    // Held as a Ref because leave may destroy the object that owns this log; a raw pointer would
    // then dangle. The stayer is not destroyed in these cases, so a plain pointer does for it.
    const engine::Ref<ContactLog> leaverLog = c.leaverIsZone ? zoneLog : moverLog;
    c.leave(leaver);
    // The log is gone when the mover itself was destroyed, so the expected count in that case is
    // never compared.
    if (leaverLog) {
        EXPECT_EQ(leaverLog->exits, c.leaverExits) << "at once";
    }
    // No step has run since leave, so the exit must have been sent from within that call. The
    // three steps below then show that it is not sent a second time.
    EXPECT_EQ(stayer->exits, 1) << "at once";
    Step(3);
    EXPECT_EQ(stayer->exits, 1);
    EXPECT_EQ(stayer->enters, 1);
    EXPECT_EQ(stayer->others.back(), std::string("Exit:") + (c.leaverIsZone ? "zone" : "mover"));
    if (leaverLog) {
        EXPECT_EQ(leaverLog->exits, c.leaverExits);
    }
}

// These small functions share one signature so that a LeaveCase can hold any of them as a plain
// function pointer.
void DisableCollider(GameObject* o) {
    o->GetComponent<engine::Collider>()->setEnabled(false);
}
void Deactivate(GameObject* o) {
    o->SetActive(false);
}
void DestroyAtOnce(GameObject* o) {
    engine::DestroyImmediate(o);
}
void DestroyColliderAtOnce(GameObject* o) {
    engine::DestroyImmediate(o->GetComponent<engine::Collider>());
}

INSTANTIATE_TEST_SUITE_P(
    PhysicsTriggerWays, PhysicsTriggerLeaveTest,
    ::testing::Values(LeaveCase{"MoverColliderDisabled", false, DisableCollider, 1},
                      LeaveCase{"ZoneColliderDisabled", true, DisableCollider, 1},
                      LeaveCase{"MoverDeactivated", false, Deactivate, 0},
                      LeaveCase{"ZoneDeactivated", true, Deactivate, 0},
                      LeaveCase{"MoverDestroyed", false, DestroyAtOnce, 0},
                      LeaveCase{"MoverColliderDestroyed", false, DestroyColliderAtOnce, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTriggerTest, DeferredDestroyExitsAtTheFramesEnd) {
    MoveIn();
    Step();
    engine::Destroy(mover);
    // Destroy alone sends nothing; the mover still exists until the next Step finishes its frame.
    EXPECT_EQ(zoneLog->exits, 0);
    Step();
    EXPECT_EQ(zoneLog->exits, 1);
}

TEST_F(PhysicsTriggerTest, ReenabledColliderEntersAgain) {
    MoveIn();
    Step();
    // Disabling ends the overlap at once, which accounts for the single exit. Although the
    // collider is enabled again before any step runs, the next step treats the pair as new and
    // sends a second enter, not a stay.
    DisableCollider(mover);
    mover->GetComponent<engine::Collider>()->setEnabled(true);
    Step();
    EXPECT_EQ(zoneLog->enters, 2);
    EXPECT_EQ(zoneLog->exits, 1);
}

TEST_F(PhysicsTriggerTest, IgnoredLayersNeverMeet) {
    zone->setLayer(8);
    mover->setLayer(9);
    engine::Physics::IgnoreLayerCollision(8, 9);
    MoveIn();
    Step(3);
    EXPECT_EQ(zoneLog->enters, 0);
    // The layers are named in the opposite order here, so the rule must not depend on order.
    // Passing false lifts it, and the pair that already overlaps enters on the next step without
    // moving.
    engine::Physics::IgnoreLayerCollision(9, 8, false);
    Step();
    EXPECT_EQ(zoneLog->enters, 1);
}

TEST_F(PhysicsTriggerTest, RulesChangedDuringAnOverlapEndIt) {
    zone->setLayer(8);
    MoveIn();
    Step(2);
    // The mover was given no layer, so it is on layer 0. Nobody moves, yet the next step must drop
    // the pair.
    engine::Physics::IgnoreLayerCollision(0, 8);
    Step();
    EXPECT_EQ(zoneLog->exits, 1);
}

TEST_F(PhysicsTriggerTest, RigidbodyObjectHearsItsChildColliders) {
    auto* body = GameObject::Create("body");
    body->transform().setPosition({5, 0, 0});
    // Kinematic, so gravity does not pull the body and its child away from the zone's height.
    body->AddComponent<engine::Rigidbody>()->setIsKinematic(true);
    auto* bodyLog = Listen(body);
    // The mover keeps its world position of x = -5, which makes it -10 relative to the body at x =
    // 5. Moving the body to x = 10 therefore puts it at 0.
    mover->transform().SetParent(&body->transform());
    Step();
    body->transform().setPosition({10, 0, 0});  // brings the mover, 10 behind it, into the zone
    Step();
    EXPECT_EQ(bodyLog->enters, 1);
    EXPECT_EQ(moverLog->enters, 1);
    // The zone hears one enter, named after the object that has the collider and not after the
    // body, even though two logs on the other side hear it.
    EXPECT_EQ(zoneLog->others, (std::vector<std::string>{"Enter:mover"}));
}

// Callbacks that destroy while two colliders enter in the same step: nothing is sent to the dead,
// the rest of the step's events still arrive, and whoever lives heard an exit for every enter.
struct DestroyCase {
    const char* name;
    bool immediate;
    bool destroyZone;  // else the collider that entered
};

void PrintTo(const DestroyCase& c, std::ostream* os) {
    *os << c.name;
}

class PhysicsTriggerDestroyTest : public PhysicsTriggerTest,
                                  public ::testing::WithParamInterface<DestroyCase> {};

TEST_P(PhysicsTriggerDestroyTest, DestroyingInsideEnterIsSafe) {
    const DestroyCase& c = GetParam();
    auto* second = MakeSphere("second", {-5, 0, 0.5f});
    // Refs, because the callback may destroy any of these objects along with their logs; the loop
    // at the end skips those that went empty.
    const engine::Ref<ContactLog> logs[] = {zoneLog, moverLog, Listen(second)};
    // The case is captured by value, so the stored callback carries its own copy.
    zoneLog->onEnter = [this, c](engine::Collider& other) {
        GameObject* victim = c.destroyZone ? zone : &other.gameObject();
        if (c.immediate)
            engine::DestroyImmediate(victim);
        else
            engine::Destroy(victim);
    };
    // Lets the second sphere take part in a step while still outside, so that both spheres enter
    // together in the next one.
    Step();
    MoveIn();
    second->transform().setPosition({0, 0, 0.5f});
    Step(3);
    EXPECT_EQ(GameObject::Find("zone") == nullptr, c.destroyZone);
    EXPECT_EQ(GameObject::Find("second") == nullptr, !c.destroyZone);
    // A listener that lives must have matching counts, whether it heard nothing or heard an enter
    // that the destruction later ended.
    for (const auto& log : logs) {
        if (log) {
            EXPECT_EQ(log->enters, log->exits) << log->gameObject().name;
        }
    }
    // Destroying the first entrant must not swallow the second's enter, so the zone counts 2. A
    // zone destroyed at the frame's end still lets the second sphere hear its enter. For a zone
    // destroyed at once no exact count is asked, just the balance above.
    if (!c.destroyZone) {
        EXPECT_EQ(logs[0]->enters, 2);
    } else if (!c.immediate) {
        EXPECT_EQ(logs[2]->enters, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(PhysicsTriggerDestroys, PhysicsTriggerDestroyTest,
                         ::testing::Values(DestroyCase{"OtherAtFrameEnd", false, false},
                                           DestroyCase{"OtherAtOnce", true, false},
                                           DestroyCase{"ZoneAtFrameEnd", false, true},
                                           DestroyCase{"ZoneAtOnce", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Neither object has been given a Rigidbody here, and both are triggers; each side must still hear
// the enter.
TEST_F(PhysicsTriggerTest, TwoStandingTriggersMeetToo) {
    mover->GetComponent<engine::Collider>()->setIsTrigger(true);
    MoveIn();
    Step();
    EXPECT_EQ(zoneLog->enters, 1);
    EXPECT_EQ(moverLog->enters, 1);
}

TEST_F(PhysicsTriggerTest, CollidersOfOneObjectIgnoreEachOther) {
    // The new sphere overlaps the zone's own box, which would give an enter if colliders on the
    // same object were paired.
    zone->AddComponent<engine::SphereCollider>();
    Step(2);
    EXPECT_EQ(zoneLog->enters, 0);
}

TEST_F(PhysicsTriggerTest, TriggerRidingAFallingBodyPassesThrough) {
    auto* body = GameObject::Create("body");
    body->transform().setPosition({0, 3, 0});
    body->AddComponent<engine::Rigidbody>();
    auto* sensor = MakeSphere("sensor", {0, 3, 0}, 0.25f, true);
    sensor->transform().SetParent(&body->transform());
    // The log is on the body, which has no collider of its own, so what it hears comes through the
    // child sensor.
    auto* bodyLog = Listen(body);
    Step(60);  // falls 3 m in about 0.8 s, through the zone and out below
    EXPECT_LT(body->transform().position().y, -2.0f);
    EXPECT_EQ(bodyLog->others, (std::vector<std::string>{"Enter:zone", "Exit:zone"}));
    // At least one stay shows that the sensor was seen inside on more than one step, not just
    // caught in passing.
    EXPECT_GT(bodyLog->stays, 0);
}

TEST(PhysicsSystemTest, AdoptsCollidersEnabledBeforeIt) {
    engine::Engine engine;
    MakeBox("box", {0, 0, 5});
    // The variable named engine does not hide the namespace, because a name before :: is looked up
    // only among namespaces, types and templates. The box already exists at this point, and the
    // ray must find it without a tick.
    engine.AddSystem(std::make_unique<engine::PhysicsSystem>());
    EXPECT_TRUE(engine::Physics::Raycast({Vec3(0.0f), {0, 0, 1}}));
}

TEST(PhysicsSystemTest, SceneChangesSendNoCallbacksForTheSceneLeft) {
    engine::Engine engine;
    engine.AddSystem(std::make_unique<engine::PhysicsSystem>());
    // Both scenes put a trigger of the same size at the origin, where the keeper stands, so each
    // load should give it a fresh enter.
    engine.RegisterScene(0, "first", [] { MakeBox("zone", Vec3(0.0f), Vec3(2.0f), true); });
    engine.RegisterScene(1, "second", [] { MakeBox("zone2", {0, 0, 0}, Vec3(2.0f), true); });
    engine.LoadNow(0);
    auto* keeper = MakeSphere("keeper", Vec3(0.0f));
    // Without this the keeper would leave with the first scene, and its log with it.
    engine::DontDestroyOnLoad(keeper);
    ContactLog* log = Listen(keeper);
    engine.Tick(kStep);
    engine.LoadNow(1);
    engine.Tick(kStep);
    // No "Exit:zone" stands between the two enters, although the first zone went away with its
    // scene.
    EXPECT_EQ(log->others, (std::vector<std::string>{"Enter:zone", "Enter:zone2"}));
}

}  // namespace
}  // namespace physics_test
