// Trigger pairs the world spares work: a trigger meeting a triangle mesh (either of them the
// trigger, made in either order, a body's part or a collider of its own), and pairs of objects
// that stood still, which must still hear of a change that moves neither object.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "physics_fixture.h"

namespace physics_test {
namespace {

using engine::GameObject;

// A 4 x 4 wall across the XY plane at z = 0, of many small triangles facing -Z.
std::shared_ptr<engine::Mesh> Wall() {
    auto mesh = std::make_shared<engine::Mesh>();
    constexpr int kCells = 8;
    for (int y = 0; y <= kCells; ++y)
        for (int x = 0; x <= kCells; ++x)
            mesh->vertices.emplace_back(-2.0f + 0.5f * x, -2.0f + 0.5f * y, 0.0f);
    std::vector<std::uint32_t> indices;
    for (std::uint32_t y = 0; y < kCells; ++y)
        for (std::uint32_t x = 0; x < kCells; ++x) {
            const std::uint32_t i = y * (kCells + 1) + x, up = i + kCells + 1;
            indices.insert(indices.end(), {i, up, up + 1, i, up + 1, i + 1});
        }
    mesh->SetTriangles(std::move(indices), 0);
    return mesh;
}

GameObject* MakeWall(bool trigger) {
    auto* wall = GameObject::Create("wall");
    auto* collider = wall->AddComponent<engine::MeshCollider>();
    collider->setSharedMesh(Wall());
    collider->setIsTrigger(trigger);
    return wall;
}

// A body without gravity at the place, its box on a child object named "part".
GameObject* MakeBodyWithPart(Vec3 at) {
    auto* body = GameObject::Create("body");
    body->transform().setPosition(at);
    body->AddComponent<engine::Rigidbody>()->setUseGravity(false);
    GameObject* part = MakeBox("part", at, Vec3(0.6f));
    part->transform().SetParent(&body->transform());
    return body;
}

struct MeshCase {
    const char* name;
    bool wallIsTrigger;
    bool wallFirst;  // made before the mover, so the pair lists it first
    std::function<GameObject*(Vec3)> makeMover;
    float moverZ;
    const char* heard;  // by the wall; empty when they never meet
};

void PrintTo(const MeshCase& c, std::ostream* os) {
    *os << c.name;
}

GameObject* Ball(Vec3 at) {
    return MakeSphere("ball", at);
}
GameObject* TriggerBall(Vec3 at) {
    return MakeSphere("ball", at, 0.5f, true);
}

class PhysicsTriggerMeshTest : public PhysicsTest,
                               public ::testing::WithParamInterface<MeshCase> {};

TEST_P(PhysicsTriggerMeshTest, MeetsOnlyWhereTheyOverlap) {
    const MeshCase& c = GetParam();
    GameObject* wall = c.wallFirst ? MakeWall(c.wallIsTrigger) : nullptr;
    GameObject* mover = c.makeMover({0.3f, -0.2f, 5.0f});
    if (!wall) wall = MakeWall(c.wallIsTrigger);
    ContactLog* log = Listen(wall);
    Step();
    mover->transform().setPosition({0.3f, -0.2f, c.moverZ});
    Step(6);
    const bool meets = *c.heard != '\0';
    EXPECT_EQ(log->enters, meets ? 1 : 0);
    EXPECT_EQ(log->stays, meets ? 5 : 0) << "standing still, they go on overlapping";
    mover->transform().setPosition({0.3f, -0.2f, 5.0f});
    Step();
    EXPECT_EQ(log->exits, log->enters);
    if (meets) {
        EXPECT_EQ(log->others, (std::vector<std::string>{std::string("Enter:") + c.heard,
                                                         std::string("Exit:") + c.heard}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    PhysicsTriggerMeshes, PhysicsTriggerMeshTest,
    ::testing::Values(
        MeshCase{"BallThroughATriggerWall", true, true, Ball, 0.2f, "ball"},
        MeshCase{"BallMadeFirstThroughATriggerWall", true, false, Ball, 0.2f, "ball"},
        MeshCase{"BallAHairOffATriggerWall", true, true, Ball, -0.51f, ""},
        MeshCase{"BodyPartThroughATriggerWall", true, true, MakeBodyWithPart, 0.1f, "part"},
        MeshCase{"BodyMadeFirstThroughATriggerWall", true, false, MakeBodyWithPart, 0.1f, "part"},
        MeshCase{"TriggerBallThroughASolidWall", false, true, TriggerBall, -0.2f, "ball"},
        MeshCase{"TriggerBallAHairOffASolidWall", false, false, TriggerBall, 0.51f, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A zone with a standing body at its corner: a kinematic body whose ball, a child, reaches just
// round the corner (0.42 from it, radius 0.5). Each change below parts them by a few hundredths
// while their bounds still overlap, so only a fresh look at the shapes sees it.
class PhysicsStillPairTest : public PhysicsTest {
  protected:
    static constexpr Vec3 kAtTheCorner{1.3f, 1.3f, 0.0f};

    PhysicsStillPairTest() {
        zone = MakeBox("zone", Vec3(0.0f), Vec3(2.0f), true);
        zoneLog = Listen(zone);
        body = GameObject::Create("body");
        body->transform().setPosition(kAtTheCorner);
        body->AddComponent<engine::Rigidbody>()->setIsKinematic(true);
        part = MakeSphere("part", kAtTheCorner);
        part->transform().SetParent(&body->transform());
        Step(10);
    }
    GameObject* zone = nullptr;
    GameObject* body = nullptr;
    GameObject* part = nullptr;
    ContactLog* zoneLog = nullptr;
};

// Changes after which the two no longer overlap, though the body stands where it stood.
struct StillCase {
    const char* name;
    void (*change)(GameObject* zone, GameObject* part);
};

void PrintTo(const StillCase& c, std::ostream* os) {
    *os << c.name;
}

class PhysicsStillChangeTest : public PhysicsStillPairTest,
                               public ::testing::WithParamInterface<StillCase> {};

TEST_P(PhysicsStillChangeTest, EndsTheOverlapThoughTheBodyStaysPut) {
    ASSERT_EQ(zoneLog->enters, 1);
    ASSERT_EQ(zoneLog->stays, 9);
    GetParam().change(zone, part);
    Step();
    EXPECT_EQ(body->transform().position(), kAtTheCorner);
    EXPECT_EQ(zoneLog->exits, 1);
    EXPECT_EQ(zoneLog->stays, 9);
}

INSTANTIATE_TEST_SUITE_P(
    PhysicsStillChanges, PhysicsStillChangeTest,
    ::testing::Values(
        StillCase{"PartMovedWithinItsBody",
                  [](GameObject*, GameObject* part) {
                      part->transform().setLocalPosition({0.1f, 0.1f, 0.0f});
                  }},
        StillCase{"PartShrunk",
                  [](GameObject*, GameObject* part) {
                      part->GetComponent<engine::SphereCollider>()->setRadius(0.4f);
                  }},
        StillCase{"PartCentredAway",
                  [](GameObject*, GameObject* part) {
                      part->GetComponent<engine::SphereCollider>()->setCenter({0.1f, 0.1f, 0.0f});
                  }},
        StillCase{"ZoneShrunk",
                  [](GameObject* zone, GameObject*) {
                      zone->GetComponent<engine::BoxCollider>()->setSize(Vec3(1.8f));
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsStillPairTest, PartMovedOutAndBackWithinItsBodyEntersAgain) {
    part->transform().setLocalPosition({0.1f, 0.1f, 0.0f});
    Step(3);
    part->transform().setLocalPosition(Vec3(0.0f));
    Step();
    EXPECT_EQ(zoneLog->others, (std::vector<std::string>{"Enter:part", "Exit:part", "Enter:part"}));
}

// The body itself, or a ball standing on its own in the same place, moves a hair away.
TEST_F(PhysicsStillPairTest, MovingAHairAwayEndsIt) {
    GameObject* ball = MakeSphere("ball", kAtTheCorner + Vec3(0.0f, 0.0f, 0.5f));
    Step(5);
    ASSERT_EQ(zoneLog->enters, 2);
    const Vec3 away(0.1f, 0.1f, 0.0f);
    body->transform().setPosition(kAtTheCorner + away);
    ball->transform().setPosition(kAtTheCorner + Vec3(0.0f, 0.0f, 0.5f) + away);
    Step();
    EXPECT_EQ(zoneLog->others,
              (std::vector<std::string>{"Enter:part", "Enter:ball", "Exit:part", "Exit:ball"}));
}

}  // namespace
}  // namespace physics_test
