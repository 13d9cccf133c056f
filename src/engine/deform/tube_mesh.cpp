#include "engine/deform/tube_mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

Vec3 TangentAt(const std::vector<Vec3>& path, std::size_t i) {
    const std::size_t before = i == 0 ? 0 : i - 1;
    const std::size_t after = std::min(i + 1, path.size() - 1);
    const Vec3 d = path[after] - path[before];
    return glm::length(d) > 1e-8f ? glm::normalize(d) : kForward;
}

Vec3 AnyPerpendicular(const Vec3& t) {
    const Vec3 helper = std::abs(t.y) < 0.9f ? kUp : kRight;
    return glm::normalize(glm::cross(helper, t));
}

// Carries the normal from one tangent to the next by the smallest rotation between them.
Vec3 Transport(const Vec3& normal, const Vec3& from, const Vec3& to) {
    const Vec3 axis = glm::cross(from, to);
    const float s = glm::length(axis);
    if (s < 1e-6f) return normal;
    const float angle = std::atan2(s, glm::dot(from, to));
    const Vec3 turned = glm::angleAxis(angle, axis / s) * normal;
    return glm::normalize(turned - to * glm::dot(turned, to));
}

std::vector<std::uint32_t> TubeTriangles(std::size_t rings, int sides) {
    std::vector<std::uint32_t> out;
    const auto stride = static_cast<std::uint32_t>(sides + 1);
    for (std::uint32_t i = 0; i + 1 < rings; ++i)
        for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(sides); ++j) {
            const std::uint32_t a = i * stride + j, b = a + stride, c = a + 1, d = b + 1;
            // Clockwise seen from outside, the engine's front faces.
            out.insert(out.end(), {a, c, b, c, d, b});
        }
    return out;
}

}  // namespace

std::size_t TubeMesh::VertexCount(std::size_t pathPoints, int sides) {
    return pathPoints * static_cast<std::size_t>(std::max(sides, 3) + 1);
}

void TubeMesh::Build(const std::vector<Vec3>& path, float radius, int sides, Mesh& mesh) {
    sides = std::max(sides, 3);
    const std::size_t count = VertexCount(path.size(), sides);
    const bool reshaped = mesh.vertices.size() != count || mesh.IndexCount() == 0;
    mesh.vertices.resize(count);
    mesh.normals.resize(count);
    mesh.uv.resize(count);
    Vec3 normal{0.0f};
    Vec3 previous{0.0f};
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vec3 tangent = TangentAt(path, i);
        normal = i == 0 ? AnyPerpendicular(tangent) : Transport(normal, previous, tangent);
        previous = tangent;
        const Vec3 binormal = glm::cross(tangent, normal);
        const float v = path.size() > 1 ? static_cast<float>(i) / (path.size() - 1) : 0.0f;
        for (int j = 0; j <= sides; ++j) {
            const float angle = 2.0f * std::numbers::pi_v<float> * j / sides;
            const Vec3 out = normal * std::cos(angle) + binormal * std::sin(angle);
            const std::size_t k = i * (sides + 1) + j;
            mesh.vertices[k] = path[i] + out * radius;
            mesh.normals[k] = out;
            mesh.uv[k] = {static_cast<float>(j) / sides, v};
        }
    }
    if (reshaped) mesh.SetTriangles(TubeTriangles(path.size(), sides), 0);
    mesh.MarkChanged();
}

}  // namespace engine
