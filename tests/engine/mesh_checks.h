// Checks every procedural mesh must pass: arrays that match, indices in range, unit normals, uvs
// in 0..1, and triangles whose front (the left-handed clockwise rule: cross(b - a, c - a))
// faces the way their normals do.
#pragma once
#include <gtest/gtest.h>

#include <functional>

#include "engine/mesh.h"

namespace engine_test {

inline void ExpectWellFormed(const engine::Mesh& mesh) {
    const std::size_t n = mesh.vertices.size();
    ASSERT_EQ(mesh.normals.size(), n);
    ASSERT_EQ(mesh.uv.size(), n);
    const auto& tris = mesh.GetTriangles(0);
    ASSERT_EQ(tris.size() % 3, 0u);
    for (std::size_t i = 0; i < n; ++i) {
        EXPECT_NEAR(glm::length(mesh.normals[i]), 1.0f, 1e-4f) << "vertex " << i;
        EXPECT_TRUE(mesh.uv[i].x >= 0.0f && mesh.uv[i].x <= 1.0f && mesh.uv[i].y >= 0.0f &&
                    mesh.uv[i].y <= 1.0f)
            << "vertex " << i;
    }
    for (std::size_t t = 0; t < tris.size(); t += 3) {
        const auto a = tris[t], b = tris[t + 1], c = tris[t + 2];
        ASSERT_TRUE(a < n && b < n && c < n) << "triangle " << t / 3;
        const engine::Vec3 face =
            glm::cross(mesh.vertices[b] - mesh.vertices[a], mesh.vertices[c] - mesh.vertices[a]);
        const engine::Vec3 normal = mesh.normals[a] + mesh.normals[b] + mesh.normals[c];
        EXPECT_GT(glm::dot(face, normal), 0.0f) << "triangle " << t / 3 << " winds backwards";
    }
}

// Every normal points away from the point the surface wraps around at that vertex.
inline void ExpectNormalsPointOut(const engine::Mesh& mesh,
                                  const std::function<engine::Vec3(engine::Vec3)>& centreOf) {
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const engine::Vec3 v = mesh.vertices[i];
        EXPECT_GT(glm::dot(mesh.normals[i], v - centreOf(v)), 0.0f) << "vertex " << i;
    }
}

}  // namespace engine_test
