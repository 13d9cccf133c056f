// Rays: the nearest hit and its details, what a ray skips (distance, layers, disabled, inactive),
// what it sees without waiting for a step, and how each shape is measured.
#include <gtest/gtest.h>

#include <functional>

#include "engine/mesh_filter.h"
#include "physics_fixture.h"

namespace physics_test {
namespace {

using engine::Physics;
using engine::Ray;
using engine::RaycastHit;

// Starts at the origin with a unit direction, so a hit's distance equals the z of the point it
// meets.
const Ray kAlongZ{Vec3(0.0f), Vec3(0.0f, 0.0f, 1.0f)};

// Checks each axis on its own with an absolute tolerance. EXPECT rather than ASSERT lets one
// failure still report the other axes.
void ExpectVec(const Vec3& actual, const Vec3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

using PhysicsRaycastTest = PhysicsTest;

// The boxes are created far, near, middle, so neither the first nor the last one made is the right
// answer; only sorting by distance gives "near".
TEST_F(PhysicsRaycastTest, ReportsTheNearestOfSeveral) {
    MakeBox("far", {0, 0, 10});
    auto* near = MakeBox("near", {0, 0, 5});
    MakeBox("middle", {0, 0, 7});
    Step();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(kAlongZ, hit));
    EXPECT_EQ(hit.collider.get(), near->GetComponent<engine::BoxCollider>());
    EXPECT_EQ(hit.transform.get(), &near->transform());
    // The box has no Rigidbody above it, so the hit's body handle must test false.
    EXPECT_FALSE(hit.rigidbody);
    // The centre is at 5 and half the unit edge is 0.5, so the near face lies at 4.5.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    ExpectVec(hit.point, {0, 0, 4.5f});
    ExpectVec(hit.normal, {0, 0, -1});
}

// The near box is a trigger and still has to be listed. There is no Step before the cast, so new
// colliders must be visible to the query straight away.
TEST_F(PhysicsRaycastTest, AllHitsComeNearestFirstOncePerCollider) {
    MakeBox("far", {0, 0, 10});
    MakeBox("near", {0, 0, 5}, Vec3(1.0f), true);
    const auto hits = Physics::RaycastAll(kAlongZ);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].transform->gameObject().name, "near");
    EXPECT_EQ(hits[1].transform->gameObject().name, "far");
    EXPECT_NEAR(hits[1].distance, 9.5f, 1e-3f);
}

// A direction of zero length, a range of zero and a negative range must each report no hit,
// although a box stands on the Z axis.
TEST_F(PhysicsRaycastTest, RejectsRaysThatCannotHit) {
    MakeBox("box", {0, 0, 5});
    EXPECT_FALSE(Physics::Raycast(Ray{Vec3(0.0f), Vec3(0.0f)}));
    EXPECT_FALSE(Physics::Raycast(kAlongZ, 0.0f));
    EXPECT_FALSE(Physics::Raycast(kAlongZ, -1.0f));
    EXPECT_TRUE(Physics::Raycast(Ray{Vec3(0.0f), Vec3(0.0f, 0.0f, 7.0f)}));  // any length works
}

// A "near" box at z = 5 on layer 0 and a "far" one at z = 10 on layer 9; each case changes the
// scene (after a step) and casts along +Z at once, without another step.
struct SkipCase {
    const char* name;
    float maxDistance;
    // Bit n lets layer n through: 1u << 9 admits only the far box, and 1u << 3 admits neither.
    std::uint32_t mask;
    // Gets the near object after the first step. An empty function, made from nullptr in the
    // table, leaves the scene as built.
    std::function<void(engine::GameObject* near)> change;
    const char* expected;  // the object hit, or "" for none
};

// GoogleTest finds this overload through the argument's namespace and uses it to show the
// parameter by name in its messages.
void PrintTo(const SkipCase& c, std::ostream* os) {
    *os << c.name;
}

class PhysicsRaycastSkipTest : public PhysicsTest,
                               public ::testing::WithParamInterface<SkipCase> {};

TEST_P(PhysicsRaycastSkipTest, HitsWhatTheCaseSays) {
    const SkipCase& c = GetParam();
    auto* near = MakeBox("near", {0, 0, 5});
    // A different layer from the near box lets a mask pick out either one.
    MakeBox("far", {0, 0, 10})->setLayer(9);
    Step();
    // No Step follows, so the cast itself has to take account of whatever the case altered.
    if (c.change) c.change(near);
    RaycastHit hit;
    const bool any = Physics::Raycast(kAlongZ, hit, c.maxDistance, c.mask);
    // The transform is read only after a hit. The comparison is between a std::string and a C
    // string, so it compares text, not pointers.
    EXPECT_EQ(any ? hit.transform->gameObject().name : "", c.expected);
}

