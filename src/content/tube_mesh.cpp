#include "content/tube_mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/mesh_builder.h"

namespace content {
namespace {

using engine::Vec2;
using engine::Vec3;

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

struct Frame {
    Vec3 point;
    Vec3 tangent;
    Vec3 normal;
    Vec3 binormal;
    float v;  // distance along the tube, 0 to 1
};

std::vector<Vec3> DistinctPoints(const std::vector<Vec3>& points) {
    std::vector<Vec3> out;
    for (const Vec3& p : points)
        if (out.empty() || glm::distance(out.back(), p) > 1e-6f) out.push_back(p);
    return out;
}

// Halfway between the directions of the segments meeting at point i.
Vec3 TangentAt(const std::vector<Vec3>& p, std::size_t i) {
    const Vec3 in = i > 0 ? glm::normalize(p[i] - p[i - 1]) : Vec3(0.0f);
    const Vec3 out = i + 1 < p.size() ? glm::normalize(p[i + 1] - p[i]) : Vec3(0.0f);
    const Vec3 sum = in + out;
    // A line that doubles back on itself: keep the incoming direction.
    return glm::length(sum) > 1e-4f ? glm::normalize(sum) : in;
}

// Any unit vector at right angles to t.
Vec3 Perpendicular(const Vec3& t) {
    const Vec3 axis = std::abs(t.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
    return glm::normalize(glm::cross(axis, t));
}

// Turns the previous normal by the rotation that takes the previous tangent to this one.
Vec3 Transport(const Vec3& normal, const Vec3& from, const Vec3& to) {
    const Vec3 axis = glm::cross(from, to);
    const float s = glm::length(axis);
    if (s < 1e-6f) return normal;
    const float angle = std::atan2(s, glm::dot(from, to));
    const Vec3 turned = glm::angleAxis(angle, axis / s) * normal;
    // Re-square against the new tangent so rounding does not build up along long lines.
    return glm::normalize(turned - to * glm::dot(turned, to));
}

std::vector<Frame> Frames(const std::vector<Vec3>& p) {
    std::vector<Frame> frames;
    float length = 0.0f;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Vec3 t = TangentAt(p, i);
        if (i > 0) length += glm::distance(p[i], p[i - 1]);
        const Vec3 n =
            i == 0 ? Perpendicular(t) : Transport(frames.back().normal, frames.back().tangent, t);
        frames.push_back({p[i], t, n, glm::cross(t, n), length});
    }
    for (Frame& f : frames) f.v /= length;
    return frames;
}

Vec3 RingDirection(const Frame& f, int j, int sides) {
    const float a = kTau * static_cast<float>(j) / static_cast<float>(sides);
    return f.normal * std::cos(a) + f.binormal * std::sin(a);
}

void AddRings(MeshBuilder& b, const std::vector<Frame>& frames, float radius, int sides) {
    const std::uint32_t first = b.vertexCount();
    for (const Frame& f : frames)
        for (int j = 0; j <= sides; ++j) {
            const Vec3 out = RingDirection(f, j, sides);
            b.AddVertex(f.point + out * radius, out,
                        Vec2(static_cast<float>(j) / static_cast<float>(sides), f.v));
        }
    b.AddGrid(first, static_cast<int>(frames.size()), sides + 1);
}

// A flat disc closing one end, facing along the tube at the far end and against it at the start.
void AddCap(MeshBuilder& b, const Frame& f, float radius, int sides, bool atEnd) {
    const Vec3 facing = atEnd ? f.tangent : -f.tangent;
    const std::uint32_t centre = b.AddVertex(f.point, facing, Vec2(0.5f));
    for (int j = 0; j < sides; ++j) {
        const float a = kTau * static_cast<float>(j) / static_cast<float>(sides);
        b.AddVertex(f.point + RingDirection(f, j, sides) * radius, facing,
                    Vec2(0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)));
    }
    b.AddFan(centre, centre + 1, sides, true);
}

}  // namespace

engine::MeshPtr MakeTubeAlong(const std::vector<Vec3>& points, float radius, int sides) {
    const std::vector<Vec3> distinct = DistinctPoints(points);
    MeshBuilder b;
    if (distinct.size() < 2) return b.Build("Tube");
    sides = std::max(sides, 3);
    const std::vector<Frame> frames = Frames(distinct);
    AddRings(b, frames, radius, sides);
    AddCap(b, frames.front(), radius, sides, false);
    AddCap(b, frames.back(), radius, sides, true);
    return b.Build("Tube");
}

}  // namespace content
