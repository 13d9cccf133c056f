// Ropes: ends pinned to moving anchors or fixed points, sag under gravity, and the tube mesh
// kept around the nodes.
#include "engine/physics/rope.h"

#include <gtest/gtest.h>

#include "engine/deform/tube_mesh.h"
#include "engine/mesh_filter.h"
#include "physics_fixture.h"

namespace physics_test {
namespace {

using engine::GameObject;
using engine::Rope;

// Tighter than the other files' default: the ends of a rope are pinned, so they should match
// almost exactly.
void ExpectVec(const Vec3& actual, const Vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class RopeTest : public PhysicsTest {
  protected:
    // The scope closes as the function returns, so the rope wakes with its anchors, segments and
    // length already set.
    Rope* MakeRope(GameObject* start, GameObject* end, int segments, float length) {
        auto* object = GameObject::Create("rope");
        engine::BuildScope scope;  // wired before it wakes
        auto* rope = object->AddComponent<Rope>();
        rope->startAnchor = &start->transform();
        rope->endAnchor = &end->transform();
        rope->segments = segments;
        rope->length = length;
        return rope;
    }
    // A bare object with nothing but a transform, moved by the test itself.
    GameObject* Anchor(const char* name, Vec3 position) {
        auto* object = GameObject::Create(name);
        object->transform().setPosition(position);
        return object;
    }
};

TEST_F(RopeTest, EndsStayOnMovingAnchorsAndTheMiddleSags) {
    auto* a = Anchor("a", {0, 0, 0});
    auto* b = Anchor("b", {2, 0, 0});
    Rope* rope = MakeRope(a, b, 10, 3.0f);
    for (int i = 0; i < 60; ++i) {
        // The anchors move before each step, so the ends must catch up within that same step and
        // not trail by one.
        a->transform().Translate({0, 0.01f, 0});
        b->transform().Translate({0.01f, 0, 0});
        Step();
    }
    const auto& nodes = rope->nodes();
    // Ten segments need eleven nodes, which makes nodes[5] the middle one.
    ASSERT_EQ(nodes.size(), 11u);
    ExpectVec(nodes.front(), a->transform().position());
    ExpectVec(nodes.back(), b->transform().position());
    // 3 m of rope across a 2.67 m gap hangs about 0.58 below the middle of the gap (y 0.3).
    EXPECT_NEAR(nodes[5].y, 0.3f - 0.58f, 0.08f);
    float length = 0.0f;
    for (std::size_t i = 1; i < nodes.size(); ++i) length += glm::distance(nodes[i - 1], nodes[i]);
    // The summed segments show that the rope sags because it is longer than the gap, and not
    // because it has stretched.
    EXPECT_NEAR(length, 3.0f, 0.1f);
}

TEST_F(RopeTest, FixedPointsHoldAndSegmentsCanChange) {
    Rope* rope = nullptr;
    {
        // The inner block ends the scope before the first step, so the rope wakes with its points
        // set. Without anchors, its ends are held at startPoint and endPoint.
        engine::BuildScope scope;
        rope = GameObject::Create("rope")->AddComponent<Rope>();
        rope->startPoint = {0, 1, 0};
        rope->endPoint = {1, 1, 0};
        rope->segments = 4;
    }
    Step(30);
    ASSERT_EQ(rope->nodes().size(), 5u);
    ExpectVec(rope->nodes().front(), {0, 1, 0});
    ExpectVec(rope->nodes().back(), {1, 1, 0});
    // Changed on a live rope: the next step must rebuild both the nodes and the tube, giving 9
    // nodes for 8 segments.
    rope->segments = 8;
    Step();
    EXPECT_EQ(rope->nodes().size(), 9u);
    EXPECT_EQ(rope->mesh()->vertices.size(), engine::TubeMesh::VertexCount(9, rope->sides));
}

TEST_F(RopeTest, TubeMeshHasARingPerNodeInLocalSpace) {
    auto* a = Anchor("a", {0, 0, 0});
    auto* b = Anchor("b", {1, 0, 0});
    Rope* rope = MakeRope(a, b, 6, 0.0f);
    // The rope is already awake here, so sides and radius must be read when the steps run.
    rope->sides = 5;
    rope->radius = 0.1f;
    rope->transform().setPosition({0, 0, 3});  // the mesh is drawn from the rope's object
    Step(5);
    const auto mesh = rope->gameObject().GetComponent<engine::MeshFilter>()->sharedMesh;
    ASSERT_EQ(mesh, rope->mesh());
    // Each of the 7 rings has one vertex more than the 5 sides, as the seam is stored twice: 42 in
    // all.
    EXPECT_EQ(mesh->vertices.size(), 7u * (5 + 1));
    // Six segments times 5 sides, with two triangles of three indices per side, make 180; the ends
    // have no caps.
    EXPECT_EQ(mesh->GetTriangles(0).size(), 6u * 5 * 6);
    // The first ring circles the start node, in the rope object's space.
    const Vec3 start = rope->nodes().front() - Vec3(0, 0, 3);
    for (int j = 0; j <= 5; ++j) EXPECT_NEAR(glm::distance(mesh->vertices[j], start), 0.1f, 1e-4f);
}

// The tube is rewritten only when the rope's shape changes, so a rope at rest costs the renderer
// no upload; a moved end, or a new thickness, rebuilds it.
TEST_F(RopeTest, ARopeAtRestKeepsItsMeshUntilItsShapeChanges) {
    auto* a = Anchor("a", {0, 0, 0});
    auto* b = Anchor("b", {2, 0, 0});
    Rope* rope = MakeRope(a, b, 10, 2.5f);
    Step(1200);  // a sagging rope swings for a while before it hangs still
    const std::uint64_t rest = rope->mesh()->version();
    Step(60);
    EXPECT_EQ(rope->mesh()->version(), rest) << "rebuilt while at rest";
    b->transform().Translate({0, 1e-6f, 0});  // far below a pixel
    Step();
    EXPECT_EQ(rope->mesh()->version(), rest);
    b->transform().Translate({0, 0.3f, 0});
    Step();
    const std::uint64_t moved = rope->mesh()->version();
    EXPECT_NE(moved, rest);
    Step(240);
    const std::uint64_t settled = rope->mesh()->version();
    rope->radius = 0.05f;
    Step();
    EXPECT_NE(rope->mesh()->version(), settled);
    EXPECT_NEAR(glm::distance(rope->mesh()->vertices[0], rope->nodes().front()), 0.05f, 1e-3f);
}

// Needs no engine, since the builder fills a plain mesh. The path bends, so the rings have to turn
// with it.
TEST(RopeTubeTest, FacesPointOutwards) {
    engine::Mesh mesh;
    engine::TubeMesh::Build({{0, 0, 0}, {0, 0, 1}, {0, 1, 2}}, 0.5f, 6, mesh);
    // Copied first, because the next call overwrites the builder's own normals.
    const std::vector<Vec3> radial = mesh.normals;
    mesh.RecalculateNormals();  // from the winding
    // A dot product above 0.5 keeps the two within 60 degrees, which allows for flat facets and
    // the bend. Reversed winding would make it negative.
    for (std::size_t i = 0; i < radial.size(); ++i)
        EXPECT_GT(glm::dot(radial[i], mesh.normals[i]), 0.5f);
}

}  // namespace
}  // namespace physics_test