const auto kAll = Physics::kAllLayers;
const auto kInf = Physics::kInfinity;
using engine::GameObject;

// The near face is at 4.5, which is why ranges of 4.4 and 4.6 fall on either side of it. The last
// argument turns each case's name into the test's name, so names must be unique and made of
// characters that GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(
    PhysicsRaySkips, PhysicsRaycastSkipTest,
    ::testing::Values(
        SkipCase{"NearestWins", kInf, kAll, nullptr, "near"},
        SkipCase{"StopsShortOfTheNearest", 4.4f, kAll, nullptr, ""},
        SkipCase{"JustReachesTheNearest", 4.6f, kAll, nullptr, "near"},
        SkipCase{"MaskSkipsTheNearest", kInf, 1u << 9, nullptr, "far"},
        SkipCase{"MaskMatchesNothing", kInf, 1u << 3, nullptr, ""},
        SkipCase{"LayerChangeCounts", kInf, 1u << 9, [](GameObject* n) { n->setLayer(9); }, "near"},
        SkipCase{"TriggerIsHit", kInf, kAll,
                 [](GameObject* n) { n->GetComponent<engine::Collider>()->setIsTrigger(true); },
                 "near"},
        SkipCase{"DisabledColliderIsPassed", kInf, kAll,
                 [](GameObject* n) { n->GetComponent<engine::Collider>()->setEnabled(false); },
                 "far"},
        SkipCase{"ReenabledColliderIsHit", kInf, kAll,
                 [](GameObject* n) {
                     // Off and on again with no step between: the collider must be back for the
                     // very next query.
                     n->GetComponent<engine::Collider>()->setEnabled(false);
                     n->GetComponent<engine::Collider>()->setEnabled(true);
                 },
                 "near"},
        SkipCase{"InactiveObjectIsPassed", kInf, kAll, [](GameObject* n) { n->SetActive(false); },
                 "far"},
        SkipCase{"InactiveParentHidesChild", kInf, kAll,
                 [](GameObject* n) {
                     // Only the parent is switched off. The near object's own flag is untouched,
                     // so the ray must respect activity inherited through the hierarchy.
                     auto* parent = GameObject::Create("parent");
                     n->transform().SetParent(&parent->transform());
                     parent->SetActive(false);
                 },
                 "far"},
        SkipCase{"DestroyedAtOnceIsPassed", kInf, kAll,
                 [](GameObject* n) { engine::DestroyImmediate(n); }, "far"},
        SkipCase{"MovedThisFrameIsSeen", kInf, kAll,
                 [](GameObject* n) {
                     // Puts the near box behind the far one: its face is now at 19.5, against 9.5
                     // for the far box.
                     n->transform().setPosition({0, 0, 20});
                 },
                 "far"},
        SkipCase{"ReshapedThisFrameIsSeen", kInf, kAll,
                 [](GameObject* n) {
                     // The object stays put but its shape now spans x from 2.5 to 3.5, clear of a
                     // ray running along x = 0.
                     n->GetComponent<engine::BoxCollider>()->setCenter({3, 0, 0});
                 },
                 "far"},
        SkipCase{"CreatedThisFrameIsSeen", kInf, kAll,
                 [](GameObject*) {
                     // Ignores the object it is given. The new sphere's surface is at 2 - 0.5 =
                     // 1.5, ahead of the near box at 4.5.
                     MakeSphere("new", {0, 0, 2});
                 },
                 "new"},
        SkipCase{"StartingInsideSkipsThatShape", kInf, kAll,
                 [](GameObject* n) {
                     // The ray's origin is now at the box's centre. Such a shape gives no hit, so
                     // the ray goes on to the far box.
                     n->transform().setPosition({0, 0, 0});
                 },
                 "far"}),
    [](const auto& info) { return std::string(info.param.name); });

// One collider whose nearest face the ray along +Z should meet at `distance`.
struct ShapeCase {
    const char* name;
    // Runs when the object already stands at z = 5, and adds the collider along with whatever
    // scale, turn or parent the case needs.
    std::function<void(GameObject*)> build;
    float distance;
    Vec3 normal;  // zero: not checked
};

