// The capped tube along a fixed line: it follows its points at its radius, faces out, does not
// twist around a bend, and copes with repeated and too few points.
#include "engine/deform/tube_mesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/mesh_checks.h"

namespace engine_test {
namespace {

using engine::Vec3;

constexpr float kRadius = 0.1f;
constexpr int kSides = 8;
constexpr std::size_t kRingSize = kSides + 1;  // the seam vertex repeats

// A quarter circle of radius 2 in the XZ plane, then a straight run up.
std::vector<Vec3> BentLine() {
    std::vector<Vec3> points;
    for (int i = 0; i <= 8; ++i) {
        const float a = 0.5f * std::numbers::pi_v<float> * static_cast<float>(i) / 8.0f;
        points.emplace_back(2.0f * std::cos(a), 0.0f, 2.0f * std::sin(a));
    }
    points.emplace_back(0.0f, 1.0f, 2.0f);
    return points;
}

// Across the line at a joint means square to the bisector of the two segments meeting there.
Vec3 Bisector(const std::vector<Vec3>& p, std::size_t k) {
    const Vec3 in = k > 0 ? glm::normalize(p[k] - p[k - 1]) : Vec3(0.0f);
    const Vec3 out = k + 1 < p.size() ? glm::normalize(p[k + 1] - p[k]) : Vec3(0.0f);
    return glm::normalize(in + out);
}

Vec3 RingVertex(const engine::Mesh& tube, std::size_t ring, std::size_t j) {
    return tube.vertices[ring * kRingSize + j];
}

TEST(CappedTubeTest, HasARingPerPointAndTwoCaps) {
    const std::vector<Vec3> points = BentLine();
    const engine::MeshPtr tube = engine::TubeMesh::Capped(points, kRadius, kSides);
    EXPECT_EQ(tube->vertices.size(), points.size() * kRingSize + 2 * (1 + kSides));
    EXPECT_EQ(tube->IndexCount(), 6u * kSides * (points.size() - 1) + 2u * 3u * kSides);
    ExpectWellFormed(*tube);
    EXPECT_FALSE(tube->open);  // closed: its back faces may be culled
}

TEST(CappedTubeTest, RingsSitOnTheirPointsAtTheRadiusAcrossTheLine) {
    const std::vector<Vec3> points = BentLine();
    const engine::MeshPtr tube = engine::TubeMesh::Capped(points, kRadius, kSides);
    for (std::size_t k = 0; k < points.size(); ++k) {
        const Vec3 along = Bisector(points, k);
        Vec3 centroid(0.0f);
        for (std::size_t j = 0; j < kSides; ++j) {
            const Vec3 offset = RingVertex(*tube, k, j) - points[k];
            EXPECT_NEAR(glm::length(offset), kRadius, 1e-5f) << "ring " << k;
            EXPECT_NEAR(glm::dot(offset, along), 0.0f, 1e-5f) << "ring " << k;
            EXPECT_GT(glm::dot(tube->normals[k * kRingSize + j], offset), 0.0f) << "ring " << k;
            centroid += RingVertex(*tube, k, j) / static_cast<float>(kSides);
        }
        EXPECT_NEAR(glm::distance(centroid, points[k]), 0.0f, 1e-5f) << "ring " << k;
    }
}

TEST(CappedTubeTest, RingsDoNotTwistAroundABendInAPlane) {
    // Bending about Y carries the first ring's out-of-plane side round unchanged.
    std::vector<Vec3> points = BentLine();
    points.pop_back();
    const engine::MeshPtr tube = engine::TubeMesh::Capped(points, kRadius, kSides);
    const auto side = [&](std::size_t ring, std::size_t j) {
        return (RingVertex(*tube, ring, j) - points[ring]) / kRadius;
    };
    std::size_t upward = 0;
    for (std::size_t j = 0; j < kSides; ++j)
        if (side(0, j).y > side(0, upward).y) upward = j;
    ASSERT_NEAR(side(0, upward).y, 1.0f, 1e-5f);
    for (std::size_t k = 1; k < points.size(); ++k)
        EXPECT_NEAR(side(k, upward).y, 1.0f, 1e-4f) << "ring " << k;
}

TEST(CappedTubeTest, TextureRunsFromStartToEnd) {
    const engine::MeshPtr tube =
        engine::TubeMesh::Capped({{0, 0, 0}, {1, 0, 0}, {3, 0, 0}}, kRadius, kSides);
    EXPECT_FLOAT_EQ(tube->uv[0].y, 0.0f);
    EXPECT_NEAR(tube->uv[9].y, 1.0f / 3.0f, 1e-6f);
    EXPECT_FLOAT_EQ(tube->uv[18].y, 1.0f);
}

TEST(CappedTubeTest, RepeatedPointsAreSkippedAndTooFewGiveAnEmptyMesh) {
    const engine::MeshPtr doubled =
        engine::TubeMesh::Capped({{0, 0, 0}, {0, 0, 0}, {0, 1, 0}, {0, 1, 0}}, kRadius, kSides);
    EXPECT_EQ(doubled->vertices.size(), 2 * kRingSize + 2 * (1 + kSides));
    ExpectWellFormed(*doubled);

    for (const std::vector<Vec3>& few : {std::vector<Vec3>{}, std::vector<Vec3>{{1, 2, 3}},
                                         std::vector<Vec3>{{1, 2, 3}, {1, 2, 3}}}) {
        const engine::MeshPtr empty = engine::TubeMesh::Capped(few, kRadius, kSides);
        ASSERT_TRUE(empty);
        EXPECT_TRUE(empty->vertices.empty());
        EXPECT_EQ(empty->IndexCount(), 0u);
    }
}

// A rope's nodes can meet (a rope drawn in to nothing, a node caught on its neighbour): the open
// tube still gives every node its ring, around it at the radius, with nothing undefined.
TEST(OpenTubeTest, KeepsARingPerPointWherePointsMeet) {
    const std::vector<std::vector<Vec3>> paths{
        {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
        {{0, 0, 0}, {0, 0, 0}, {0, 1, 0}, {0, 1, 0}},
        {{1, 2, 3}},
    };
    for (const std::vector<Vec3>& path : paths) {
        engine::Mesh mesh;
        engine::TubeMesh::Build(path, kRadius, kSides, mesh);
        ASSERT_EQ(mesh.vertices.size(), engine::TubeMesh::VertexCount(path.size(), kSides));
        EXPECT_EQ(mesh.IndexCount(), 6u * kSides * (path.size() - 1));
        EXPECT_TRUE(mesh.open) << "its inside shows at the ends, so it is drawn from both sides";
        for (std::size_t k = 0; k < mesh.vertices.size(); ++k) {
            const float offset = glm::distance(mesh.vertices[k], path[k / kRingSize]);
            EXPECT_NEAR(offset, kRadius, 1e-5f) << "vertex " << k << " of " << path.size();
            EXPECT_NEAR(glm::length(mesh.normals[k]), 1.0f, 1e-5f) << "vertex " << k;
            EXPECT_TRUE(std::isfinite(mesh.uv[k].y)) << "vertex " << k;
        }
    }
}

}  // namespace
}  // namespace engine_test
