// Moving whole vertex arrays by one matrix: every count, packed four-wide or not, gives the bits
// that moving each vertex on its own gives.
#include "engine/vertex_transform.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <vector>

using engine::Mat4;
using engine::Vec3;
using engine::Vec4;

namespace {

Mat4 Skewed() {
    Mat4 m = glm::translate(Mat4(1.0f), Vec3(3.0f, -2.0f, 0.5f));
    m = glm::rotate(m, 0.7f, glm::normalize(Vec3(1.0f, 2.0f, 3.0f)));
    return glm::scale(m, Vec3(2.0f, 0.5f, 3.0f));
}

std::vector<Vec3> Samples(std::size_t n) {
    std::vector<Vec3> v;
    for (std::size_t i = 0; i < n; ++i) {
        const float f = static_cast<float>(i) * 0.37f;
        v.emplace_back(std::sin(f), std::cos(f * 1.3f), f - 1.0f);
    }
    return v;
}

class VertexTransformCounts : public ::testing::TestWithParam<std::size_t> {};

TEST_P(VertexTransformCounts, PointsMatchMovingEachOnItsOwn) {
    const Mat4 m = Skewed();
    const std::vector<Vec3> in = Samples(GetParam());
    std::vector<Vec3> out(in.size(), Vec3(99.0f));
    engine::TransformPoints(m, in, out);
    for (std::size_t i = 0; i < in.size(); ++i) EXPECT_EQ(out[i], Vec3(m * Vec4(in[i], 1.0f))) << i;
}

TEST_P(VertexTransformCounts, NormalsMatchTurningEachOnItsOwn) {
    const Mat4 m = Skewed();
    const glm::mat3 nm = glm::transpose(glm::inverse(glm::mat3(m)));
    std::vector<Vec3> in = Samples(GetParam());
    if (!in.empty()) in.back() = Vec3(0.0f);  // a zero normal stays zero, wherever it falls
    std::vector<Vec3> out(in.size(), Vec3(99.0f));
    engine::TransformNormals(m, in, out);
    for (std::size_t i = 0; i < in.size(); ++i) {
        const Vec3 t = nm * in[i];
        const float len = glm::length(t);
        EXPECT_EQ(out[i], len > 0.0f ? t / len : t) << i;
    }
    if (!in.empty()) {
        EXPECT_EQ(out.back(), Vec3(0.0f));
    }
}

TEST_P(VertexTransformCounts, IndicesMatchOffsettingEachOnItsOwn) {
    std::vector<std::uint32_t> in(GetParam());
    for (std::size_t i = 0; i < in.size(); ++i) in[i] = static_cast<std::uint32_t>(i * 7919u);
    if (!in.empty()) in.back() = 0xFFFFFFF0u;  // wraps round as the plain sum does
    constexpr std::uint32_t kOffset = 1000u;
    std::vector<std::uint32_t> out(in.size(), 99u);
    engine::OffsetIndices(in, kOffset, out);
    for (std::size_t i = 0; i < in.size(); ++i) EXPECT_EQ(out[i], in[i] + kOffset) << i;
}

// Below, at and past one packed block of four (sixteen for indices), and blocks with a tail.
INSTANTIATE_TEST_SUITE_P(Counts, VertexTransformCounts,
                         ::testing::Values(0, 1, 3, 4, 5, 8, 11, 16, 19, 35));

TEST(VertexTransform, NormalsStayAtRightAnglesToStretchedFaces) {
    const Mat4 m = glm::scale(Mat4(1.0f), Vec3(4.0f, 1.0f, 1.0f));
    // A face along the diagonal of the xy plane, its normal at 45 degrees.
    const Vec3 edge(1.0f, -1.0f, 0.0f);
    const std::vector<Vec3> normal{glm::normalize(Vec3(1.0f, 1.0f, 0.0f))};
    std::vector<Vec3> out(1);
    engine::TransformNormals(m, normal, out);
    const Vec3 stretchedEdge = Vec3(m * Vec4(edge, 0.0f));
    EXPECT_NEAR(glm::dot(out[0], stretchedEdge), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::length(out[0]), 1.0f, 1e-6f);
}

}  // namespace