void PrintTo(const ShapeCase& c, std::ostream* os) {
    *os << c.name;
}

class PhysicsRaycastShapeTest : public PhysicsTest,
                                public ::testing::WithParamInterface<ShapeCase> {};

// Casts without a Step, so the shape must be measured from the transform and collider settings as
// they are at that moment.
TEST_P(PhysicsRaycastShapeTest, MeetsTheSurface) {
    const ShapeCase& c = GetParam();
    auto* object = GameObject::Create(c.name);
    // With the centre at 5, each expected distance is 5 minus the shape's reach towards the ray.
    object->transform().setPosition({0, 0, 5});
    c.build(object);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(kAlongZ, hit));
    EXPECT_NEAR(hit.distance, c.distance, 2e-3f);
    // A normal of zero length marks a case that checks the distance alone.
    if (glm::length(c.normal) > 0.0f) ExpectVec(hit.normal, c.normal, 2e-3f);
}

// A 2 x 2 sheet in its own z = 0 plane. Both windings use the same corners, so the two meshes
// differ only in which side counts as the front.
std::shared_ptr<engine::Mesh> Quad(bool facingRay) {
    auto mesh = std::make_shared<engine::Mesh>();
    // The corners go round the rim in order, so 0-2 is the diagonal that both triangles share.
    mesh->vertices = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
    // Clockwise seen from -Z is the face a ray along +Z meets.
    if (facingRay)
        mesh->SetTriangles({0, 1, 2, 0, 2, 3}, 0);
    else
        mesh->SetTriangles({0, 2, 1, 0, 3, 2}, 0);
    return mesh;
}

// Only the eight corner points, with no triangles; the case that uses it marks its collider
// convex.
std::shared_ptr<engine::Mesh> Cube() {
    auto mesh = std::make_shared<engine::Mesh>();
    // Bits 0, 1 and 2 of i choose the sign of x, y and z: i = 5 gives (0.5, -0.5, 0.5).
    for (int i = 0; i < 8; ++i)
        mesh->vertices.push_back(
            {i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f});
    return mesh;
}

INSTANTIATE_TEST_SUITE_P(
    PhysicsRayShapes, PhysicsRaycastShapeTest,
    ::testing::Values(
        ShapeCase{
            "Box", [](GameObject* o) { o->AddComponent<engine::BoxCollider>(); }, 4.5f, {0, 0, -1}},
        ShapeCase{"BoxScaledAlongZ",
                  [](GameObject* o) {
                      // Half the unit depth times 3 is 1.5, so the face moves forward to 5 - 1.5 =
                      // 3.5.
                      o->transform().setLocalScale({1, 1, 3});
                      o->AddComponent<engine::BoxCollider>();
                  },
                  3.5f,
                  {0, 0, -1}},
        ShapeCase{"BoxUnderScaledParent",
                  [](GameObject* o) {
                      // The scale comes only from the parent: the child's half edge becomes 0.5 *
                      // 2 = 1, and the face is at 5 - 1 = 4.
                      auto* parent = GameObject::Create("parent");
                      parent->transform().setPosition({0, 0, 5});
                      parent->transform().setLocalScale(Vec3(2.0f));
                      o->transform().SetParent(&parent->transform(), false);
                      // Places the child on the parent's origin, so its world centre is at z = 5
                      // again.
                      o->transform().setLocalPosition(Vec3(0.0f));
                      o->AddComponent<engine::BoxCollider>();
                  },
                  4.0f,
                  {0, 0, -1}},
        ShapeCase{"BoxOffCentre",
                  [](GameObject* o) {
                      // The centre moves to z = 4 and the half edge takes off another 0.5, leaving
                      // 3.5.
                      o->AddComponent<engine::BoxCollider>()->setCenter({0, 0, -1});
                  },
                  3.5f,
                  {0, 0, -1}},
        ShapeCase{"BoxTurnedSideways",
                  [](GameObject* o) {
                      o->transform().setEulerAngles({0, 90, 0});  // its long X now runs along Z
                      o->AddComponent<engine::BoxCollider>()->setSize({3, 1, 1});
                  },
                  3.5f,
                  {0, 0, -1}},
        ShapeCase{"SphereScaled",
                  [](GameObject* o) {
                      // A radius of 0.5 doubled by the scale puts the surface at 5 - 1 = 4.
                      o->transform().setLocalScale(Vec3(2.0f));
                      o->AddComponent<engine::SphereCollider>();
                  },
                  4.0f,
                  {0, 0, -1}},
        ShapeCase{"CapsuleAlongZ",
                  [](GameObject* o) {
                      // Lying along the ray, the capsule reaches half its height, 1.5, towards it.
                      // The height therefore includes the round caps. In the upright case below
                      // the ray meets the side instead, at 5 - 0.5 = 4.5.
                      auto* c = o->AddComponent<engine::CapsuleCollider>();
                      c->setHeight(3.0f);
                      c->setDirection(2);
                  },
                  3.5f,
                  {0, 0, -1}},
        ShapeCase{
            "CapsuleAlongY",
            [](GameObject* o) { o->AddComponent<engine::CapsuleCollider>()->setHeight(3.0f); },
            4.5f,
            {0, 0, -1}},
        ShapeCase{"MeshFacingTheRay",
                  [](GameObject* o) {
                      // The sheet has no thickness, so the distance is the full 5.
                      o->AddComponent<engine::MeshCollider>()->setSharedMesh(Quad(true));
                  },
                  5.0f,
                  {0, 0, -1}},
        ShapeCase{"MeshFromTheMeshFilter",
                  [](GameObject* o) {
                      // The collider gets no mesh of its own here and has to take the filter's,
                      // which is set before the collider is added.
                      o->AddComponent<engine::MeshFilter>()->sharedMesh = Quad(true);
                      o->AddComponent<engine::MeshCollider>();
                  },
                  5.0f,
                  {0, 0, -1}},
        ShapeCase{"ConvexMesh",
                  [](GameObject* o) {
                      auto* c = o->AddComponent<engine::MeshCollider>();
                      c->setSharedMesh(Cube());
                      c->setConvex(true);
                  },
                  4.5f,
                  {0, 0, -1}}),
    [](const auto& info) { return std::string(info.param.name); });

