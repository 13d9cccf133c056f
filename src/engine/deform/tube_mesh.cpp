#include "engine/deform/tube_mesh.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace engine {
namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;
constexpr float kHair = 1e-6f;

struct Frame {
    Vec3 point;
    Vec3 tangent;
    Vec3 normal;
    Vec3 binormal;
    float v;  // distance along the tube, 0 to 1
};

// Unit length, or zero for points a hair apart.
Vec3 Direction(const Vec3& from, const Vec3& to) {
    return glm::distance(from, to) > kHair ? glm::normalize(to - from) : Vec3(0.0f);
}

// Halfway between the directions of the segments meeting at point i.
Vec3 TangentAt(const std::vector<Vec3>& p, std::size_t i, const Vec3& previous) {
    const Vec3 in = i > 0 ? Direction(p[i - 1], p[i]) : Vec3(0.0f);
    const Vec3 out = i + 1 < p.size() ? Direction(p[i], p[i + 1]) : Vec3(0.0f);
    const Vec3 sum = in + out;
    if (glm::length(sum) > 1e-4f) return glm::normalize(sum);
    // A path that doubles back keeps its incoming direction; one standing still keeps the last.
    return glm::length(in) > 0.0f ? in : previous;
}

// Any unit vector at right angles to t.
Vec3 Perpendicular(const Vec3& t) {
    const Vec3 axis = std::abs(t.y) < 0.9f ? kUp : kRight;
    return glm::normalize(glm::cross(axis, t));
}

// Turns the previous normal by the rotation that takes the previous tangent to this one.
Vec3 Transport(const Vec3& normal, const Vec3& from, const Vec3& to) {
    const Vec3 axis = glm::cross(from, to);
    const float s = glm::length(axis);
    if (s < 1e-6f) return normal;
    const float angle = std::atan2(s, glm::dot(from, to));
    const Vec3 turned = glm::angleAxis(angle, axis / s) * normal;
    // Re-square against the new tangent so rounding does not build up along long paths.
    return glm::normalize(turned - to * glm::dot(turned, to));
}

std::vector<Frame> Frames(const std::vector<Vec3>& p) {
    std::vector<Frame> frames;
    frames.reserve(p.size());
    float length = 0.0f;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Vec3 t = TangentAt(p, i, i == 0 ? kForward : frames.back().tangent);
        if (i > 0) length += glm::distance(p[i], p[i - 1]);
        const Vec3 n =
            i == 0 ? Perpendicular(t) : Transport(frames.back().normal, frames.back().tangent, t);
        frames.push_back({p[i], t, n, glm::cross(t, n), length});
    }
    if (length > 0.0f)
        for (Frame& f : frames) f.v /= length;
    return frames;
}

float Turn(int j, int sides) {
    return kTau * static_cast<float>(j) / static_cast<float>(sides);
}

Vec3 RingDirection(const Frame& f, int j, int sides) {
    const float a = Turn(j, sides);
    return f.normal * std::cos(a) + f.binormal * std::sin(a);
}

void WriteRings(const std::vector<Frame>& frames, float radius, int sides, Mesh& mesh) {
    std::size_t k = 0;
    for (const Frame& f : frames)
        for (int j = 0; j <= sides; ++j, ++k) {
            const Vec3 out = RingDirection(f, j, sides);
            mesh.vertices[k] = f.point + out * radius;
            mesh.normals[k] = glm::normalize(out);
            mesh.uv[k] = {static_cast<float>(j) / static_cast<float>(sides), f.v};
        }
}

// Quads between neighbouring rings, clockwise seen from outside (the engine's front faces).
void AddSides(std::size_t rings, int sides, std::vector<std::uint32_t>& out) {
    const auto stride = static_cast<std::uint32_t>(sides + 1);
    for (std::uint32_t i = 0; i + 1 < rings; ++i)
        for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(sides); ++j) {
            const std::uint32_t a = i * stride + j, across = a + stride + 1;
            out.insert(out.end(), {a, a + 1, across, a, across, a + stride});
        }
}

// A flat disc closing one end, facing along the tube at the far end and against it at the start.
void AddCap(const Frame& f, float radius, int sides, bool atEnd, Mesh& mesh,
            std::vector<std::uint32_t>& triangles) {
    const Vec3 facing = glm::normalize(atEnd ? f.tangent : -f.tangent);
    const auto centre = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.push_back(f.point);
    mesh.normals.push_back(facing);
    mesh.uv.emplace_back(0.5f);
    for (int j = 0; j < sides; ++j) {
        const float a = Turn(j, sides);
        mesh.vertices.push_back(f.point + RingDirection(f, j, sides) * radius);
        mesh.normals.push_back(facing);
        mesh.uv.emplace_back(0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a));
    }
    // The ring turns clockwise seen from beyond the far end, so the start's disc winds back.
    for (std::uint32_t k = 0; k < static_cast<std::uint32_t>(sides); ++k) {
        const std::uint32_t here = centre + 1 + k;
        const std::uint32_t next = centre + 1 + (k + 1) % static_cast<std::uint32_t>(sides);
        if (atEnd)
            triangles.insert(triangles.end(), {centre, here, next});
        else
            triangles.insert(triangles.end(), {centre, next, here});
    }
}

std::vector<Vec3> DistinctPoints(const std::vector<Vec3>& points) {
    std::vector<Vec3> out;
    for (const Vec3& p : points)
        if (out.empty() || glm::distance(out.back(), p) > kHair) out.push_back(p);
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
    WriteRings(Frames(path), radius, sides, mesh);
    if (reshaped) {
        std::vector<std::uint32_t> triangles;
        AddSides(path.size(), sides, triangles);
        mesh.SetTriangles(triangles, 0);
    }
    mesh.open = true;  // no caps: its inside shows at the ends
    mesh.MarkChanged();
}

MeshPtr TubeMesh::Capped(const std::vector<Vec3>& points, float radius, int sides) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Tube";
    const std::vector<Vec3> distinct = DistinctPoints(points);
    std::vector<std::uint32_t> triangles;
    if (distinct.size() >= 2) {
        sides = std::max(sides, 3);
        const std::vector<Frame> frames = Frames(distinct);
        const std::size_t count = VertexCount(distinct.size(), sides);
        mesh->vertices.resize(count);
        mesh->normals.resize(count);
        mesh->uv.resize(count);
        WriteRings(frames, radius, sides, *mesh);
        AddSides(frames.size(), sides, triangles);
        AddCap(frames.front(), radius, sides, false, *mesh, triangles);
        AddCap(frames.back(), radius, sides, true, *mesh, triangles);
    }
    mesh->SetTriangles(triangles, 0);
    mesh->MarkChanged();
    return mesh;
}

}  // namespace engine
