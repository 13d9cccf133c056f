// Combining meshes: groups become sub-meshes, indices follow their vertices, missing channels
// are padded so every array stays one value per vertex.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <memory>

#include "engine/mesh.h"

using engine::Mat4;
using engine::Mesh;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

namespace {

// One triangle at x = offset, with the channels asked for.
std::shared_ptr<Mesh> Triangle(float offset, bool normals, bool uv, bool colors) {
    auto m = std::make_shared<Mesh>();
    // The offset shows up in x, so a test can tell from a vertex which mesh it came from.
    m->vertices = {Vec3(offset, 0, 0), Vec3(offset, 1, 0), Vec3(offset + 1, 0, 0)};
    // Channels that were not asked for stay empty, which is the case the combine has to pad.
    if (normals) m->normals.assign(3, Vec3(0, 0, -1));
    if (uv) m->uv.assign(3, Vec2(0.5f));
    if (colors) m->colors.assign(3, Vec4(0.2f));
    m->SetTriangles({0, 1, 2}, 0);
    return m;
}

TEST(MeshCombine, EachGroupIsOneSubMeshWithIndicesAfterEarlierVertices) {
    const auto a = Triangle(0, true, true, false), b = Triangle(5, true, true, false);
    Mesh out;
    out.CombineGroups(
        {{{a, 0, Mat4(1.0f), true}, {b, 0, Mat4(1.0f), true}}, {{a, 0, Mat4(1.0f), true}}});
    ASSERT_EQ(out.subMeshCount(), 2);
    // All groups share one vertex array, so indices shift by the vertices already there: 3 for b,
    // and 6 for the second group's copy of a.
    EXPECT_EQ(out.GetTriangles(0), (std::vector<std::uint32_t>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(out.GetTriangles(1), (std::vector<std::uint32_t>{6, 7, 8}));
    ASSERT_EQ(out.vertices.size(), 9u);
    EXPECT_EQ(out.vertices[3], Vec3(5, 0, 0));
}

TEST(MeshCombine, MatricesMoveVerticesAndTurnNormalsUnlessSwitchedOff) {
    const auto a = Triangle(0, true, false, false);
    // The turn applies first and the move second: (1, 0, 0) turns to (0, 0, -1) and lands at (0,
    // 10, -1). The normal (0, 0, -1) turns to (-1, 0, 0) and ignores the move.
    const Mat4 m =
        glm::rotate(glm::translate(Mat4(1.0f), Vec3(0, 10, 0)), glm::radians(90.0f), Vec3(0, 1, 0));
    Mesh out;
    out.CombineGroups({{{a, 0, m, true}, {a, 0, m, false}}});
    EXPECT_NEAR(glm::length(out.vertices[2] - Vec3(0, 10, -1)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::length(out.normals[0] - Vec3(-1, 0, 0)), 0.0f, 1e-5f);
    EXPECT_EQ(out.vertices[5], Vec3(1, 0, 0)) << "the second copy is taken as it stands";
    EXPECT_EQ(out.normals[3], Vec3(0, 0, -1));
}

// Whatever the matrix, a merged normal stays unit long, at right angles to its face and on the
// side the face's winding calls outside: moves leave it be, even scales only turn it, stretches
// take the inverse transpose, and mirrors reverse the winding so back-face culling keeps the
// outside.
TEST(MeshCombine, NormalsStayOnTheOutsideOfTheirFacesUnderEveryKindOfMatrix) {
    auto tilted = Triangle(0, true, false, false);
    const Vec3 n = glm::normalize(Vec3(1, 1, -1));  // the face's own normal leans toward -z
    tilted->normals.assign(3, n);
    const Mat4 turn = glm::rotate(Mat4(1.0f), glm::radians(90.0f), Vec3(0, 1, 0));
    struct Case {
        const char* name;
        Mat4 matrix;
        Vec3 normal;
    };
    const Case cases[] = {
        {"moved", glm::translate(Mat4(1.0f), Vec3(5, 0, 0)), n},
        {"turned and scaled alike", glm::scale(turn, Vec3(3.0f)), Vec3(turn * Vec4(n, 0.0f))},
        {"stretched", glm::scale(Mat4(1.0f), Vec3(2, 1, 1)), glm::normalize(n / Vec3(2, 1, 1))},
        {"mirrored", glm::scale(Mat4(1.0f), Vec3(-1, 1, 1)), n * Vec3(-1, 1, 1)},
        {"mirrored and stretched", glm::scale(Mat4(1.0f), Vec3(-2, 1, 1)),
         glm::normalize(n / Vec3(-2, 1, 1))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mesh out;
        out.CombineGroups({{{tilted, 0, c.matrix, true}}});
        EXPECT_NEAR(glm::length(out.normals[0] - c.normal), 0.0f, 1e-5f);
        const auto& t = out.GetTriangles(0);
        const Vec3 face = glm::cross(out.vertices[t[1]] - out.vertices[t[0]],
                                     out.vertices[t[2]] - out.vertices[t[0]]);
        EXPECT_GT(glm::dot(face, out.normals[0]), 0.0f) << "the winding turned the face inside out";
    }
}

TEST(MeshCombine, MissingChannelsArePaddedAndEmptyEntriesSkipped) {
    const auto bare = Triangle(0, false, false, false), full = Triangle(1, true, true, true);
    auto extra = Triangle(2, false, false, false);
    // Copied whole, these would bring the uv array to 3 + 3 + 5 = 11 entries for 9 vertices.
    extra->uv.assign(5, Vec2(0.7f));  // more uvs than vertices: the extra ones are dropped
    Mesh out;
    out.CombineGroups({{{bare, 0, Mat4(1.0f), true},
                        {nullptr, 0, Mat4(1.0f), true},
                        {full, 0, Mat4(1.0f), true},
                        {extra, 0, Mat4(1.0f), false}}});
    ASSERT_EQ(out.vertices.size(), 9u);
    ASSERT_EQ(out.normals.size(), 9u);
    ASSERT_EQ(out.uv.size(), 9u);
    ASSERT_EQ(out.colors.size(), 9u);
    // The padding is an up normal, a zero uv and a white colour, all different from the values
    // Triangle fills in.
    EXPECT_EQ(out.normals[0], Vec3(0, 1, 0));
    EXPECT_EQ(out.uv[0], Vec2(0.0f));
    EXPECT_EQ(out.colors[0], Vec4(1.0f));
    EXPECT_EQ(out.colors[3], Vec4(0.2f));
    EXPECT_EQ(out.uv[8], Vec2(0.7f));
    // The last index is 2 + 6 = 8, so the null entry has shifted nothing.
    EXPECT_EQ(out.GetTriangles(0).back(), 8u);
}

}  // namespace