// Same place and corners as the MeshFacingTheRay case, with the winding reversed: a mesh that is
// not convex is hit from its front only.
TEST_F(PhysicsRaycastTest, MeshBackFacesLetTheRayThrough) {
    auto* quad = GameObject::Create("quad");
    quad->transform().setPosition({0, 0, 5});
    quad->AddComponent<engine::MeshCollider>()->setSharedMesh(Quad(false));
    EXPECT_FALSE(Physics::Raycast(kAlongZ));
}

// The colliders sit on children while the Rigidbody is on their parent. The hit must name the
// child as its transform and the parent's body as its rigidbody.
TEST_F(PhysicsRaycastTest, HitsPartsOfABodyAndNamesTheBody) {
    auto* body = GameObject::Create("body");
    auto* rigidbody = body->AddComponent<engine::Rigidbody>();
    // Keeps the parts at their heights during the Step below, so the ray still meets them.
    rigidbody->setUseGravity(false);
    auto* part = MakeBox("part", {0, 0, 6});
    part->transform().SetParent(&body->transform());
    auto* other = MakeBox("otherPart", {0, 0, 4});
    other->transform().SetParent(&body->transform());
    // This part is nearer, with its face at 3.5, so the cast can reach the other one only by
    // applying the mask to each collider and not to the body as a whole.
    other->setLayer(3);
    Step();
    RaycastHit hit;
    // The inverted bit admits every layer except 3.
    ASSERT_TRUE(Physics::Raycast(kAlongZ, hit, Physics::kInfinity, ~(1u << 3)));
    EXPECT_EQ(hit.transform->gameObject().name, "part");
    EXPECT_EQ(hit.rigidbody.get(), rigidbody);
    EXPECT_NEAR(hit.distance, 5.5f, 1e-3f);
}

// Extents are half sizes: a box of (2, 4, 6) gives (1, 2, 3). Nothing is stepped, so both the
// bounds and their emptying on disable must show at once.
TEST_F(PhysicsRaycastTest, BoundsFollowTheShapeAndEmptyWhileDisabled) {
    auto* object = MakeBox("box", {1, 2, 3}, {2, 4, 6});
    auto* box = object->GetComponent<engine::BoxCollider>();
    const engine::Bounds b = box->bounds();
    ExpectVec(b.center, {1, 2, 3});
    ExpectVec(b.extents, {1, 2, 3});
    box->setEnabled(false);
    ExpectVec(box->bounds().extents, Vec3(0.0f));
}

}  // namespace
}  // namespace physics_test
