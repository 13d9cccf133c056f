// The basic shapes: their sizes, vertex and index counts, and that every one is well formed and
// faces out.
#include "content/primitive_meshes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/mesh_checks.h"

namespace content_test {
namespace {

using engine::Vec3;
using engine_test::ExpectNormalsPointOut;
using engine_test::ExpectWellFormed;

// Builds each basic shape and compares it with a table row holding its expected counts and half
// sizes. One parameterized test runs over the table, and separate tests cover facing, texture
// mapping and the handling of too small arguments. Solids also carry a function that maps a vertex
// to the point its normal should lead away from; this one serves shapes centred on the origin.
Vec3 Origin(Vec3) {
    return Vec3(0.0f);
}

// The torus wraps around the nearest point of its centre circle.
std::function<Vec3(Vec3)> TorusCentre(float majorRadius) {
    return [majorRadius](Vec3 v) {
        // Dropping y and scaling to the major radius lands on the centre circle: with 0.375,
        // vertex (0.5, 0, 0) maps to (0.375, 0, 0). A vertex on the y axis has no direction to
        // normalize, so the ring must keep clear of it.
        const Vec3 flat(v.x, 0.0f, v.z);
        return glm::normalize(flat) * majorRadius;
    };
}

// The extents are half sizes, as in the mesh bounds. An empty centreOf marks a flat shape, which
// has no inside and skips the outward check.
struct ShapeCase {
    std::string name;
    std::function<engine::MeshPtr()> make;
    std::size_t vertices;
    std::size_t indices;
    Vec3 extents;
    std::function<Vec3(Vec3)> centreOf;
};

void PrintTo(const ShapeCase& c, std::ostream* os) {
    *os << c.name;
}

// Round shapes repeat their seam column, so 24 segments need 25 columns. The sphere has 16 bands,
// but the two at the poles keep one triangle per segment instead of two, which leaves the indices
// of 15 full bands: 6 * 24 * 15. FinePlane has 4 by 4 cells, giving 5 * 5 vertices and 16 * 6
// indices.
const ShapeCase kShapes[] = {
    {"Box", [] { return content::MakeBox(); }, 24, 36, Vec3(0.5f), Origin},
    {"TallBox", [] { return content::MakeBox(Vec3(1, 2, 3)); }, 24, 36, Vec3(0.5f, 1.0f, 1.5f),
     Origin},
    {"Sphere", [] { return content::MakeSphere(); }, 17 * 25, 6 * 24 * 15, Vec3(0.5f), Origin},
    {"Cylinder", [] { return content::MakeCylinder(); }, 2 * 25 + 2 * 25, 6 * 24 + 6 * 24,
     Vec3(0.5f), Origin},
    // 7 rows per end; the pole rows lose their folded triangles.
    {"Capsule", [] { return content::MakeCapsule(); }, 14 * 25, 3 * (2 * 13 * 24 - 2 * 24),
     Vec3(0.25f, 0.5f, 0.25f), Origin},
    {"Torus", [] { return content::MakeTorus(); }, 33 * 17, 6 * 32 * 16, Vec3(0.5f, 0.125f, 0.5f),
     TorusCentre(0.375f)},
    {"Plane", [] { return content::MakePlane(); }, 4, 6, Vec3(0.5f, 0.0f, 0.5f), nullptr},
    {"FinePlane", [] { return content::MakePlane(2.0f, 4.0f, 4); }, 25, 96, Vec3(1.0f, 0.0f, 2.0f),
     nullptr},
    {"Quad", [] { return content::MakeQuad(); }, 4, 6, Vec3(0.5f, 0.5f, 0.0f), nullptr},
};

class ShapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeTest, HasItsCountsSizeAndOutwardFaces) {
    const ShapeCase& c = GetParam();
    const engine::MeshPtr mesh = c.make();
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->vertices.size(), c.vertices);
    EXPECT_EQ(mesh->IndexCount(), c.indices);
    const engine::Bounds bounds = mesh->bounds();
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(bounds.center[axis], 0.0f, 1e-5f) << "axis " << axis;
        EXPECT_NEAR(bounds.extents[axis], c.extents[axis], 1e-5f) << "axis " << axis;
    }
    ExpectWellFormed(*mesh);
    if (c.centreOf) ExpectNormalsPointOut(*mesh, c.centreOf);
}

INSTANTIATE_TEST_SUITE_P(Primitives, ShapeTest, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return info.param.name; });

TEST(FlatShapeTest, PlaneFacesUpAndQuadFacesTheCamera) {
    const engine::MeshPtr plane = content::MakePlane(), quad = content::MakeQuad();
    for (const Vec3& n : plane->normals) EXPECT_EQ(n, Vec3(0, 1, 0));
    for (const Vec3& n : quad->normals) EXPECT_EQ(n, Vec3(0, 0, -1));
}

TEST(FlatShapeTest, QuadMapsTheTextureUprightForTheCamera) {
    const engine::MeshPtr quad = content::MakeQuad(2.0f, 1.0f);
    for (std::size_t i = 0; i < quad->vertices.size(); ++i) {
        // A quad 2 wide spans x from -1 to 1, so x / 2 + 0.5 runs from 0 to 1, left to right.
        EXPECT_FLOAT_EQ(quad->uv[i].x, quad->vertices[i].x / 2.0f + 0.5f);
        EXPECT_FLOAT_EQ(quad->uv[i].y, quad->vertices[i].y + 0.5f);
    }
}

TEST(RoundShapeTest, TooFewSegmentsAreRaisedToTheLeastThatMakesASolid) {
    // Both counts of 1 are raised, to 3 segments and 2 bands. That makes 3 rows of 4 columns, and
    // each band touches a pole, so there are 2 * 3 = 6 triangles.
    const engine::MeshPtr sphere = content::MakeSphere(1.0f, 1, 1);
    EXPECT_EQ(sphere->vertices.size(), 3u * 4u);
    EXPECT_EQ(sphere->IndexCount(), 6u * 3u);
    const engine::MeshPtr cylinder = content::MakeCylinder(0.5f, 1.0f, 0);
    EXPECT_EQ(cylinder->vertices.size(), 2u * 4u + 2u * 4u);
    // Three segments give 6 side triangles and 3 for each cap, 12 in all.
    EXPECT_EQ(cylinder->IndexCount(), 12u * 3u);
    // Both 2 and -5 are raised to 3, which gives a 4 by 4 vertex grid and 9 quads of 6 indices.
    const engine::MeshPtr torus = content::MakeTorus(0.4f, 0.1f, 2, -5);
    EXPECT_EQ(torus->vertices.size(), 4u * 4u);
    EXPECT_EQ(torus->IndexCount(), 6u * 9u);
    for (const engine::MeshPtr& mesh : {sphere, cylinder, torus}) ExpectWellFormed(*mesh);
}

TEST(RoundShapeTest, SphereVerticesLieOnItsRadius) {
    const engine::MeshPtr sphere = content::MakeSphere(2.0f, 12, 8);
    for (const Vec3& v : sphere->vertices) EXPECT_NEAR(glm::length(v), 2.0f, 1e-5f);
}

TEST(RoundShapeTest, CapsuleNoShorterThanItsWidthBecomesASphere) {
    // A height of 0.2 is less than the width of 1, so no straight middle part is left and every
    // vertex must lie 0.5 from the origin.
    const engine::MeshPtr capsule = content::MakeCapsule(0.5f, 0.2f, 16);
    ExpectWellFormed(*capsule);
    for (const Vec3& v : capsule->vertices) EXPECT_NEAR(glm::length(v), 0.5f, 1e-5f);
}

}  // namespace
}  // namespace content_test
